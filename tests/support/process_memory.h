#pragma once

#include <windows.h>

#include <cstddef>

// Another process's memory, as the soak and the benchmarks both read it.
struct ProcessMemory {
  std::size_t commitChargeBytes = 0;
  std::size_t workingSetBytes = 0;
};

// What the system cannot report goes to ReportSupportFailure: zeros would pass for no growth.
ProcessMemory MemoryOf(HANDLE process);
