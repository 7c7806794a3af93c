#pragma once

#include <windows.h>

// The main form's own window: hidden, centred on the primary display, with the form's caption,
// a fixed frame and the form's icon. It sets the form's window handle as soon as it exists.
// Null if it cannot be created.
HWND CreateFormFrameWindow();
