#include <gtest/gtest.h>

#include <string>

#include "inspector_process.h"
#include "running_inspector_test.h"
#include "tests/support/message_pump.h"
#include "tests/support/other_windows.h"
#include "tests/support/stand_in_window.h"
#include "tests/support/user_input.h"

namespace {

using std::chrono::seconds;
using RefreshTest = RunningInspectorTest;

bool AllEmpty(const BoxTexts& texts) {
  for (const std::string& text : texts) {
    if (!text.empty()) return false;
  }
  return true;
}

// How soon the first refresh may come is timed in-process (tests/window_manager/first_refresh_test.cpp),
// where both moments are exact.
TEST_F(RefreshTest, BoxesAreEmptyUntilTheFirstRefreshFillsThem) {
  const BoxTexts first = inspector_.ReadBoxes();
  EXPECT_TRUE(AllEmpty(first)) << "before the first refresh: " << Describe(first);
  ExpectShows(nullptr, "no window with the keyword");
}

TEST_F(RefreshTest, FollowsTheTargetAsItMovesAndShowsZerosOnceItIsGone) {
  const struct {
    int left, top, width, height;
  } kPlaces[] = {
      {100, 120, 300, 200},
      {-8, -8, 1936, 1096},    // maximised-looking: edges beyond the screen
      {-300, -200, 250, 150},  // above and left of the primary display
      {1500, 900, 640, 480},   // partly off its right and bottom
  };
  StandInWindow target("e2e " + kKeywordBytes + " target", 10, 10, 200, 100, /*visible=*/true);
  for (const auto& place : kPlaces) {
    SetWindowPos(target.handle(), nullptr, place.left, place.top, place.width, place.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ExpectShows(target.handle(), ("moved to " + std::to_string(place.left) + "," + std::to_string(place.top)).c_str());
  }
  DestroyWindow(target.handle());
  ExpectShows(nullptr, "after the target was destroyed");
}

TEST_F(RefreshTest, TheMatchEarlierInZOrderWins) {
  StandInWindow first(kKeywordBytes + " first", 10, 20, 200, 100);
  StandInWindow second(kKeywordBytes + " second", 40, 60, 220, 130);
  for (HWND top : {first.handle(), second.handle(), first.handle()}) {
    SetWindowPos(top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ExpectShows(top, top == first.handle() ? "first on top" : "second on top");
  }
}

// Typed text is seen first, then replaced by the next tick. A tick may fall between the keys
// and the first look, taking the typed text away unseen; typing again is the way round it.
bool TypedTextIsSeenThenReplaced(const InspectorProcess& inspector, int box, const std::string& value) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    PressChord({'4'});
    PressChord({'2'});
    if (!PumpUntil([&] { return WindowText(inspector.box(box)).find("42") != std::string::npos; }, milliseconds(250))) {
      continue;
    }
    return PumpUntil([&] { return WindowText(inspector.box(box)) == value; }, seconds(3));
  }
  return false;
}

TEST_F(RefreshTest, TextTypedIntoAnyBoxIsReplacedAtTheNextTick) {
  StandInWindow target(kKeywordBytes, 130, 140, 330, 250);
  const BoxTexts expected = ExpectedBoxes(target.handle());
  ExpectShows(target.handle(), "before typing");
  ASSERT_TRUE(BringToFront(inspector_.mainWindow(), seconds(5)));
  for (int box = 0; box < kBoxCount; ++box) {
    if (box > 0) PressChord({VK_TAB});
    ASSERT_TRUE(PumpUntil([&] { return FocusOfThread(inspector_.threadId()) == inspector_.box(box); }, seconds(3)))
        << "focus did not reach box " << box + 1;
    EXPECT_TRUE(TypedTextIsSeenThenReplaced(inspector_, box, expected[box])) << "box " << box + 1;
  }
}

}  // namespace
