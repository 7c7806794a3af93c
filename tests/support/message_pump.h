#pragma once

#include <windows.h>

#include <chrono>
#include <functional>

// Waits of a thread that owns windows. Another program walking the desktop sends messages to
// them, so they keep answering while the thread waits.

// Translates and dispatches everything already queued for this thread.
void DispatchPendingMessages();

// How a wait handles this thread's messages, and how often it looks at its condition when no
// message comes (the condition may depend on another process alone).
struct Pumping {
  void (*processPending)() = DispatchPendingMessages;
  std::chrono::milliseconds lookEvery{10};
};

// Handles this thread's messages until the condition holds or the deadline passes, waking as
// soon as a message comes; returns the condition. Window state settles asynchronously under
// Wine, so a wait is for what it is after, never for a fixed time.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline, Pumping pumping = {});

// Handles this thread's messages for a fixed time: only to show that something does not
// happen within it, or to measure over a stretch of time.
void PumpMessages(std::chrono::milliseconds duration, Pumping pumping = {});
