/*
 * Tests the window's key handling. ClassifyKey is driven by a table of key and modifier
 * combinations, each with the action it must yield. NextInTabCycle is walked over the main form
 * set up by the fixture, forwards and backwards, from the edit boxes, from no focus and from every
 * other component.
 */
#include <gtest/gtest.h>

#include "main_form_fixture.h"
#include "runtime/core/keyboard_navigation.h"

namespace {

// One table row: a key code, the Shift, Ctrl and Alt states, and the action ClassifyKey must
// return for exactly that combination.
struct KeyCase {
  unsigned key;
  bool shift, control, alt;
  KeyAction expected;
};
// gtest prints this to name a failing row, as the key code followed by "+shift", "+ctrl" or "+alt"
// for each modifier held.
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << "key " << c.key << (c.shift ? "+shift" : "") << (c.control ? "+ctrl" : "") << (c.alt ? "+alt" : "");
}

class ClassifyKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ClassifyKeyTest, DecidesWhatTheWindowDoesWithTheKey) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(ClassifyKey(c.key, c.shift, c.control, c.alt), c.expected);
}

// Tab moves focus only when pressed alone (forwards) or with Shift alone (backwards), and Ctrl or
// Alt turns it into PassOn. Escape closes only with no modifier held. Enter, F1 and Alt+A are
// passed on, so only these two keys are ever consumed.
INSTANTIATE_TEST_SUITE_P(Cases, ClassifyKeyTest,
                         ::testing::Values(KeyCase{VK_TAB, false, false, false, KeyAction::FocusNext},
                                           KeyCase{VK_TAB, true, false, false, KeyAction::FocusPrevious},
                                           KeyCase{VK_TAB, false, true, false, KeyAction::PassOn},
                                           KeyCase{VK_TAB, false, false, true, KeyAction::PassOn},
                                           KeyCase{VK_ESCAPE, false, false, false, KeyAction::Close},
                                           KeyCase{VK_ESCAPE, true, false, false, KeyAction::PassOn},
                                           KeyCase{VK_ESCAPE, false, true, false, KeyAction::PassOn},
                                           KeyCase{VK_RETURN, false, false, false, KeyAction::PassOn},
                                           KeyCase{VK_F1, false, false, false, KeyAction::PassOn},
                                           KeyCase{'A', false, false, true, KeyAction::PassOn}));

using TabCycleTest = MainFormTest;

// Each step is checked both ways: forwards from cycle[i] and backwards from the next box. The (i +
// 1) % 5 makes 编辑框5 lead forwards to 编辑框1 and 编辑框1 lead backwards to 编辑框5.
TEST_F(TabCycleTest, VisitsTheFiveEditBoxesInOrderAndWraps) {
  const ComponentIndex cycle[] = {编辑框1, 编辑框2, 编辑框3, 编辑框4, 编辑框5};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(NextInTabCycle(MainForm(), cycle[i], false), cycle[(i + 1) % 5]);
    EXPECT_EQ(NextInTabCycle(MainForm(), cycle[(i + 1) % 5], true), cycle[i]);
  }
}

// A focus index of -1 means nothing is focused; the cycle then enters at its first box going
// forwards or its last box going backwards.
TEST_F(TabCycleTest, StartsAtTheFirstOrLastBoxWhenNothingHasFocus) {
  EXPECT_EQ(NextInTabCycle(MainForm(), -1, false), 编辑框1);
  EXPECT_EQ(NextInTabCycle(MainForm(), -1, true), 编辑框5);
}

// Every component index of the main form, edit box or not, must lead forwards to some edit box.
TEST_F(TabCycleTest, FromALabelOrTheTimerLandsOnAnEditBox) {
  for (ComponentIndex start = 0; start < kMainFormComponentCount; ++start) {
    const ComponentIndex next = NextInTabCycle(MainForm(), start, false);
    // ASSERT rather than EXPECT, so a negative result stops the test before it is used to index
    // components.
    ASSERT_GE(next, 0);
    EXPECT_EQ(MainForm().components[next].kind, ComponentKind::EditBox) << "from " << start;
  }
}

}  // namespace
