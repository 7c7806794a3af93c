/*
 * Starts one program through StartProgram, which retries starts that Wine drops, and owns its
 * process and thread handles until the destructor ends a program still running and closes both.
 * Window queries filter the desktop by the program's process id, and every wait goes through
 * PumpUntil so that this thread's own windows keep answering.
 */
#include "tests/support/launched_program.h"

#include "tests/support/message_pump.h"
#include "tests/support/program_start.h"

namespace {

// Under Wine the Unix root is drive Z:, and a path that starts with "/" would be taken as one
// on the current drive.
std::string ToWindowsPath(const std::string& path) {
  if (path.empty() || path[0] != '/') return path;
  // For example "/tmp/a.exe" becomes "Z:\tmp\a.exe"; a path that does not start with "/", or an
  // empty one, is returned unchanged.
  std::string windowsPath = "Z:" + path;
  for (char& c : windowsPath) {
    if (c == '/') c = '\\';
  }
  return windowsPath;
}

// A killed program may take a moment to be gone; the handles are closed either way.
constexpr DWORD kTerminationWaitMs = 5000;

}  // namespace

LaunchedProgram::LaunchedProgram(const std::string& path) : windowsPath_(ToWindowsPath(path)) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // The quoted path alone is the command line, so a path with spaces stays one argument.
  const ProgramStart start = StartProgram(windowsPath_, "\"" + windowsPath_ + "\"", startup, false);
  process_ = start.process;
  startError_ = start.error;
  droppedStarts_ = start.droppedStarts;
}

LaunchedProgram::~LaunchedProgram() {
  if (!Started()) return;
  if (IsRunning()) {
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, kTerminationWaitMs);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

bool LaunchedProgram::IsRunning() const {
  return Started() && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

std::vector<HWND> LaunchedProgram::TopLevelWindows(const char* className, const char* caption) const {
  std::vector<HWND> windows;
  if (!Started()) return windows;
  HWND window = nullptr;
  while ((window = FindWindowExA(nullptr, window, className, caption)) != nullptr) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // FindWindowExA walks every top-level window on the desktop; only this program's windows are
    // kept.
    if (owner == process_.dwProcessId) windows.push_back(window);
  }
  return windows;
}

HWND LaunchedProgram::VisibleWindow() const {
  for (HWND window : TopLevelWindows()) {
    if (IsWindowVisible(window)) return window;
  }
  return nullptr;
}

HWND LaunchedProgram::WaitForVisibleWindow(std::chrono::milliseconds deadline) const {
  HWND window = nullptr;
  PumpUntil(
      [&] {
        window = VisibleWindow();
        // Also stops once the program has ended, so an exit without a window does not wait out the
        // deadline.
        return window != nullptr || !IsRunning();
      },
      deadline);
  return window;
}

std::optional<DWORD> LaunchedProgram::WaitForExit(std::chrono::milliseconds deadline) const {
  // A program that never started yields nothing at once, the same as one still running at the
  // deadline.
  if (!Started() || !PumpUntil([this] { return !IsRunning(); }, deadline)) return std::nullopt;
  DWORD exitCode = 0;
  GetExitCodeProcess(process_.hProcess, &exitCode);
  return exitCode;
}

std::string DescribeExit(const std::optional<DWORD>& exitCode) {
  return exitCode ? "exit code " + std::to_string(*exitCode) : "still running";
}

std::optional<DWORD> LaunchedProgram::CloseAndWait(HWND window, std::chrono::milliseconds deadline) const {
  PostMessageA(window, WM_CLOSE, 0, 0);
  return WaitForExit(deadline);
}
