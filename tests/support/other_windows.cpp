#include "tests/support/other_windows.h"

namespace {

// A reply that takes longer means the other program hangs; the caller then reads no text.
constexpr UINT kReplyTimeoutMs = 2000;

// A named CALLBACK: on 32-bit Windows a lambda converts only to a cdecl pointer, not to the
// stdcall one the window manager calls.
BOOL CALLBACK CollectChild(HWND child, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
  return TRUE;
}

bool HasRegionToPaint(HWND window) { return GetUpdateRect(window, nullptr, FALSE) != FALSE; }

}  // namespace

std::string WindowText(HWND window) {
  char text[512] = {};
  DWORD_PTR copied = 0;
  SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                      kReplyTimeoutMs, &copied);
  return std::string(text, copied < sizeof text ? copied : 0);
}

std::string ClassNameOf(HWND window) {
  char name[64] = {};
  const int length = GetClassNameA(window, name, sizeof name);
  return std::string(name, length > 0 ? length : 0);
}

bool IsEditBox(HWND window) {
  return CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, ClassNameOf(window).c_str(), -1, "Edit", -1) == CSTR_EQUAL;
}

std::vector<HWND> ChildrenOf(HWND parent) {
  std::vector<HWND> children;
  EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&children));
  return children;
}

bool SomeEditBoxShows(HWND window, const std::string& text) {
  for (HWND child : ChildrenOf(window)) {
    if (IsEditBox(child) && WindowText(child) == text) return true;
  }
  return false;
}

bool IsPainted(HWND window) {
  if (!IsWindowVisible(window) || HasRegionToPaint(window)) return false;
  for (HWND child : ChildrenOf(window)) {
    if (HasRegionToPaint(child)) return false;
  }
  return true;
}
