/*
 * StartTryingDropsAgain runs the tries and decides which failures count as drops; StartProgram
 * supplies one try, a CreateProcessA call, and reuses that loop.
 */
#include "tests/support/program_start.h"

#include <cstdio>

ProgramStart StartTryingDropsAgain(const std::string& what, const StartTry& tryToStart) {
  ProgramStart start;
  for (int tries = 1; tries <= kStartTries; ++tries) {
    start.process = PROCESS_INFORMATION{};
    start.error = tryToStart(start.process);
    if (start.error == ERROR_SUCCESS) return start;
    // A failed try leaves the process zeroed, so Started() is false and no partly filled handles
    // are kept.
    start.process = PROCESS_INFORMATION{};
    if (start.error != ERROR_INTERNAL_ERROR) return start;
    ++start.droppedStarts;
    std::fprintf(stderr, "Wine dropped the start of %s (error %lu, try %d of %d)%s\n", what.c_str(),
                 static_cast<unsigned long>(start.error), tries, kStartTries,
                 tries < kStartTries ? "; starting it again" : "");
  }
  // Reached only when every try was dropped: with kStartTries at 4, the last error is returned
  // with droppedStarts at 4.
  return start;
}

ProgramStart StartProgram(const std::string& path, const std::string& commandLine, const STARTUPINFOA& startup,
                          bool inheritHandles) {
  return StartTryingDropsAgain(path, [&](PROCESS_INFORMATION& process) -> DWORD {
    // Each try gets its own copies: CreateProcess may write to both.
    std::string line = commandLine;
    STARTUPINFOA startupOfThisTry = startup;
    return CreateProcessA(path.c_str(), &line[0], nullptr, nullptr, inheritHandles, 0, nullptr, nullptr,
                          &startupOfThisTry, &process)
               ? ERROR_SUCCESS
               : GetLastError();
  });
}
