#pragma once

#include <cstdint>
#include <windows.h>

#include "runtime/core/event_gate.h"

// A non-visual timer: a period in milliseconds (never below 0) and, while it runs, a
// window-manager timer on the form's window. Its periodic event is raised once per WM_TIMER.
// The window is not kept here: the form's one handle is passed in as the owner.
struct TimerComponent {
  UINT_PTR id;
  std::int32_t period;  // as the form gives it, until the program writes another
  bool running;
  EventHandler onTick;
};

// Below 0 counts as 0; the same period again changes nothing, so a running countdown is not
// restarted; any other period restarts the countdown, or stops the timer when it is 0.
void ApplyTimerPeriod(TimerComponent& timer, HWND owner, std::int32_t milliseconds);

void StopTimer(TimerComponent& timer, HWND owner);

// The life of the main form's timers on its window, from creation to destruction.

// Once the window exists, each timer whose form gives it a period starts counting. Events
// are still held back then, so no tick gets through before the created event.
void StartFormTimers();

// A WM_TIMER of the form's window raises the periodic event of the timer with that id.
void RaiseFormTimerEvent(UINT_PTR timerId);

// The timers die with the window.
void StopFormTimers();
