/*
 * Starts a program and follows it only through the window manager: it finds the program's first
 * visible top-level window, waits for one while pumping, posts WM_CLOSE and awaits the exit code,
 * and checks for pending paint regions. The destructor ends a process that is still running.
 */
#include "launched_program.h"

#include <string>

#include "message_pump.h"

namespace {

struct WindowOfProcess {
  DWORD processId;
  HWND found;
};

BOOL CALLBACK MatchVisibleWindow(HWND window, LPARAM parameter) {
  auto& search = *reinterpret_cast<WindowOfProcess*>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  // Returning FALSE stops EnumWindows at the first visible window the process owns.
  if (owner != search.processId || !IsWindowVisible(window)) return TRUE;
  search.found = window;
  return FALSE;
}

bool HasRegionToPaint(HWND window) { return GetUpdateRect(window, nullptr, FALSE) != FALSE; }

BOOL CALLBACK FindUnpaintedChild(HWND child, LPARAM parameter) {
  if (!IsWindowVisible(child) || !HasRegionToPaint(child)) return TRUE;
  *reinterpret_cast<bool*>(parameter) = true;
  return FALSE;
}

}  // namespace

LaunchedProgram::LaunchedProgram(const char* path) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  std::string commandLine = std::string("\"") + path + "\"";
  // CreateProcessA may write into the command line, hence the mutable buffer; on failure, the
  // zeroed info makes Started() false.
  if (!CreateProcessA(path, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_)) {
    process_ = PROCESS_INFORMATION{};
  }
}

LaunchedProgram::~LaunchedProgram() {
  if (!Started()) return;
  // A zero wait times out only while the process still runs, which is then ended with exit code 1.
  if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 1);
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

HWND LaunchedProgram::VisibleWindow() const {
  WindowOfProcess search{process_.dwProcessId, nullptr};
  EnumWindows(MatchVisibleWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND LaunchedProgram::WaitForVisibleWindow(DWORD milliseconds) const {
  HWND window = nullptr;
  for (Stopwatch stopwatch; Started() && window == nullptr && stopwatch.Milliseconds() < milliseconds;) {
    // Pumps before each look; this returns null at once if the program never started.
    PumpFor(50);
    window = VisibleWindow();
  }
  return window;
}

DWORD LaunchedProgram::CloseAndWait(HWND window, DWORD milliseconds) {
  PostMessageA(window, WM_CLOSE, 0, 0);
  DWORD exitCode = STILL_ACTIVE;
  if (WaitForSingleObject(process_.hProcess, milliseconds) == WAIT_OBJECT_0) {
    GetExitCodeProcess(process_.hProcess, &exitCode);
  }
  return exitCode;
}

bool IsPainted(HWND window) {
  if (!IsWindowVisible(window) || HasRegionToPaint(window)) return false;
  bool childUnpainted = false;
  // A visible child still waiting to paint sets the flag and stops the walk.
  EnumChildWindows(window, FindUnpaintedChild, reinterpret_cast<LPARAM>(&childUnpainted));
  return !childUnpainted;
}
