#pragma once

#include <windows.h>

// The floor of a refresh's search: only the window-manager calls that any search for a window
// by its title has to make. It walks the top-level windows from the top, reading each title
// into a buffer on the stack, up to and including `stopAt` (all of them when it is null), then
// asks for the rectangle of the window it stopped at; returns that window.
inline HWND WalkAsAnySearchMust(HWND stopAt) {
  char title[256];
  HWND window = nullptr;
  while ((window = FindWindowExA(nullptr, window, nullptr, nullptr)) != nullptr) {
    const int length = GetWindowTextLengthA(window);
    GetWindowTextA(window, title,
                   length < static_cast<int>(sizeof title) ? length + 1 : static_cast<int>(sizeof title));
    if (window == stopAt) break;
  }
  WINDOWINFO info{};
  info.cbSize = sizeof info;
  GetWindowInfo(window, &info);
  return window;
}
