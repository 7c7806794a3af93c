#include "tests/support/process_memory.h"

#include <psapi.h>

ProcessMemory MemoryOf(HANDLE process) {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(process, &counters, sizeof counters)) return {};
  // The commit charge is what Windows reports as both PagefileUsage and PrivateUsage; Wine fills
  // in only the first.
  return {counters.PagefileUsage, counters.WorkingSetSize};
}
