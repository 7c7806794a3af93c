/*
 * Tests what one refresh writes into the main form's five edit boxes through the simulated window
 * manager. The writes are, in order, the target window's handle in decimal, then its left, right,
 * top and bottom edges, with zeros for whatever is unknown. It also checks that the created event
 * arms the timer whose tick is RefreshDisplay, and that the first tick binds the functions in the
 * order they are first called.
 */
#include <gtest/gtest.h>

#include <vector>

#include "main_form_fixture.h"

namespace {

using Writes = std::vector<std::pair<HWND, std::string>>;

class RefreshDisplayTest : public MainFormTest {
 protected:
  // The writes of one refresh: handle, left, right, top, bottom, in this order.
  static Writes Expected(const std::string& handle, const std::string& left, const std::string& right,
                         const std::string& top, const std::string& bottom) {
    // ControlOf gives each box its own handle, so comparing the list of writes checks both their
    // order and which box each went to.
    return {{ControlOf(编辑框1), handle},
            {ControlOf(编辑框2), left},
            {ControlOf(编辑框3), right},
            {ControlOf(编辑框4), top},
            {ControlOf(编辑框5), bottom}};
  }
};

TEST_F(RefreshDisplayTest, NoMatchShowsZerosEverywhere) {
  // The window's rectangle is never shown, because its title does not hold the keyword.
  Desktop().AddTitled("unrelated", RECT{1, 2, 3, 4});
  RefreshDisplay();
  EXPECT_EQ(Desktop().textWrites, Expected("0", "0", "0", "0", "0"));
}

// RECT holds left, top, right, bottom, so {-8, -8, 1928, 1088} is written as -8, 1928, -8, 1088.
// The handle 0x1A2B4 is 65536 + 40960 + 512 + 176 + 4 = 107188 in decimal.
TEST_F(RefreshDisplayTest, ShowsHandleInDecimalThenLeftRightTopBottom) {
  simulated::Window target;
  target.title = "x" + kCuiWeiZhan;
  target.rect = RECT{-8, -8, 1928, 1088};
  target.handle = reinterpret_cast<HWND>(std::uintptr_t{0x1A2B4});
  Desktop().Add(target);
  RefreshDisplay();
  EXPECT_EQ(Desktop().textWrites, Expected("107188", "-8", "1928", "-8", "1088"));
}

// The low 32 bits 0xFFFFFFFE read as a signed 32-bit value are -2, and the high bits play no part
// in the text.
TEST_F(RefreshDisplayTest, HandleIsTheSignedValueOfItsLow32Bits) {
  simulated::Window target;
  target.title = kCuiWeiZhan;
  // High bits set above 32, low 32 bits 0xFFFFFFFE; on a 32-bit build only the low half exists.
  target.handle = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0xA5A5'0000'FFFF'FFFEull));
  Desktop().Add(target);
  RefreshDisplay();
  ASSERT_FALSE(Desktop().textWrites.empty());
  EXPECT_EQ(Desktop().textWrites[0].second, "-2");
}

// The target is destroyed just before GetWindowInfo, so the search found it but measuring fails:
// its handle is shown with four zeros for the edges.
TEST_F(RefreshDisplayTest, TargetGoneBeforeMeasuringShowsItsHandleAndZeros) {
  const HWND target = Desktop().AddTitled(kCuiWeiZhan, RECT{10, 20, 30, 40});
  Desktop().beforeGetWindowInfo = [target] { Desktop().Destroy(target); };
  RefreshDisplay();
  EXPECT_EQ(Desktop().textWrites,
            Expected(std::to_string(reinterpret_cast<std::uintptr_t>(target)), "0", "0", "0", "0"));
}

// {10, 20, 30, 40} is written as 10, 30, 20, 40. After the move each refresh writes all five boxes
// again, and 编辑框3 is left holding the new right edge, 31.
TEST_F(RefreshDisplayTest, EveryRefreshRewritesAllFiveAndFollowsAMove) {
  const HWND target = Desktop().AddTitled(kCuiWeiZhan, RECT{10, 20, 30, 40});
  RefreshDisplay();
  Desktop().Find(target)->rect = RECT{11, 21, 31, 41};
  RefreshDisplay();
  const std::string handle = std::to_string(reinterpret_cast<std::uintptr_t>(target));
  Writes expected = Expected(handle, "10", "30", "20", "40");
  const Writes moved = Expected(handle, "11", "31", "21", "41");
  expected.insert(expected.end(), moved.begin(), moved.end());
  EXPECT_EQ(Desktop().textWrites, expected);
  EXPECT_EQ(S(MainForm().components[编辑框3].text), "31");
}

// The timer period is 0 until the created event runs. Raising that event makes exactly one
// set-timer call, with 300 ms.
TEST_F(RefreshDisplayTest, CreatedEventArmsTheRefreshTimerAt300Milliseconds) {
  ASSERT_EQ(MainForm().onCreated, &OnMainWindowCreated);
  ASSERT_EQ(MainForm().components[时钟1].timer.onTick, &RefreshDisplay);
  EXPECT_EQ(MainForm().components[时钟1].timer.period, 0);
  RaiseEvent(MainForm().onCreated);
  ASSERT_EQ(Desktop().timerCalls.size(), 1u);
  EXPECT_EQ(Desktop().timerCalls[0].kind, simulated::TimerCall::Set);
  EXPECT_EQ(Desktop().timerCalls[0].elapse, 300u);
}

// Raising the tick through the event mechanism binds the same four functions, in the same order,
// as a direct refresh does.
TEST_F(RefreshDisplayTest, FirstTickBindsTheFunctionsInTheOrderTheyAreFirstCalled) {
  Desktop().AddTitled("unrelated");
  RaiseEvent(MainForm().components[时钟1].timer.onTick);
  EXPECT_EQ(Desktop().lookUps,
            (std::vector<std::string>{"FindWindowExA", "GetWindowTextLengthA", "GetWindowTextA", "GetWindowInfo"}));
}

}  // namespace
