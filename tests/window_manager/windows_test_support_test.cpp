// The shared waits, the painted check, the stand-in windows and the memory reading decide many
// other tests' verdicts, so their own promises are checked here: a wait ends on its condition or
// its deadline, keeps this thread's windows answering meanwhile, a window counts as painted only
// once it is, a stand-in that cannot be made fails the test that asked for it, and memory that
// the program takes shows in the commit charge that the soak watches.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "tests/support/message_pump.h"
#include "tests/support/other_windows.h"
#include "tests/support/process_memory.h"
#include "tests/support/stand_in_window.h"

namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

milliseconds Since(Clock::time_point start) { return std::chrono::duration_cast<milliseconds>(Clock::now() - start); }

TEST(PumpUntilTest, GivesUpAtTheDeadlineAndNotBefore) {
  const Clock::time_point start = Clock::now();
  EXPECT_FALSE(PumpUntil([] { return false; }, milliseconds(200)));
  EXPECT_GE(Since(start), milliseconds(200));
}

TEST(PumpUntilTest, EndsAsSoonAsTheConditionHolds) {
  int looks = 0;
  EXPECT_TRUE(PumpUntil([&] { return ++looks == 3; }, std::chrono::seconds(30)));
  EXPECT_EQ(looks, 3);
}

TEST(PumpUntilTest, ThisThreadsWindowsAnswerAnotherThreadMeanwhile) {
  StandInWindow window("answers while its thread waits", 10, 10, 200, 100);
  std::atomic<bool> answered{false};
  std::thread other([&] {
    DWORD_PTR ignored = 0;
    answered = SendMessageTimeoutA(window.handle(), WM_NULL, 0, 0, SMTO_NORMAL, 5000, &ignored) != 0;
  });
  EXPECT_TRUE(PumpUntil([&] { return answered.load(); }, std::chrono::seconds(10)));
  other.join();
}

TEST(PumpMessagesTest, LastsTheWholeTime) {
  const Clock::time_point start = Clock::now();
  PumpMessages(milliseconds(200));
  EXPECT_GE(Since(start), milliseconds(200));
}

TEST(IsPaintedTest, OnlyAShownWindowWithNothingLeftToPaint) {
  StandInWindow hidden("hidden", 10, 10, 200, 100);
  EXPECT_FALSE(IsPainted(hidden.handle()));

  StandInWindow shown("shown", 40, 40, 200, 100, /*visible=*/true);
  ASSERT_TRUE(IsPainted(shown.handle()));
  InvalidateRect(shown.handle(), nullptr, TRUE);
  EXPECT_FALSE(IsPainted(shown.handle())) << "a region waits to be painted";
  EXPECT_TRUE(PumpUntil([&] { return IsPainted(shown.handle()); }, std::chrono::seconds(5)));
}

TEST(IsPaintedTest, AChildWaitingToBePaintedCounts) {
  StandInWindow parent("parent", 10, 10, 300, 200, /*visible=*/true);
  const HWND child = CreateWindowExA(0, "STATIC", "child", WS_CHILD | WS_VISIBLE, 10, 10, 100, 30, parent.handle(),
                                     nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(child, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return IsPainted(parent.handle()); }, std::chrono::seconds(5)));
  InvalidateRect(child, nullptr, TRUE);
  EXPECT_FALSE(IsPainted(parent.handle()));
  EXPECT_TRUE(PumpUntil([&] { return IsPainted(parent.handle()); }, std::chrono::seconds(5)));
}

// The window manager refuses every window this thread asks for while it is in place.
class RefusedWindows {
 public:
  RefusedWindows() : hook_(SetWindowsHookExA(WH_CBT, Refuse, nullptr, GetCurrentThreadId())) {}
  ~RefusedWindows() { UnhookWindowsHookEx(hook_); }
  RefusedWindows(const RefusedWindows&) = delete;
  RefusedWindows& operator=(const RefusedWindows&) = delete;

  bool InPlace() const { return hook_ != nullptr; }

 private:
  static LRESULT CALLBACK Refuse(int code, WPARAM wParam, LPARAM lParam) {
    return code == HCBT_CREATEWND ? 1 : CallNextHookEx(nullptr, code, wParam, lParam);
  }

  HHOOK hook_;
};

TEST(StandInWindowTest, OneThatCannotBeMadeFailsTheTestAndNamesIt) {
  const RefusedWindows refused;
  ASSERT_TRUE(refused.InPlace());
  EXPECT_NONFATAL_FAILURE(StandInWindow("refused stand-in", 10, 10, 200, 100),
                          "cannot create the window \"refused stand-in\"");
}

// Wine counts committed memory once it is written, Windows once it is committed: written, it
// counts on both.
TEST(MemoryOfTest, MemoryCommittedAndWrittenShowsInTheCommitCharge) {
  constexpr std::size_t kCommitted = 8 << 20;
  const ProcessMemory before = MemoryOf(GetCurrentProcess());
  void* const block = VirtualAlloc(nullptr, kCommitted, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  ASSERT_NE(block, nullptr);
  std::memset(block, 1, kCommitted);
  const ProcessMemory after = MemoryOf(GetCurrentProcess());
  VirtualFree(block, 0, MEM_RELEASE);
  EXPECT_GT(before.workingSetBytes, 0u);
  EXPECT_GE(after.commitChargeBytes, before.commitChargeBytes + kCommitted);
}

TEST(MemoryOfTest, AProcessTheSystemCannotReportFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(MemoryOf(nullptr), "does not report another process's memory");
}

}  // namespace
