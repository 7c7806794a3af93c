#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Another program's windows read from outside, through the window manager only, so that each
// reads the same for any program without its help.

// A window's text through WM_GETTEXT, which also reads another process's controls; empty if
// the window's thread does not answer within two seconds.
std::string WindowText(HWND window);
std::string ClassNameOf(HWND window);
bool IsEditBox(HWND window);
std::vector<HWND> ChildrenOf(HWND parent);

// True if one of the edit boxes inside the window shows exactly this text.
bool SomeEditBoxShows(HWND window, const std::string& text);

// True once the window is visible and neither it nor any window inside it has a region
// waiting to be painted. The window manager keeps that region for every window.
bool IsPainted(HWND window);
