// What ./start-inspector does to the two running programs, through their windows only, as a
// user's clicks would: programs are found by their windows, never by image name.
//
//   remote_control.exe wait-inspector SECONDS   until the inspector's window is shown and its
//                                               first refresh has filled the boxes
//   remote_control.exe move-demo X Y            moves the demonstration window to X,Y
//   remote_control.exe close-inspector          asks the inspector to close (WM_CLOSE)
//   remote_control.exe close-demo               asks the demonstration window to close
//   remote_control.exe window-rect              prints the inspector's outer window rectangle
//                                               as WIDTHxHEIGHT+LEFT+TOP, a crop for ImageMagick
//
// Exit code 0 on success; 1 when the window is not there (or not ready in time); 2 on a
// command line it does not know.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "demo_window_class.h"
#include "ui/program_texts.h"

namespace {

HWND InspectorWindow() { return FindWindowA(nullptr, kMainWindowCaption); }
HWND DemoWindow() { return FindWindowA(kDemoWindowClass, nullptr); }

// Another process's edit box tells its length only when asked by message.
bool IsFilledEditBox(HWND child) {
  char className[8] = {};
  GetClassNameA(child, className, sizeof className);
  DWORD_PTR length = 0;
  return lstrcmpiA(className, "Edit") == 0 &&
         SendMessageTimeoutA(child, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 1000, &length) != 0 && length > 0;
}

BOOL CALLBACK FindFilledEditBox(HWND child, LPARAM found) {
  if (!IsFilledEditBox(child)) return TRUE;
  *reinterpret_cast<bool*>(found) = true;
  return FALSE;
}

bool InspectorHasRefreshed() {
  const HWND window = InspectorWindow();
  if (window == nullptr || !IsWindowVisible(window)) return false;
  bool filled = false;
  EnumChildWindows(window, FindFilledEditBox, reinterpret_cast<LPARAM>(&filled));
  return filled;
}

int WaitForInspector(int seconds) {
  const DWORD start = GetTickCount();
  while (!InspectorHasRefreshed()) {
    if (GetTickCount() - start > static_cast<DWORD>(seconds) * 1000) return 1;
    Sleep(100);
  }
  return 0;
}

int Close(HWND window) {
  if (window == nullptr) return 1;
  PostMessageA(window, WM_CLOSE, 0, 0);
  return 0;
}

int Move(HWND window, int left, int top) {
  if (window == nullptr) return 1;
  SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return 0;
}

int PrintWindowRect(HWND window) {
  RECT rect;
  if (window == nullptr || !GetWindowRect(window, &rect)) return 1;
  std::printf("%ldx%ld+%ld+%ld\n", rect.right - rect.left, rect.bottom - rect.top, rect.left, rect.top);
  return 0;
}

bool Is(const char* argument, const char* command) { return std::strcmp(argument, command) == 0; }

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && Is(argv[1], "wait-inspector")) return WaitForInspector(std::atoi(argv[2]));
  if (argc == 4 && Is(argv[1], "move-demo")) return Move(DemoWindow(), std::atoi(argv[2]), std::atoi(argv[3]));
  if (argc == 2 && Is(argv[1], "close-inspector")) return Close(InspectorWindow());
  if (argc == 2 && Is(argv[1], "close-demo")) return Close(DemoWindow());
  if (argc == 2 && Is(argv[1], "window-rect")) return PrintWindowRect(InspectorWindow());
  return 2;
}
