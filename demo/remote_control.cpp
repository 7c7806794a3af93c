// What scripts/lib/run-inspector-and-demo does to the two running programs, through their
// windows only, as a user's clicks would: programs are found by their windows, never by image
// name.
//
//   remote_control.exe wait-inspector SECONDS   until the inspector's window is shown, its
//                                               first refresh has filled the boxes and it
//                                               has painted
//   remote_control.exe wait-demo SECONDS        until the demonstration window is shown
//   remote_control.exe wait-following SECONDS   until the inspector's five boxes show the
//                                               demonstration window's handle and edges and
//                                               both windows have painted; then prints them
//                                               as "handle H left L right R top T bottom B"
//   remote_control.exe move-demo X Y            moves the demonstration window to X,Y
//   remote_control.exe close-inspector          asks the inspector to close (WM_CLOSE)
//   remote_control.exe close-demo               asks the demonstration window to close
//   remote_control.exe inspector-rect           prints the inspector's outer window rectangle
//                                               as WIDTHxHEIGHT+LEFT+TOP, a crop for ImageMagick
//   remote_control.exe demo-rect                the same of the demonstration window
//
// Exit code 0 on success; 1 when the window is not there (or not ready in time); 2 on a
// command line it does not know.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "demo_window_class.h"
#include "ui/program_texts.h"

namespace {

// Handle, left, right, top, bottom: the inspector's labels, top to bottom.
constexpr int kValueCount = 5;
// More edit boxes than the form has: a form that grew one must fail the match, not be cut.
constexpr int kMaxEditBoxes = kValueCount + 1;
constexpr UINT kAnswerMilliseconds = 1000;

HWND InspectorWindow() { return FindWindowA(nullptr, kMainWindowCaption); }
HWND DemoWindow() { return FindWindowA(kDemoWindowClass, nullptr); }

bool IsEditBox(HWND child) {
  char className[8] = {};
  GetClassNameA(child, className, sizeof className);
  return lstrcmpiA(className, "Edit") == 0;
}

// Another process's edit box tells its length only when asked by message.
bool IsFilledEditBox(HWND child) {
  DWORD_PTR length = 0;
  return IsEditBox(child) &&
         SendMessageTimeoutA(child, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kAnswerMilliseconds, &length) != 0 &&
         length > 0;
}

BOOL CALLBACK FindFilledEditBox(HWND child, LPARAM found) {
  if (!IsFilledEditBox(child)) return TRUE;
  *reinterpret_cast<bool*>(found) = true;
  return FALSE;
}

bool IsShown(HWND window) { return window != nullptr && IsWindowVisible(window); }

BOOL CALLBACK FindUnpaintedChild(HWND child, LPARAM found) {
  if (GetUpdateRect(child, nullptr, FALSE) == FALSE) return TRUE;
  *reinterpret_cast<bool*>(found) = true;
  return FALSE;
}

// A thread answers a sent message only between two of its own, so once the update regions are
// empty an answer means that a paint under way has ended too.
bool HasPainted(HWND window) {
  bool unpainted = GetUpdateRect(window, nullptr, FALSE) != FALSE;
  if (!unpainted) EnumChildWindows(window, FindUnpaintedChild, reinterpret_cast<LPARAM>(&unpainted));
  DWORD_PTR answer = 0;
  return !unpainted && SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kAnswerMilliseconds, &answer) != 0;
}

bool InspectorShowsFirstRefresh() {
  const HWND window = InspectorWindow();
  if (!IsShown(window)) return false;
  bool filled = false;
  EnumChildWindows(window, FindFilledEditBox, reinterpret_cast<LPARAM>(&filled));
  return filled && HasPainted(window);
}

bool DemoIsShown() { return IsShown(DemoWindow()); }

struct EditBoxes {
  HWND boxes[kMaxEditBoxes];
  int count;
};

BOOL CALLBACK CollectEditBox(HWND child, LPARAM found) {
  auto* list = reinterpret_cast<EditBoxes*>(found);
  if (!IsEditBox(child)) return TRUE;
  if (list->count == kMaxEditBoxes) return FALSE;
  list->boxes[list->count++] = child;
  return TRUE;
}

