#pragma once

#include <windows.h>

// Registers a class of this module's windows, unless an earlier load already has: the arrow
// cursor, the large and small images of the icon group if one is named, and the background
// brush given (null: the window erases its own). False if the class cannot be registered.
bool RegisterWindowClassOnce(const char* className, WNDPROC procedure, const char* iconResource, HBRUSH background);
