#pragma once

#include <windows.h>

#include "runtime/core/form_instance.h"

// A hidden single-line edit control for the component, at its place and showing its content;
// null if the control cannot be created. The content a program writes later goes through
// WriteEditBoxContent.
HWND CreateEditBoxControl(HWND parent, int controlId, const Component& box);

// For the parent's WM_CTLCOLOREDIT: black on white, whatever the system's window colours are.
HBRUSH PaintEditBoxColours(HDC dc);
