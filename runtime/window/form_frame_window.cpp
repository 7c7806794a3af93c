#include "runtime/window/form_frame_window.h"

#include "runtime/core/event_gate.h"
#include "runtime/core/form_instance.h"
#include "runtime/core/timer_component.h"
#include "runtime/core/window_placement.h"
#include "runtime/window/edit_box.h"
#include "runtime/window/form_keyboard.h"
#include "runtime/window/window_class.h"

namespace {

constexpr char kFrameClassName[] = "FormRuntimeWindow";

LRESULT OnNcCreate(HWND window, WPARAM wParam, LPARAM lParam) {
  MainForm().window = window;
  return DefWindowProcA(window, WM_NCCREATE, wParam, lParam);
}

// Activation gives the window itself the focus (DefWindowProc), and so does restoring it from
// the taskbar: it passes the focus on to its component.
LRESULT OnSetFocus() {
  RestoreFocus();
  return 0;
}

// Minimizing need not deactivate the window, so the focused component is remembered as it
// gets the focus rather than when the window loses it.
LRESULT OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == EN_SETFOCUS) RememberFocus(reinterpret_cast<HWND>(lParam));
  return 0;
}

LRESULT OnCtlColorEdit(WPARAM wParam) {
  return reinterpret_cast<LRESULT>(PaintEditBoxColours(reinterpret_cast<HDC>(wParam)));
}

LRESULT OnTimer(WPARAM timerId) {
  RaiseFormTimerEvent(timerId);
  return 0;
}

// The components die with the window, and with the last window the program ends.
LRESULT OnDestroy() {
  CloseEventGate();
  StopFormTimers();
  PostQuitMessage(0);
  return 0;
}

LRESULT OnNcDestroy(HWND window) {
  if (MainForm().window == window) MainForm().window = nullptr;
  return 0;
}

LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE:
      return OnNcCreate(window, wParam, lParam);
    case WM_SETFOCUS:
      return OnSetFocus();
    case WM_COMMAND:
      return OnCommand(wParam, lParam);
    case WM_CTLCOLOREDIT:
      return OnCtlColorEdit(wParam);
    case WM_TIMER:
      return OnTimer(wParam);
    case WM_DESTROY:
      return OnDestroy();
    case WM_NCDESTROY:
      return OnNcDestroy(window);
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

bool CreateFormFrameWindow() {
  const WindowDescription& description = MainForm().description->window;
  // A system-colour brush: the colour is looked up each time the background is erased.
  const HBRUSH buttonFace = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  if (!RegisterWindowClassOnce(kFrameClassName, FrameProcedure, description.iconResource, buttonFace)) return false;
  // Without WS_THICKFRAME and WS_MAXIMIZEBOX the frame is fixed and cannot be maximized.
  const DWORD style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | (description.minimizeBox ? WS_MINIMIZEBOX : 0);
  // The whole display, not its work area: a taskbar does not shift the window.
  const WindowOrigin origin = CentredOrigin(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                            description.width, description.height);
  return CreateWindowExA(0, kFrameClassName, description.caption, style, origin.left, origin.top, description.width,
                         description.height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr) != nullptr;
}
