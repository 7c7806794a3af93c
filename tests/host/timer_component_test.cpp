/*
 * Tests how timer components drive SetTimer and KillTimer on the simulated desktop, which records
 * each call so it can be compared. A parameterised test writes a series of periods through
 * ApplyTimerPeriod, with the owner passed in, then checks the calls, the final period and the
 * running flag. The last test builds a form with two timers around an edit box and runs the
 * form-level start, period write, tick dispatch and stop.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "runtime/core/form_instance.h"
#include "runtime/core/form_properties.h"
#include "runtime/core/timer_component.h"
#include "simulated_desktop_fixture.h"

namespace {

using simulated::TimerCall;

struct PeriodCase {
  const char* what;
  std::vector<std::int32_t> writes;
  std::vector<std::pair<TimerCall::Kind, UINT>> expectedCalls;  // Set with its elapse, or Kill
  std::int32_t expectedPeriod;
  bool expectedRunning;
};
void PrintTo(const PeriodCase& c, std::ostream* os) { *os << c.what; }

class ApplyTimerPeriodTest : public SimulatedDesktopTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(ApplyTimerPeriodTest, FollowsThePeriodRules) {
  // Any handle value serves, because the simulated SetTimer and KillTimer only record it.
  const HWND owner = reinterpret_cast<HWND>(std::uintptr_t{0x4242});
  // Starts stopped, with 7 as the id that every recorded call must carry.
  TimerComponent timer{7, 0, false, nullptr};
  for (std::int32_t period : GetParam().writes) ApplyTimerPeriod(timer, owner, period);

  std::vector<std::pair<TimerCall::Kind, UINT>> calls;
  for (const TimerCall& call : Desktop().timerCalls) {
    EXPECT_EQ(call.window, owner);
    EXPECT_EQ(call.id, 7u);
    calls.emplace_back(call.kind, call.elapse);
  }
  EXPECT_EQ(calls, GetParam().expectedCalls) << GetParam().what;
  EXPECT_EQ(timer.period, GetParam().expectedPeriod) << GetParam().what;
  EXPECT_EQ(timer.running, GetParam().expectedRunning) << GetParam().what;
}

constexpr auto Set = TimerCall::Set;
constexpr auto Kill = TimerCall::Kill;

// Take {300, 500} as an example: the first write sets 300, and the second differs, so the timer is
// killed and then set again with 500.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyTimerPeriodTest,
    ::testing::Values(
        PeriodCase{"start", {300}, {{Set, 300}}, 300, true},
        PeriodCase{"same period: no restart", {300, 300}, {{Set, 300}}, 300, true},
        PeriodCase{"new period restarts", {300, 500}, {{Set, 300}, {Kill, 0}, {Set, 500}}, 500, true},
        PeriodCase{"zero stops", {300, 0}, {{Set, 300}, {Kill, 0}}, 0, false},
        PeriodCase{"negative counts as zero", {300, -5}, {{Set, 300}, {Kill, 0}}, 0, false},
        PeriodCase{"zero while stopped does nothing", {0, -1}, {}, 0, false},
        PeriodCase{"restart after a stop", {300, 0, 300}, {{Set, 300}, {Kill, 0}, {Set, 300}}, 300, true}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

using TimerComponentTest = SimulatedDesktopTest;

TEST_F(TimerComponentTest, StoppingAStoppedTimerKillsNothing) {
  TimerComponent timer{1, 0, false, nullptr};
  StopTimer(timer, nullptr);
  EXPECT_TRUE(Desktop().timerCalls.empty());
}

// These are globals because a binding holds a plain function pointer with nothing to count into,
// and they are reset inside the test.
int firstTicks = 0;
int secondTicks = 0;
void TickFirst() { ++firstTicks; }
void TickSecond() { ++secondTicks; }

// Two timers around an edit box: only the one the form gives a period starts with the window;
// each WM_TIMER reaches the timer with its id; all stop on the form's window when it goes.
TEST_F(TimerComponentTest, FormTimersLiveOnTheFormWindowAndTickByTheirOwnId) {
  const EventBinding bindings[] = {{"First", &TickFirst}, {"Second", &TickSecond}};
  // The components sit at places 0, 1 and 2, and the expected calls carry ids 1 and 3 for the two
  // timers, one above each place.
  const ComponentDescription components[] = {{ComponentKind::Timer, 0, 0, 0, 0, nullptr, 250, "First"},
                                             {ComponentKind::EditBox, 1, 2, 30, 20, "box", 0, nullptr},
                                             {ComponentKind::Timer, 0, 0, 0, 0, nullptr, 0, "Second"}};
  const FormDescription form = {{"caption", 100, 100, "ICON", true, nullptr}, components, 3};
  InitialiseFormRuntime(form, bindings, 2);
  const HWND window = reinterpret_cast<HWND>(std::uintptr_t{0x4343});
  MainForm().window = window;
  firstTicks = secondTicks = 0;

  // Only the first timer has a period, so only id 1 is set, with 250.
  StartFormTimers();
  // Place 2 is the second timer, so this sets id 3 with 400.
  WriteTimerPeriod(2, 400);
  RaiseFormTimerEvent(3);
  RaiseFormTimerEvent(2);  // the edit box's place: no timer
  RaiseFormTimerEvent(3);
  StopFormTimers();

  std::vector<std::tuple<TimerCall::Kind, UINT_PTR, UINT>> calls;
  for (const TimerCall& call : Desktop().timerCalls) {
    EXPECT_EQ(call.window, window);
    calls.emplace_back(call.kind, call.id, call.elapse);
  }
  EXPECT_EQ(calls, (std::vector<std::tuple<TimerCall::Kind, UINT_PTR, UINT>>{
                       {Set, 1, 250}, {Set, 3, 400}, {Kill, 1, 0}, {Kill, 3, 0}}));
  // Only id 3 was raised, twice, and id 2 belongs to the edit box, so it reaches neither handler.
  EXPECT_EQ(firstTicks, 0);
  EXPECT_EQ(secondTicks, 2);
  // Clears the window set by hand, so later tests do not see this form's handle.
  MainForm().window = nullptr;
}

}  // namespace
