// The floors of start-up and of the idle cost: the window of the inspector's form description,
// the data the inspector builds its window from, written directly on CreateWindowExA with
// nothing else, in a program built with the same options and resources (icon group and
// common-controls manifest). Built twice. As same_window_floor, with the form's edit boxes and
// labels, made in the run time's order and styles, the focus going to the first box on
// activation, and every refresh period the bare walk and the box writes. As empty_window_floor
// (WITH_COMPONENTS 0), the frame alone: the least that a program showing that window does.
#include <windows.h>

#include "app/inspector.h"
#include "bare_walk.h"
#include "ui/main_form.h"

namespace {

constexpr char kFrameClass[] = "WindowFloor";
constexpr char kLabelClass[] = "WindowFloorLabel";
constexpr UINT_PTR kRefreshTimer = 1;

HWND boxes[kMainFormComponentCount];
int boxCount = 0;

LRESULT OnLabelPaint(HWND label) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(label, &paint);
  RECT client;
  GetClientRect(label, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  char text[16];
  const int length = GetWindowTextA(label, text, sizeof text);
  const HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  DrawTextA(dc, text, length, &client, DT_SINGLELINE | DT_LEFT | DT_VCENTER);
  SelectObject(dc, oldFont);
  EndPaint(label, &paint);
  return 0;
}

LRESULT CALLBACK LabelProcedure(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
  return message == WM_PAINT ? OnLabelPaint(label) : DefWindowProcA(label, message, wParam, lParam);
}

LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFOCUS:  // as in the inspector, the first box takes the focus and blinks its caret
      if (boxCount > 0) SetFocus(boxes[0]);
      return 0;
    case WM_TIMER:
      WalkAsAnySearchMust(nullptr);  // as when no window matches
      for (int box = 0; box < boxCount; ++box) SetWindowTextA(boxes[box], "0");
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

void RegisterWindowClass(HINSTANCE instance, const char* name, WNDPROC procedure, const char* icon, HBRUSH background) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  if (icon != nullptr) {
    windowClass.hIcon = static_cast<HICON>(LoadImageA(instance, icon, IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR));
    windowClass.hIconSm = static_cast<HICON>(LoadImageA(instance, icon, IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
  }
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = name;
  RegisterClassExA(&windowClass);
}

HWND CreateChild(HWND parent, DWORD exStyle, const char* className, DWORD style, const ComponentDescription& place) {
  return CreateWindowExA(exStyle, className, place.text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                         place.width, place.height, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// In the reverse of the form's order, as the run time makes them: the first box made is the
// first of the Tab cycle.
void CreateComponents(HWND window, const FormDescription& form) {
  RegisterWindowClass(GetModuleHandleA(nullptr), kLabelClass, LabelProcedure, nullptr, nullptr);
  const HGDIOBJ font = GetStockObject(DEFAULT_GUI_FONT);
  for (int index = form.componentCount - 1; index >= 0; --index) {
    const ComponentDescription& component = form.components[index];
    if (component.kind == ComponentKind::Label) CreateChild(window, 0, kLabelClass, 0, component);
    if (component.kind != ComponentKind::EditBox) continue;
    boxes[boxCount] = CreateChild(window, WS_EX_CLIENTEDGE, "EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, component);
    SendMessageA(boxes[boxCount++], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  SetTimer(window, kRefreshTimer, kRefreshPeriodMilliseconds, nullptr);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  const FormDescription& form = MainFormDescription();
  const WindowDescription& frame = form.window;
  RegisterWindowClass(instance, kFrameClass, FrameProcedure, frame.iconResource,
                      reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
  const DWORD style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | (frame.minimizeBox ? WS_MINIMIZEBOX : 0);
  const HWND window =
      CreateWindowExA(0, kFrameClass, frame.caption, style, (GetSystemMetrics(SM_CXSCREEN) - frame.width) / 2,
                      (GetSystemMetrics(SM_CYSCREEN) - frame.height) / 2, frame.width, frame.height, nullptr, nullptr,
                      instance, nullptr);
  if (WITH_COMPONENTS) CreateComponents(window, form);
  ShowWindow(window, SW_SHOWNORMAL);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