LONG TopOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect.top;
}

bool TopFirst(HWND one, HWND other) { return TopOf(one) < TopOf(other); }

// The z-order of the form is not its reading order; the labels read top to bottom.
EditBoxes EditBoxesTopToBottom(HWND inspector) {
  EditBoxes list{};
  EnumChildWindows(inspector, CollectEditBox, reinterpret_cast<LPARAM>(&list));
  // Not std::sort: on so short an array GCC 12's -Warray-bounds misreads its insertion step.
  std::stable_sort(list.boxes, list.boxes + list.count, TopFirst);
  return list;
}

bool Shows(HWND box, long value) {
  char shown[32] = {};
  DWORD_PTR copied = 0;
  if (SendMessageTimeoutA(box, WM_GETTEXT, sizeof shown, reinterpret_cast<LPARAM>(shown), SMTO_ABORTIFHUNG,
                          kAnswerMilliseconds, &copied) == 0) {
    return false;
  }
  char expected[32];
  std::snprintf(expected, sizeof expected, "%ld", value);
  return std::strcmp(shown, expected) == 0;
}

// The handle as the inspector shows it: the signed value of its 32 bits.
long HandleValue(HWND window) {
  return static_cast<long>(static_cast<INT32>(static_cast<UINT32>(reinterpret_cast<UINT_PTR>(window))));
}

bool ValuesOf(HWND window, long (&values)[kValueCount]) {
  RECT rect;
  if (window == nullptr || !GetWindowRect(window, &rect)) return false;
  const long read[kValueCount] = {HandleValue(window), rect.left, rect.right, rect.top, rect.bottom};
  std::copy(read, read + kValueCount, values);
  return true;
}

bool ShowsValues(HWND inspector, const long (&values)[kValueCount]) {
  const EditBoxes list = EditBoxesTopToBottom(inspector);
  if (list.count != kValueCount) return false;
  for (int i = 0; i < kValueCount; ++i) {
    if (!Shows(list.boxes[i], values[i])) return false;
  }
  return true;
}

bool InspectorFollowsDemo() {
  const HWND inspector = InspectorWindow();
  const HWND demo = DemoWindow();
  long values[kValueCount];
  return IsShown(inspector) && IsShown(demo) && ValuesOf(demo, values) && ShowsValues(inspector, values) &&
         HasPainted(inspector) && HasPainted(demo);
}

int WaitUntil(bool (*condition)(), int seconds) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > static_cast<DWORD>(seconds) * 1000) return 1;
    Sleep(100);
  }
  return 0;
}

int PrintDemoValues() {
  long values[kValueCount];
  if (!ValuesOf(DemoWindow(), values)) return 1;
  std::printf("handle %ld left %ld right %ld top %ld bottom %ld\n", values[0], values[1], values[2], values[3],
              values[4]);
  return 0;
}

int WaitForFollowing(int seconds) { return WaitUntil(InspectorFollowsDemo, seconds) != 0 ? 1 : PrintDemoValues(); }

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
  if (argc == 3 && Is(argv[1], "wait-inspector")) return WaitUntil(InspectorShowsFirstRefresh, std::atoi(argv[2]));
  if (argc == 3 && Is(argv[1], "wait-demo")) return WaitUntil(DemoIsShown, std::atoi(argv[2]));
  if (argc == 3 && Is(argv[1], "wait-following")) return WaitForFollowing(std::atoi(argv[2]));
  if (argc == 4 && Is(argv[1], "move-demo")) return Move(DemoWindow(), std::atoi(argv[2]), std::atoi(argv[3]));
  if (argc == 2 && Is(argv[1], "close-inspector")) return Close(InspectorWindow());
  if (argc == 2 && Is(argv[1], "close-demo")) return Close(DemoWindow());
  if (argc == 2 && Is(argv[1], "inspector-rect")) return PrintWindowRect(InspectorWindow());
  if (argc == 2 && Is(argv[1], "demo-rect")) return PrintWindowRect(DemoWindow());
  return 2;
}
