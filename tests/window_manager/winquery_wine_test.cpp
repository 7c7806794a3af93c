/*
 * Runs FindTargetWindow, ReadWindowTitle and QueryWindowRect against real top-level windows
 * created with StandInWindow, whose titles hold the watched keyword's bytes. Each test builds its
 * windows itself and destroys them when they go out of scope. After every test, TearDown calls
 * ReleaseBoundLibraries.
 */
#include <gtest/gtest.h>

#include "runtime/core/platform_function.h"
#include "runtime/core/text.h"
#include "tests/common/text_bytes.h"
#include "tests/support/message_pump.h"
#include "tests/support/stand_in_window.h"
#include "ui/program_texts.h"
#include "winquery/target_window_search.h"
#include "winquery/window_geometry.h"
#include "winquery/window_title.h"

namespace {

const std::string kKeywordBytes = kWatchedTitleKeyword;

class RealWindowManagerTest : public ::testing::Test {
 protected:
  void TearDown() override { ReleaseBoundLibraries(); }

  // Searches with the watched keyword as the first argument, so a test only has to give the window
  // a title that contains it.
  static HWND Find() { return FindTargetWindow(T(kKeywordBytes), Text()); }
};

// The ASSERT only leaves this helper on failure; the calling test keeps running.
void ExpectSameAsGetWindowRect(HWND window) {
  RECT expected;
  ASSERT_TRUE(GetWindowRect(window, &expected));
  const WindowRect actual = QueryWindowRect(window);
  EXPECT_EQ(actual.left, expected.left);
  EXPECT_EQ(actual.top, expected.top);
  EXPECT_EQ(actual.right, expected.right);
  EXPECT_EQ(actual.bottom, expected.bottom);
}

TEST_F(RealWindowManagerTest, NoWindowWithTheKeywordGivesZero) {
  StandInWindow unrelated("unrelated window", 10, 10, 200, 100);
  // The unrelated window gives the search something to pass over; the result must be null.
  EXPECT_EQ(Find(), nullptr);
}

TEST_F(RealWindowManagerTest, FindsCodePage936TitleAndReadsItsBytesBack) {
  const std::string title = "abc " + kKeywordBytes + " def";
  // The keyword sits between ASCII bytes, and reading the title back must return exactly these
  // bytes, using the length from TitleBytes.
  StandInWindow target(title, 100, 120, 300, 200, /*visible=*/true);
  EXPECT_EQ(Find(), target.handle());
  TitleBuffer buffer;
  const TitleBytes read = ReadWindowTitle(target.handle(), buffer);
  EXPECT_EQ(std::string(read.bytes, read.length), title);
}

TEST_F(RealWindowManagerTest, HiddenWindowsAreWalkedToo) {
  // StandInWindow windows are hidden unless asked otherwise, which the assertion confirms before
  // searching.
  StandInWindow hidden(kKeywordBytes, 10, 10, 200, 100);
  ASSERT_FALSE(IsWindowVisible(hidden.handle()));
  EXPECT_EQ(Find(), hidden.handle());
}

TEST_F(RealWindowManagerTest, AsciiKeywordIgnoresCaseAgainstRealTitle) {
  StandInWindow target("Some HELLO Window", 10, 10, 200, 100);
  // The lower-case keyword must still match "HELLO" in the title.
  EXPECT_EQ(FindTargetWindow(T("hello"), Text()), target.handle());
}

TEST_F(RealWindowManagerTest, WindowHigherInZOrderWins) {
  StandInWindow first(kKeywordBytes + " first", 10, 10, 200, 100);
  StandInWindow second(kKeywordBytes + " second", 40, 40, 200, 100);
  // Raises first, then second, then first again, so the top window changes twice. Each wait ends
  // when the desktop's top child, or the search itself, shows the raised window.
  for (HWND top : {first.handle(), second.handle(), first.handle()}) {
    SetWindowPos(top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ASSERT_TRUE(PumpUntil([&] { return GetWindow(GetDesktopWindow(), GW_CHILD) == top || Find() == top; },
                          std::chrono::seconds(5)));
    EXPECT_EQ(Find(), top);
  }
}

TEST_F(RealWindowManagerTest, RectangleIsTheOuterOneAsTheWindowManagerReportsIt) {
  StandInWindow target(kKeywordBytes, 150, 160, 320, 240);
  ExpectSameAsGetWindowRect(target.handle());
  const WindowRect outer = QueryWindowRect(target.handle());
  RECT client;
  GetClientRect(target.handle(), &client);
  // client.top is 0, so client.bottom is the client height. The outer height must be larger
  // because it includes the caption.
  EXPECT_GT(outer.bottom - outer.top, client.bottom) << "the caption belongs to the outer rectangle";
}

TEST_F(RealWindowManagerTest, NegativeCoordinatesPassThrough) {
  StandInWindow target(kKeywordBytes, -300, -200, 250, 150);
  // The window is moved explicitly to −300, −200, and the test waits until GetWindowRect reports
  // that position before querying.
  SetWindowPos(target.handle(), nullptr, -300, -200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ASSERT_TRUE(PumpUntil(
      [&] {
        RECT rect;
        return GetWindowRect(target.handle(), &rect) && rect.left == -300 && rect.top == -200;
      },
      std::chrono::seconds(5)))
      << "the window manager did not move the window";
  const WindowRect rect = QueryWindowRect(target.handle());
  EXPECT_LT(rect.left, 0);
  EXPECT_LT(rect.top, 0);
  ExpectSameAsGetWindowRect(target.handle());
}

TEST_F(RealWindowManagerTest, NullOrDestroyedHandleGivesZeros) {
  HWND destroyed;
  {
    StandInWindow gone(kKeywordBytes, 10, 10, 200, 100);
    destroyed = gone.handle();
  }
  // Both a null handle and one whose window was destroyed at the end of the scope above must give
  // four zeros.
  for (HWND window : {HWND{nullptr}, destroyed}) {
    const WindowRect rect = QueryWindowRect(window);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, 0);
    EXPECT_EQ(rect.bottom, 0);
  }
  // The only keyword window is gone, so the search finds nothing.
  EXPECT_EQ(Find(), nullptr);
}

}  // namespace
