#include <gtest/gtest.h>

#include <string>

#include "main_form_fixture.h"
#include "under_address_sanitizer.h"

#ifdef INSPECTOR_UNDER_ASAN
#include <sanitizer/allocator_interface.h>

namespace {

// Every block handed out in the process, counted by the sanitizer's allocator.
long long allocations = 0;
void CountAllocation(const volatile void*, std::size_t) { ++allocations; }
void IgnoreRelease(const volatile void*) {}

// The hooks stay for the rest of the process, so they are put in once.
bool CountingAllocations() {
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreRelease) != 0;
  return installed;
}

struct AllocationCase {
  const char* what;
  std::string lastTitle;  // below the plain windows
  bool targetShown;
};
void PrintTo(const AllocationCase& c, std::ostream* os) { *os << c.what; }

class RefreshAllocationTest : public MainFormTest, public ::testing::WithParamInterface<AllocationCase> {
 protected:
  // Blocks allocated by one refresh of a desktop with `windows` windows, the staged one last.
  long long AllocationsOfOneRefresh(int windows) {
    simulated::ResetDesktop();
    // Titles too long to fit inside a Text, so that a Text made per window would be a block.
    for (int i = 1; i < windows; ++i)
      Desktop().AddTitled("Window " + std::to_string(i) + " - quarterly report, final draft - Notepad");
    const HWND last = Desktop().AddTitled(GetParam().lastTitle);
    RefreshDisplay();  // binds the functions
    Desktop().ForgetRecordings();
    Desktop().recording = false;
    const long long before = allocations;
    RefreshDisplay();
    const long long counted = allocations - before;
    Desktop().recording = true;

    RefreshDisplay();
    const std::string handle = GetParam().targetShown ? std::to_string(reinterpret_cast<std::uintptr_t>(last)) : "0";
    EXPECT_EQ(Desktop().textWrites.at(0).second, handle) << "the refresh did not see the desktop as staged";
    return counted;
  }
};

TEST_P(RefreshAllocationTest, BlocksPerRefreshDoNotGrowWithTheWindows) {
  ASSERT_TRUE(CountingAllocations());
  // The count sees the program's own blocks: a text too long to be kept inside its Text is one.
  const long long beforeLongText = allocations;
  { const Text longText = Text::WithLength(100); }
  ASSERT_EQ(allocations - beforeLongText, 1);

  const long long withTen = AllocationsOfOneRefresh(10);
  const long long withThousand = AllocationsOfOneRefresh(1000);
  EXPECT_EQ(withThousand, withTen) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, RefreshAllocationTest,
                         ::testing::Values(AllocationCase{"target last", "x" + kCuiWeiZhan, true},
                                           AllocationCase{"target absent", "\xB5\xDA\xC1\xF9\xBF\xCE", false}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace

#else

// Blocks are counted by AddressSanitizer's allocator; a build without it reports the test
// skipped instead of leaving it out unseen.
TEST(RefreshAllocationTest, BlocksPerRefreshDoNotGrowWithTheWindows) {
  GTEST_SKIP() << "needs AddressSanitizer's allocator hooks to count blocks; this build has no AddressSanitizer";
}

#endif
