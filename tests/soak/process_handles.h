#pragma once

#include <windows.h>

// How many handles another process holds, or -1 if the system will not say. Counted from the
// system's list of all handles, since Wine answers GetProcessHandleCount with 0.
long CountProcessHandles(DWORD processId);
