/*
 * Gives the floor cost of a title search: it reads every top-level title up to `stopAt`, then that
 * window's info.
 */
#include "bare_walk.h"

HWND WalkAsAnySearchMust(HWND stopAt) {
  char title[256];
  HWND window = nullptr;
  while ((window = FindWindowExA(nullptr, window, nullptr, nullptr)) != nullptr) {
    const int length = GetWindowTextLengthA(window);
    // Asks for room for the title and its terminator, capped at the buffer's size.
    GetWindowTextA(window, title,
                   length < static_cast<int>(sizeof title) ? length + 1 : static_cast<int>(sizeof title));
    if (window == stopAt) break;
  }
  WINDOWINFO info{};
  info.cbSize = sizeof info;
  GetWindowInfo(window, &info);
  return window;
}
