/*
 * Runs this executable again by its module path with one argument and collects its standard output
 * through a pipe, while it shares this program's standard input and error. Then it waits for the
 * run to end and records the exit code and how many starts were retried.
 */
#include <windows.h>

#include "rerun_self.h"
#include "tests/support/program_start.h"

namespace {

// Reads the pipe until every writer has closed it: the run has ended or closed its output.
std::string ReadToEnd(HANDLE pipe) {
  std::string output;
  char chunk[512];
  DWORD got = 0;
  while (ReadFile(pipe, chunk, sizeof chunk, &got, nullptr) && got > 0) output.append(chunk, got);
  return output;
}

}  // namespace

SelfRun RerunSelf(const std::string& argument) {
  SelfRun run;
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  // A length of MAX_PATH means the path was cut short, so it is reported as too long.
  if (length == 0 || length >= MAX_PATH) {
    run.startError = length == 0 ? GetLastError() : ERROR_FILENAME_EXCED_RANGE;
    return run;
  }
  // Both ends start inheritable so that the write end reaches the run.
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0)) {
    run.startError = GetLastError();
    return run;
  }
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);  // else the run would hold its own pipe open
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = writeEnd;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  const ProgramStart start = StartProgram(path, "\"" + std::string(path) + "\" " + argument, startup, true);
  const PROCESS_INFORMATION& process = start.process;
  run.started = start.Started();
  run.startError = start.error;
  run.droppedStarts = start.droppedStarts;
  // Closing this process's copy of the write end lets the read end once the run's copy closes.
  CloseHandle(writeEnd);
  if (run.started) {
    // The read comes before the wait: a run that fills the pipe would block until someone reads
    // it.
    run.output = ReadToEnd(readEnd);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    run.exitCode = static_cast<int>(exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(readEnd);
  return run;
}
