// The floor for the inspector as a whole: its window written directly on CreateWindowExA, with
// nothing else. The same class settings, caption, styles, size and centring, five edit boxes
// of the same styles and font and five painted labels, in a program built with the same
// options and resources (icon group and common-controls manifest), the focus going to the first
// box on activation. Every 300 ms it makes only
// the window-manager calls that a refresh cannot do without: the walk over every top-level
// window reading each title, the one GetWindowInfo and the five box writes.
#include <windows.h>

#include "plain_message_loop.h"

#include "ui/program_texts.h"

namespace {

constexpr char kFrameClass[] = "SameWindowFloor";
constexpr char kLabelClass[] = "SameWindowFloorLabel";
constexpr int kWidth = 252;
constexpr int kHeight = 247;
constexpr UINT_PTR kRefreshTimer = 1;
constexpr UINT kRefreshMilliseconds = 300;

struct Place {
  int left;
  int top;
  int width;
  int height;
};

struct Label {
  Place place;
  const char* text;
};

constexpr Place kEditBoxes[] = {{80, 24, 120, 24},
                                {80, 56, 120, 24},
                                {80, 91, 120, 24},
                                {80, 128, 120, 24},
                                {80, 168, 120, 24}};
constexpr Label kLabels[] = {{{37, 18, 43, 30}, kHandleLabel},
                             {{37, 56, 43, 30}, kLeftLabel},
                             {{37, 88, 43, 30}, kRightLabel},
                             {{37, 124, 43, 30}, kTopLabel},
                             {{36, 160, 43, 30}, kBottomLabel}};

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
  switch (message) {
    case WM_PAINT:
      return OnLabelPaint(label);
    default:
      return DefWindowProcA(label, message, wParam, lParam);
  }
}

HWND boxes[5];

LRESULT OnTimer() {
  char title[256];
  HWND candidate = nullptr;
  while ((candidate = FindWindowExA(nullptr, candidate, nullptr, nullptr)) != nullptr) {
    const int length = GetWindowTextLengthA(candidate);
    GetWindowTextA(candidate, title, length + 1 < static_cast<int>(sizeof title) ? length + 1 : sizeof title);
  }
  WINDOWINFO info{};
  info.cbSize = sizeof info;
  GetWindowInfo(nullptr, &info);  // as when no window matches
  for (HWND box : boxes) SetWindowTextA(box, "0");
  return 0;
}

LRESULT OnDestroy() {
  PostQuitMessage(0);
  return 0;
}

// As in the inspector, an activated window hands the focus to its first box, whose caret then
// blinks.
LRESULT OnSetFocus() {
  SetFocus(boxes[0]);
  return 0;
}

LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFOCUS:
      return OnSetFocus();
    case WM_TIMER:
      return OnTimer();
    case WM_DESTROY:
      return OnDestroy();
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

void RegisterClasses(HINSTANCE instance) {
  WNDCLASSEXA frameClass{};
  frameClass.cbSize = sizeof frameClass;
  frameClass.lpfnWndProc = FrameProcedure;
  frameClass.hInstance = instance;
  frameClass.hIcon = static_cast<HICON>(LoadImageA(instance, "DEFAULT_ICON", IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR));
  frameClass.hIconSm = static_cast<HICON>(LoadImageA(instance, "DEFAULT_ICON", IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
  frameClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  frameClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  frameClass.lpszClassName = kFrameClass;
  RegisterClassExA(&frameClass);

  WNDCLASSEXA labelClass{};
  labelClass.cbSize = sizeof labelClass;
  labelClass.lpfnWndProc = LabelProcedure;
  labelClass.hInstance = instance;
  labelClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  labelClass.lpszClassName = kLabelClass;
  RegisterClassExA(&labelClass);
}

HWND CreateChild(HWND parent, DWORD exStyle, const char* className, const char* text, DWORD style, Place place) {
  return CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top, place.width,
                         place.height, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  RegisterClasses(instance);
  const DWORD style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_MINIMIZEBOX;
  const HWND window = CreateWindowExA(
      0, kFrameClass, kMainWindowCaption, style, (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2,
      (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2, kWidth, kHeight, nullptr, nullptr, instance, nullptr);
  const HGDIOBJ font = GetStockObject(DEFAULT_GUI_FONT);
  for (int i = 0; i < 5; ++i) {
    boxes[i] = CreateChild(window, WS_EX_CLIENTEDGE, "EDIT", "", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, kEditBoxes[i]);
    SendMessageA(boxes[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  for (const Label& label : kLabels) CreateChild(window, 0, kLabelClass, label.text, 0, label.place);
  SetTimer(window, kRefreshTimer, kRefreshMilliseconds, nullptr);
  ShowWindow(window, SW_SHOWNORMAL);
  return RunPlainMessageLoop();
}
