/*
 * Runs variant builds of the inspector that each fail fatally, and checks from outside what a user
 * sees. There must be exactly one error box with the run time's caption, heading and cause, and
 * the main window must be shown or hidden behind it as expected. The process must stay open until
 * OK is pressed and then exit with 0xFFFFFFFF. Further tests keep memory exhausted while the
 * window behind the box repaints, make a failure behind the box end the process without a second
 * box, and time the box of the variant without GetWindowInfo.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "inspector_process.h"
#include "tests/support/message_pump.h"
#include "tests/support/other_windows.h"
#include "variants/impossible_allocation.h"

namespace {

using std::chrono::seconds;

// The run time's texts, as code-page-936 bytes: own copies on purpose (see inspector_process.h).
// 错误
const std::string kErrorCaption = "\xB4\xED\xCE\xF3";
// 运行时出错!
const std::string kErrorHeading = "\xD4\xCB\xD0\xD0\xCA\xB1\xB3\xF6\xB4\xED!";
// 无法找到指定DLL库文件“user32.dll”中的输出命令“GetWindowInfo”
const std::string kWindowInfoMissing =
    "\xCE\xDE\xB7\xA8\xD5\xD2\xB5\xBD\xD6\xB8\xB6\xA8"
    "DLL\xBF\xE2\xCE\xC4\xBC\xFE\xA1\xB0user32.dll\xA1\xB1\xD6\xD0\xB5\xC4\xCA\xE4\xB3\xF6\xC3\xFC\xC1\xEE"
    "\xA1\xB0GetWindowInfo\xA1\xB1";
// 载入启动窗口失败
const std::string kStartWindowNotLoaded = "\xD4\xD8\xC8\xEB\xC6\xF4\xB6\xAF\xB4\xB0\xBF\xDA\xCA\xA7\xB0\xDC";
// 载入窗口模板数据段出错!
const std::string kFormUnreadable =
    "\xD4\xD8\xC8\xEB\xB4\xB0\xBF\xDA\xC4\xA3\xB0\xE5\xCA\xFD\xBE\xDD\xB6\xCE\xB3\xF6\xB4\xED!";
// 分配 %d 字节内存失败!
const std::string kImpossibleAllocation =
    "\xB7\xD6\xC5\xE4 " + std::to_string(kImpossibleByteCount) + " \xD7\xD6\xBD\xDA\xC4\xDA\xB4\xE6\xCA\xA7\xB0\xDC!";

// The exit code -1, read as a DWORD, becomes 0xFFFFFFFF.
constexpr DWORD kFatalExitCode = 0xFFFFFFFF;  // -1

struct FatalCase {
  const char* name;
  const char* executable;
  // Points at one of the strings above, which need only occur somewhere in the box's message.
  const std::string* message;
  // Whether the main window is visible while the box is up.
  bool windowShownBehindTheBox;
};

class FatalExitTest : public ::testing::TestWithParam<FatalCase> {};

TEST_P(FatalExitTest, OneErrorBoxThenExitCodeMinusOneOnceDismissed) {
  const FatalCase& fatal = GetParam();
  InspectorProcess program(fatal.executable);
  const HWND box = program.WaitForDialog(seconds(30));
  ASSERT_NE(box, nullptr) << "no error box; running: " << program.IsRunning();
  EXPECT_EQ(WindowText(box), kErrorCaption);
  const std::string message = DialogMessage(box);
  // rfind at position 0 can only match at the start, so this checks that the message begins with
  // the heading.
  EXPECT_EQ(message.rfind(kErrorHeading, 0), 0u) << message;
  EXPECT_NE(message.find(*fatal.message), std::string::npos) << message;
  EXPECT_EQ(program.CountDialogs(), 1);
  EXPECT_EQ(program.MainWindowIsShown(), fatal.windowShownBehindTheBox);

  // A process still running here shows that the failure waits for the box instead of ending at
  // once.
  EXPECT_TRUE(program.IsRunning()) << "ended before the box was dismissed";
  PressOk(box);
  // WaitForExit gives nullopt on a timeout, which also fails this comparison.
  EXPECT_EQ(program.WaitForExit(seconds(10)), std::optional<DWORD>(kFatalExitCode));
}

// The lambda names each instance after its case, for example the MissingExport suffix.
INSTANTIATE_TEST_SUITE_P(
    Causes, FatalExitTest,
    ::testing::Values(FatalCase{"MissingExport", WITHOUT_WINDOW_INFO_EXE, &kWindowInfoMissing, true},
                      FatalCase{"WindowNotBuilt", REFUSING_EDIT_BOXES_EXE, &kStartWindowNotLoaded, false},
                      FatalCase{"FormUnreadable", UNREADABLE_FORM_EXE, &kFormUnreadable, false},
                      FatalCase{"MemoryRefused", ALLOCATION_FAILURE_EXE, &kImpossibleAllocation, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Memory stays exhausted after the report, and the box's message loop paints the window
// behind it, labels included: a paint that needed memory would fail a second time.
TEST(ExhaustedMemoryTest, TheWindowBehindTheBoxRepaintsAndTheBoxStaysTheOnlyOne) {
  InspectorProcess program(ALLOCATION_FAILURE_EXE);
  ASSERT_TRUE(program.WaitForMainWindow(seconds(30)));
  const HWND box = program.WaitForDialog(seconds(30));
  ASSERT_NE(box, nullptr) << "no error box; running: " << program.IsRunning();
  for (int repaint = 0; repaint < 3; ++repaint) {
    RedrawWindow(program.mainWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    // PumpUntil also stops if the process ends, so the ASSERT below can tell an ended process from
    // a missing paint.
    EXPECT_TRUE(PumpUntil([&] { return IsPainted(program.mainWindow()) || !program.IsRunning(); }, seconds(5)))
        << "repaint " << repaint << " did not happen";
    ASSERT_TRUE(program.IsRunning()) << "ended while painting behind the box";
  }
  EXPECT_EQ(program.CountDialogs(), 1);
  PressOk(box);
  EXPECT_EQ(program.WaitForExit(seconds(10)), std::optional<DWORD>(kFatalExitCode));
}

TEST(FailureBehindTheBoxTest, EndsTheProcessWithMinusOneAtOnceAndShowsNoSecondBox) {
  InspectorProcess program(FAILURE_BEHIND_THE_BOX_EXE);
  const HWND box = program.WaitForDialog(seconds(30));
  ASSERT_NE(box, nullptr) << "no error box; running: " << program.IsRunning();
  int mostBoxes = 0;
  // The box is never dismissed, so the process must end on its own. Each poll keeps the most boxes
  // seen at once, so a second box that exists during any poll is counted.
  EXPECT_TRUE(PumpUntil(
      [&] {
        mostBoxes = std::max(mostBoxes, program.CountDialogs());
        return !program.IsRunning();
      },
      seconds(10)))
      << "still running with the box up";
  EXPECT_EQ(mostBoxes, 1);
  // The process has already ended, so one second is enough.
  EXPECT_EQ(program.WaitForExit(seconds(1)), std::optional<DWORD>(kFatalExitCode));
}

TEST(WithoutWindowInfoTest, BoxComesAtTheFirstTickAndNoRefreshRunsWhileItIsShown) {
  InspectorProcess inspector(WITHOUT_WINDOW_INFO_EXE);
  ASSERT_TRUE(inspector.WaitForMainWindow(seconds(30)));
  ASSERT_TRUE(inspector.WaitForEditBoxes(seconds(10)));
  const HWND box = inspector.WaitForDialog(seconds(10));
  const Clock::time_point boxSeenAt = Clock::now();
  ASSERT_NE(box, nullptr);
  // Measured from the start of the last look that found no window, a moment before its creation.
  // The bound of 300 ms is a quarter of the 1200 ms that the wait below calls four timer periods.
  EXPECT_GE(std::chrono::duration_cast<milliseconds>(boxSeenAt - inspector.mainWindowNotYetAt()).count(), 300)
      << "ms from the window's creation to the error box";

  // Texts put into the boxes now would be overwritten by any refresh, and a refresh would
  // fail again with a second box.
  BoxTexts marked;
  for (int i = 0; i < kBoxCount; ++i) {
    marked[i] = "kept " + std::to_string(i + 1);
    // SendMessageA to the other process returns only once the program's thread, running the box's
    // loop, has set the text.
    SendMessageA(inspector.box(i), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(marked[i].c_str()));
  }
  // A fixed wait: no refresh may run within four periods of the timer.
  PumpMessages(milliseconds(1200));
  // Unchanged texts show that no refresh wrote to the boxes while the box was up.
  EXPECT_EQ(inspector.ReadBoxes(), marked);
  EXPECT_EQ(inspector.CountDialogs(), 1);

  PressOk(box);
  EXPECT_EQ(inspector.WaitForExit(seconds(10)), std::optional<DWORD>(kFatalExitCode));
}

}  // namespace
