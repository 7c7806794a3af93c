#pragma once

#include <windows.h>

// The loop of a program whose window procedure does the rest; returns when it posts quit.
inline int RunPlainMessageLoop() {
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
