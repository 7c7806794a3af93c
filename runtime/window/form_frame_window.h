#pragma once

#include <windows.h>

// The main form's own window: hidden, centred on the primary display, with the form's caption,
// a fixed frame and the form's icon. Its handle is kept only in MainForm().window, set as soon
// as the window exists. False if it cannot be created.
bool CreateFormFrameWindow();
