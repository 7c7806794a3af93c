#pragma once

#include <windows.h>

// The main form's keyboard and focus.

// Tab, Shift+Tab and Esc for the form's window, looked at before the focused edit box sees
// the key. True when the key was the window's and must go no further.
bool HandleFormKey(const MSG& message);

// Each time a component gets the focus, so that it can get it back later.
void RememberFocus(HWND component);

// When the window itself gets the focus, as it does when it is activated or restored: the
// focus goes on to the remembered component, or to the first of the Tab cycle if none has had
// it yet.
void RestoreFocus();
