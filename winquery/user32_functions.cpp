/*
 * Calls four user32 window functions through PlatformFunction entries kept at namespace scope;
 * each Call wrapper binds its entry with the SDK's own function pointer type and passes its
 * arguments and result through unchanged.
 */
#include "winquery/user32_functions.h"

#include "runtime/core/platform_function.h"

namespace {

constexpr char kUser32[] = "user32.dll";

PlatformFunction findWindowExA = {kUser32, "FindWindowExA", nullptr, nullptr, nullptr};
PlatformFunction getWindowTextLengthA = {kUser32, "GetWindowTextLengthA", nullptr, nullptr, nullptr};
PlatformFunction getWindowTextA = {kUser32, "GetWindowTextA", nullptr, nullptr, nullptr};
PlatformFunction getWindowInfo = {kUser32, "GetWindowInfo", nullptr, nullptr, nullptr};

}  // namespace

HWND CallFindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName) {
  // decltype of the declared ::FindWindowExA supplies the signature, so the parameters keep the
  // SDK's prototype.
  return BoundFunction<decltype(&::FindWindowExA)>(findWindowExA)(parent, childAfter, className, windowName);
}

int CallGetWindowTextLengthA(HWND window) {
  return BoundFunction<decltype(&::GetWindowTextLengthA)>(getWindowTextLengthA)(window);
}

int CallGetWindowTextA(HWND window, LPSTR buffer, int capacity) {
  return BoundFunction<decltype(&::GetWindowTextA)>(getWindowTextA)(window, buffer, capacity);
}

BOOL CallGetWindowInfo(HWND window, WINDOWINFO* info) {
  return BoundFunction<decltype(&::GetWindowInfo)>(getWindowInfo)(window, info);
}
