#include "tests/support/process_memory.h"

#include <psapi.h>

#include <string>

#include "tests/support/support_failure.h"

ProcessMemory MemoryOf(HANDLE process) {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(process, &counters, sizeof counters)) {
    ReportSupportFailure("the system does not report another process's memory (error " +
                         std::to_string(GetLastError()) + ")");
    return {};
  }
  // The commit charge is what Windows reports as both PagefileUsage and PrivateUsage; Wine fills
  // in only the first, and counts committed memory there once it is written.
  return {counters.PagefileUsage, counters.WorkingSetSize};
}
