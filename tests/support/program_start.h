#pragma once

#include <windows.h>

#include <functional>
#include <string>

// Starting another program, where Wine now and then drops a start: the new process dies while
// Wine is still loading it, before any code of the program has run, and CreateProcess says so
// with ERROR_INTERNAL_ERROR (docs/testing.md#starts-that-wine-drops tells why). Such a start is
// tried again, up to kStartTries tries in all, and each drop is written to stderr; any other
// failure is the program's own (a missing file, a file that is not a program) and ends the start
// at once.
constexpr int kStartTries = 4;

struct ProgramStart {
  PROCESS_INFORMATION process{};  // null handles unless it started
  DWORD error = ERROR_SUCCESS;    // why the last try failed, unless it started
  int droppedStarts = 0;          // tries that Wine dropped
  bool Started() const { return process.hProcess != nullptr; }
};

// One try: fills in the process and returns ERROR_SUCCESS, or returns why it failed.
using StartTry = std::function<DWORD(PROCESS_INFORMATION& process)>;

// Makes tries until one starts, fails on its own, or kStartTries were dropped. `what` names the
// program in the lines on stderr.
ProgramStart StartTryingDropsAgain(const std::string& what, const StartTry& tryToStart);

// CreateProcessA of that program with that command line, standard handles and inheritance,
// under the rule above.
ProgramStart StartProgram(const std::string& path, const std::string& commandLine, const STARTUPINFOA& startup,
                          bool inheritHandles);
