/*
 * Makes plain top-level windows of a class registered once per process, with DefWindowProcA as its
 * window procedure, and crowds of them owned by WindowCrowd, which destroys each window it made.
 */
#include "tests/support/plain_windows.h"

namespace {

constexpr char kPlainWindowClass[] = "PlainStandInWindow";

void RegisterPlainClassOnce() {
  // The static's initializer runs once, so the class is registered on the first call only.
  static const bool registered = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kPlainWindowClass;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    return RegisterClassA(&windowClass) != 0;
  }();
  (void)registered;
}

}  // namespace

HWND CreatePlainWindow(const std::string& title, int left, int top, int width, int height, bool visible) {
  RegisterPlainClassOnce();
  return CreateWindowExA(0, kPlainWindowClass, title.c_str(), WS_OVERLAPPEDWINDOW | (visible ? WS_VISIBLE : 0), left,
                         top, width, height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

WindowCrowd::WindowCrowd(int count) {
  for (int i = 0; i < count; ++i) {
    const HWND window = CreatePlainWindow("crowd", 0, 0, 100, 100);
    // A window that cannot be made is skipped, so size() may be less than count.
    if (window != nullptr) windows_.push_back(window);
  }
}

WindowCrowd::~WindowCrowd() {
  for (HWND window : windows_) DestroyWindow(window);
}
