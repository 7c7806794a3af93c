#pragma once

#include <windows.h>

#include "stopwatch.h"

// Keeps this process's own windows answering while it waits.
inline void PumpFor(double milliseconds) {
  Stopwatch stopwatch;
  do {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    Sleep(5);
  } while (stopwatch.Milliseconds() < milliseconds);
}

// The loop of a program whose window procedure does the rest; returns when it posts quit.
inline int RunPlainMessageLoop() {
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
