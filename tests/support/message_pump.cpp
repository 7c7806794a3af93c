/*
 * Waits that keep this thread's windows answering: each round first handles queued messages, then
 * checks the condition, then sleeps until a message comes or lookEvery passes.
 */
#include "tests/support/message_pump.h"

void DispatchPendingMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline, Pumping pumping) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  for (;;) {
    pumping.processPending();
    if (condition()) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now >= end) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now);
    // The nap never passes the deadline: with 4 ms left and lookEvery at 10 ms, it sleeps 4 ms.
    const auto nap = left < pumping.lookEvery ? left : pumping.lookEvery;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(nap.count()), QS_ALLINPUT);
  }
}

void PumpMessages(std::chrono::milliseconds duration, Pumping pumping) {
  PumpUntil([] { return false; }, duration, pumping);
}
