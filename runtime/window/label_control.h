#pragma once

#include <windows.h>

#include "runtime/core/form_instance.h"

// A hidden self-painting label for the component, its caption kept as the window's text; null
// if it cannot be created. It draws without DT_NOPREFIX and DT_NOCLIP on purpose: an "&" in a
// caption underlines the character after it, and a caption wider than the label is cut at its
// edges, which is how the form's labels are to look.
HWND CreateLabelControl(HWND parent, int controlId, const Component& label);
