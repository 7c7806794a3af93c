/*
 * Registers a window class for this module at most once, checking first for an existing
 * registration. It loads the named icon resource at 32 and 16 pixels for the large and small
 * icons.
 */
#include "runtime/window/window_class.h"

namespace {

constexpr int kLargeIconSize = 32;
constexpr int kSmallIconSize = 16;

HICON LoadIconImage(HINSTANCE instance, const char* iconResource, int size) {
  if (iconResource == nullptr) return nullptr;
  return static_cast<HICON>(LoadImageA(instance, iconResource, IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

}  // namespace

bool RegisterWindowClassOnce(const char* className, WNDPROC procedure, const char* iconResource, HBRUSH background) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  // cbSize must be set before the lookup. An existing class is kept as it is, so a later call's
  // procedure, icon and brush are ignored.
  if (GetClassInfoExA(instance, className, &windowClass)) return true;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconImage(instance, iconResource, kLargeIconSize);
  windowClass.hIconSm = LoadIconImage(instance, iconResource, kSmallIconSize);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = className;
  return RegisterClassExA(&windowClass) != 0;
}
