/*
 * Keeps the form's timer components in step with window-manager timers on the form's window. A
 * timer runs only with a period above 0, and running records whether KillTimer is needed.
 * ApplyTimerPeriod stops the timer and then starts it again, while the form-wide functions start,
 * dispatch and stop every timer component found through MainForm.
 */
#include "runtime/core/timer_component.h"

#include "runtime/core/form_instance.h"

namespace {

void StartTimer(TimerComponent& timer, HWND owner) {
  // A period of 0 leaves the timer stopped, with running still false.
  if (timer.period <= 0) return;
  SetTimer(owner, timer.id, static_cast<UINT>(timer.period), nullptr);
  timer.running = true;
}

}  // namespace

void ApplyTimerPeriod(TimerComponent& timer, HWND owner, std::int32_t milliseconds) {
  const std::int32_t period = milliseconds < 0 ? 0 : milliseconds;
  // Writing -5 to a timer of period 0 clamps to 0 and returns here, leaving it stopped. Writing
  // 500 to a timer at 200 kills it and starts it again, so its countdown restarts from 500.
  if (period == timer.period) return;
  timer.period = period;
  StopTimer(timer, owner);
  StartTimer(timer, owner);
}

void StopTimer(TimerComponent& timer, HWND owner) {
  if (timer.running) KillTimer(owner, timer.id);
  timer.running = false;
}

void StartFormTimers() {
  FormInstance& form = MainForm();
  for (int i = 0; i < form.componentCount; ++i) {
    if (form.components[i].kind == ComponentKind::Timer) StartTimer(form.components[i].timer, form.window);
  }
}

void RaiseFormTimerEvent(UINT_PTR timerId) {
  const FormInstance& form = MainForm();
  for (int i = 0; i < form.componentCount; ++i) {
    const Component& component = form.components[i];
    // Identifiers from ComponentId differ for each component, so at most one timer matches.
    if (component.kind == ComponentKind::Timer && component.timer.id == timerId) RaiseEvent(component.timer.onTick);
  }
}

void StopFormTimers() {
  FormInstance& form = MainForm();
  for (int i = 0; i < form.componentCount; ++i) {
    if (form.components[i].kind == ComponentKind::Timer) StopTimer(form.components[i].timer, form.window);
  }
}
