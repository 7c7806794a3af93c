// Windows that do not play along, made by another process than the inspector: one whose
// thread has stopped taking messages, one with a huge title, and a crowd of thousands above
// the watched one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "inspector_process.h"
#include "running_inspector_test.h"
#include "tests/support/message_pump.h"
#include "tests/support/other_windows.h"
#include "tests/support/stand_in_window.h"
#include "tests/support/user_input.h"

namespace {

using std::chrono::seconds;
using HostileWindowsTest = RunningInspectorTest;

// True if the window's thread answers a message within the time.
bool Answers(HWND window, milliseconds timeout) {
  DWORD_PTR ignored = 0;
  return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, static_cast<UINT>(timeout.count()), &ignored) != 0;
}

// A watched window on a thread of its own, which stops taking messages once the window is
// up and painted, as a hung program does. Shown without being activated, so that no focus
// change has to wait for it.
class HungWindow {
 public:
  HungWindow(const std::string& title, int left, int top)
      : shown_(CreateEventA(nullptr, TRUE, FALSE, nullptr)), release_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
    thread_ = std::thread([this, title, left, top] {
      StandInWindow window(title, left, top, 240, 160);
      ShowWindow(window.handle(), SW_SHOWNOACTIVATE);
      if (!PumpUntil([&] { return IsPainted(window.handle()); }, kShowDeadline)) return;
      handle_ = window.handle();
      SetEvent(shown_);
      // Longer than CTest lets a test run: the window hangs for as long as its test runs.
      WaitForSingleObject(release_, kLongestHangMs);
    });
    PumpUntil([this] { return WaitForSingleObject(shown_, 0) == WAIT_OBJECT_0; }, kShowDeadline);
  }
  ~HungWindow() {
    SetEvent(release_);
    thread_.join();
    CloseHandle(release_);
    CloseHandle(shown_);
  }
  HungWindow(const HungWindow&) = delete;
  HungWindow& operator=(const HungWindow&) = delete;

  // Null if the window was not up and painted in time.
  HWND handle() const { return WaitForSingleObject(shown_, 0) == WAIT_OBJECT_0 ? handle_ : nullptr; }

 private:
  static constexpr milliseconds kShowDeadline = seconds(10);
  static constexpr DWORD kLongestHangMs = 15 * 60 * 1000;

  HANDLE shown_;
  HANDLE release_;
  HWND handle_ = nullptr;
  std::thread thread_;
};

TEST_F(HostileWindowsTest, KeepsRefreshingAndTakingInputWhileTheWatchedWindowHangs) {
  HungWindow hung(kKeywordBytes + " hung", 150, 160);
  ASSERT_NE(hung.handle(), nullptr) << "the window to hang was not shown";
  // A fixed wait: the window must not answer within it.
  ASSERT_FALSE(Answers(hung.handle(), milliseconds(300))) << "the watched window still takes messages";
  ExpectShows(hung.handle(), "the hung window");
  {
    StandInWindow above(kKeywordBytes + " above", 400, 420, 200, 120);
    ExpectShows(above.handle(), "a window above the hung one");
  }
  ExpectShows(hung.handle(), "the hung window once the one above it is gone");

  ASSERT_TRUE(BringToFront(inspector_.mainWindow(), seconds(5)));
  ASSERT_TRUE(PumpUntil([&] { return FocusOfThread(inspector_.threadId()) == inspector_.box(0); }, seconds(3)));
  PressChord({VK_TAB});
  EXPECT_TRUE(PumpUntil([&] { return FocusOfThread(inspector_.threadId()) == inspector_.box(1); }, seconds(3)))
      << "Tab did not move the focus";
  EXPECT_FALSE(Answers(hung.handle(), milliseconds(300))) << "the window stopped hanging before the test's end";
}

TEST_F(HostileWindowsTest, FindsTheKeywordAtTheEndOfATitleOf100000Bytes) {
  const std::string title = std::string(100000 - kKeywordBytes.size(), 'x') + kKeywordBytes;
  StandInWindow target("", 210, 220, 300, 200);
  // Wine refuses to create a window whose title is 32 767 bytes or more, but sets one.
  SetWindowTextA(target.handle(), title.c_str());
  ASSERT_EQ(GetWindowTextLengthA(target.handle()), 100000) << "the window manager kept another title";
  ExpectShows(target.handle(), "a title of 100 000 bytes");
}

// The longest round trip of a message sent to the window, sending one after another for the
// whole duration; the timeout if one went unanswered.
milliseconds WorstReplyDelay(HWND window, milliseconds duration) {
  constexpr milliseconds kTimeout = seconds(10);
  milliseconds worst{0};
  for (const Clock::time_point end = Clock::now() + duration; Clock::now() < end;) {
    const Clock::time_point sent = Clock::now();
    if (!Answers(window, kTimeout)) return kTimeout;
    worst = std::max(worst, std::chrono::duration_cast<milliseconds>(Clock::now() - sent));
    PumpMessages(milliseconds(10));  // paces the probes: they measure, they do not wait for anything
  }
  return worst;
}

int WindowsAbove(HWND window) {
  int count = 0;
  for (HWND above = GetWindow(window, GW_HWNDPREV); above != nullptr; above = GetWindow(above, GW_HWNDPREV)) ++count;
  return count;
}

void Report(const char* name, long long milliseconds) {
  std::printf("[ measured ] %s: %lld ms\n", name, milliseconds);
  ::testing::Test::RecordProperty(name, std::to_string(milliseconds));
}

TEST_F(HostileWindowsTest, FindsItsTargetBelow2000WindowsAndStaysResponsive) {
  constexpr int kCrowd = 2000;
  // A few refreshes' worth of messages each time.
  constexpr milliseconds kListening = seconds(3);
  StandInWindow target(kKeywordBytes + " below the crowd", 230, 240, 320, 210);
  const milliseconds alone = WorstReplyDelay(inspector_.mainWindow(), kListening);

  const std::vector<StandInWindow> crowd = StandInCrowd(kCrowd);
  ASSERT_GE(WindowsAbove(target.handle()), kCrowd);
  // Shown before the crowd came, so only a walk through the crowd can show the new place.
  SetWindowPos(target.handle(), nullptr, 260, 270, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ExpectShows(target.handle(), "below 2000 windows", seconds(20));
  const milliseconds crowded = WorstReplyDelay(inspector_.mainWindow(), kListening);
  Report("worst_reply_delay_without_crowd", alone.count());
  Report("worst_reply_delay_with_2000_windows", crowded.count());
  EXPECT_LT(crowded, seconds(5)) << "a sanity limit, far above what a refresh takes";

  ASSERT_TRUE(BringToFront(inspector_.mainWindow(), seconds(10)));
  const HWND window = inspector_.mainWindow();
  const Clock::time_point pressed = Clock::now();
  const auto sincePressed = [pressed] { return std::chrono::duration_cast<milliseconds>(Clock::now() - pressed); };
  PressChord({VK_ESCAPE});
  // Where the time goes: until the window is gone, then until the process has ended.
  PumpUntil([&] { return !IsWindow(window) || !inspector_.IsRunning(); }, seconds(20));
  Report("esc_to_window_gone_with_2000_windows", sincePressed().count());
  EXPECT_EQ(inspector_.WaitForExit(seconds(20) - sincePressed()), std::optional<DWORD>(0));
  Report("esc_to_exit_with_2000_windows", sincePressed().count());
}

}  // namespace
