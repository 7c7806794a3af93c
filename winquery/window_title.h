#pragma once

#include <cstddef>
#include <windows.h>

#include "runtime/core/text.h"

// The longest title read from a window. The length comes from the window's own process; a
// longer announcement is cut here so that one window cannot make the inspector allocate
// gigabytes, or overflow the capacity it passes on.
constexpr int kLongestTitleRead = 1 << 20;

// The capacity, terminating NUL included, up to which a title is read into the fixed part of a
// TitleBuffer; most windows' titles fit, so a walk over them allocates nothing.
constexpr int kShortTitleCapacity = 256;

// Where titles are read, reused from one window to the next.
struct TitleBuffer {
  char shortTitle[kShortTitleCapacity + 1];  // the capacity, then a NUL the window manager never touches
  Text longTitle;
};

// A title as read: its bytes stay in the TitleBuffer until the next read, and the caller may
// change them in place. A NUL follows them.
struct TitleBytes {
  char* bytes;
  std::size_t length;
};

// The window's title, possibly empty. Nothing is read or written past the buffer, whatever
// length the window announces and whatever it writes.
TitleBytes ReadWindowTitle(HWND window, TitleBuffer& buffer);
