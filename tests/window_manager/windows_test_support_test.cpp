// The shared waits, the painted check, the stand-in windows, the memory reading and the start of
// another program decide many other tests' verdicts, so their own promises are checked here: a
// wait ends on its condition or its deadline, keeps this thread's windows answering meanwhile, a
// window counts as painted only once it is, a stand-in that cannot be made fails the test that
// asked for it, memory that the program takes shows in the commit charge that the soak watches,
// and a start is tried again only when Wine dropped it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/launched_program.h"
#include "tests/support/message_pump.h"
#include "tests/support/other_windows.h"
#include "tests/support/process_memory.h"
#include "tests/support/program_start.h"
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

// What each try of one start returns, in order, and what the start must come to.
struct StartCase {
  const char* name;
  std::vector<DWORD> tries;
  DWORD error;  // ERROR_SUCCESS: it started
  int droppedStarts;
  std::size_t triesMade;
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartTryingDropsAgainTest : public ::testing::TestWithParam<StartCase> {};

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST_P(StartTryingDropsAgainTest, TriesAgainOnlyWhatWineDropped) {
  const StartCase& c = GetParam();
  std::size_t made = 0;
  ::testing::internal::CaptureStderr();
  const ProgramStart start = StartTryingDropsAgain("stand-in.exe", [&](PROCESS_INFORMATION& process) {
    const DWORD result = made < c.tries.size() ? c.tries[made] : ERROR_SUCCESS;
    ++made;
    if (result == ERROR_SUCCESS) process.hProcess = GetCurrentProcess();
    return result;
  });
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(made, c.triesMade);
  EXPECT_EQ(start.error, c.error);
  EXPECT_EQ(start.Started(), c.error == ERROR_SUCCESS);
  EXPECT_EQ(start.droppedStarts, c.droppedStarts);
  EXPECT_EQ(Occurrences(said, "Wine dropped the start of stand-in.exe"), static_cast<std::size_t>(c.droppedStarts))
      << said;
}

constexpr DWORD kDropped = ERROR_INTERNAL_ERROR;

INSTANTIATE_TEST_SUITE_P(
    Tries, StartTryingDropsAgainTest,
    ::testing::Values(
        StartCase{"StartsAtOnce", {ERROR_SUCCESS}, ERROR_SUCCESS, 0, 1},
        StartCase{"StartsAfterADrop", {kDropped, ERROR_SUCCESS}, ERROR_SUCCESS, 1, 2},
        StartCase{"StartsAtTheLastTry", {kDropped, kDropped, kDropped, ERROR_SUCCESS}, ERROR_SUCCESS, 3, 4},
        StartCase{"GivesUpWhenEveryTryIsDropped",
                  {kDropped, kDropped, kDropped, kDropped, ERROR_SUCCESS},
                  kDropped,
                  4,
                  kStartTries},
        StartCase{"AMissingFileFailsAtOnce", {ERROR_FILE_NOT_FOUND, ERROR_SUCCESS}, ERROR_FILE_NOT_FOUND, 0, 1},
        StartCase{"FailsOnItsOwnAfterADrop",
                  {kDropped, ERROR_BAD_EXE_FORMAT, ERROR_SUCCESS},
                  ERROR_BAD_EXE_FORMAT,
                  1,
                  2}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// A file of this test's own in the temporary folder, gone with the object.
class TemporaryFile {
 public:
  TemporaryFile(const char* name, const char* content) {
    char folder[MAX_PATH];
    const DWORD length = GetTempPathA(MAX_PATH, folder);
    path_ = std::string(folder, length < MAX_PATH ? length : 0) + name;
    if (FILE* file = std::fopen(path_.c_str(), "wb")) {
      written_ = std::fputs(content, file) >= 0;
      written_ = std::fclose(file) == 0 && written_;
    }
  }
  ~TemporaryFile() { DeleteFileA(path_.c_str()); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& path() const { return path_; }
  bool written() const { return written_; }

 private:
  std::string path_;
  bool written_ = false;
};

// A program that cannot start, for a reason of its own: the start fails at once, with the
// system's error, and is not tried again.
struct UnstartableCase {
  const char* name;
  const char* fileName;  // in the temporary folder, holding `content`; a full path if there is none
  const char* content;
  DWORD error;
};
void PrintTo(const UnstartableCase& c, std::ostream* os) { *os << c.name; }

class UnstartableProgramTest : public ::testing::TestWithParam<UnstartableCase> {};

TEST_P(UnstartableProgramTest, FailsAtOnceWithItsError) {
  const UnstartableCase& c = GetParam();
  std::string path = c.fileName;
  std::optional<TemporaryFile> file;
  if (c.content != nullptr) {
    file.emplace(c.fileName, c.content);
    ASSERT_TRUE(file->written()) << file->path();
    path = file->path();
  }
  const LaunchedProgram program(path);
  EXPECT_FALSE(program.Started());
  EXPECT_EQ(program.StartError(), c.error);
  EXPECT_EQ(program.DroppedStarts(), 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, UnstartableProgramTest,
                         ::testing::Values(UnstartableCase{"AFileThatIsNotAProgram", "not a program.exe",
                                                           "These are words, not a program.\r\n", ERROR_BAD_EXE_FORMAT},
                                           UnstartableCase{"AMissingProgram", "C:\\no such folder\\no such program.exe",
                                                           nullptr, ERROR_PATH_NOT_FOUND}),
                         [](const ::testing::TestParamInfo<UnstartableCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
