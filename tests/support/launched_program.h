#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// Another program started by this one and watched from outside, as a user meets it: through
// the window manager only. Every wait pumps this thread's messages, since this process's own
// windows must keep answering while the other program walks them.
class LaunchedProgram {
 public:
  // A Windows path, or under Wine also a Unix one. A start that Wine drops is tried again
  // (tests/support/program_start.h). Check Started() afterwards.
  explicit LaunchedProgram(const std::string& path);
  // A program still running when the object goes is terminated.
  ~LaunchedProgram();
  LaunchedProgram(const LaunchedProgram&) = delete;
  LaunchedProgram& operator=(const LaunchedProgram&) = delete;

  bool Started() const { return process_.hProcess != nullptr; }
  // Why it did not start: the system's error code.
  DWORD StartError() const { return startError_; }
  // How many of its starts Wine dropped before one started or failed on its own.
  int DroppedStarts() const { return droppedStarts_; }
  HANDLE Process() const { return process_.hProcess; }
  // The path it was started from, a Unix one turned into its Z: path. Wine writes this into the
  // Linux process's command line (/proc/PID/cmdline) as it was given, not made whole.
  const std::string& WindowsPath() const { return windowsPath_; }
  DWORD ThreadId() const { return process_.dwThreadId; }
  bool IsRunning() const;

  // Its top-level windows from the top of the z-order down, of that class and caption; a null
  // one matches any.
  std::vector<HWND> TopLevelWindows(const char* className = nullptr, const char* caption = nullptr) const;
  // Its topmost visible top-level window, or null while it has none.
  HWND VisibleWindow() const;
  // Null if it shows none within the deadline, or ends first.
  HWND WaitForVisibleWindow(std::chrono::milliseconds deadline) const;

  // Its exit code, or nothing if it still runs at the deadline.
  std::optional<DWORD> WaitForExit(std::chrono::milliseconds deadline) const;
  // Asks the window to close, as its close button does, and waits for the program to end.
  std::optional<DWORD> CloseAndWait(HWND window, std::chrono::milliseconds deadline) const;

 private:
  std::string windowsPath_;
  PROCESS_INFORMATION process_{};
  DWORD startError_ = ERROR_SUCCESS;
  int droppedStarts_ = 0;
};

// "exit code N", or "still running" for an exit that was waited for in vain.
std::string DescribeExit(const std::optional<DWORD>& exitCode);
