#pragma once

#include <windows.h>

// The floor of a refresh's search: only the window-manager calls that any search for a window
// by its title has to make. It walks the top-level windows from the top, reading each title
// into a buffer on the stack, up to and including `stopAt` (all of them when it is null), then
// asks for the rectangle of the window it stopped at; returns that window.
HWND WalkAsAnySearchMust(HWND stopAt);
