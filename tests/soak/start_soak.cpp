// Starts a program many times, one start after another, through the launcher that the tests and
// the benchmarks share, and counts the starts that Wine dropped and tried again
// (tests/support/program_start.h). Fails at the first start that fails for good, or whose program
// does not end with exit code 0.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "tests/support/launched_program.h"

namespace {

constexpr std::chrono::seconds kExitDeadline{30};

int StartsFrom(const char* argument) {
  char* end = nullptr;
  const long starts = std::strtol(argument, &end, 10);
  return end != argument && *end == '\0' && starts >= 1 && starts <= 10000000 ? static_cast<int>(starts) : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int starts = argc == 3 ? StartsFrom(argv[2]) : 0;
  if (starts == 0) {
    std::fprintf(stderr, "usage: start_soak PROGRAM STARTS   (STARTS from 1; PROGRAM must end by itself with 0)\n");
    return 2;
  }
  int dropped = 0;
  for (int start = 1; start <= starts; ++start) {
    const LaunchedProgram program(argv[1]);
    dropped += program.DroppedStarts();
    if (!program.Started()) {
      std::fprintf(stderr, "start %d of %d: cannot start %s: error %lu\n", start, starts, argv[1],
                   static_cast<unsigned long>(program.StartError()));
      return 1;
    }
    const std::optional<DWORD> exitCode = program.WaitForExit(kExitDeadline);
    if (exitCode != std::optional<DWORD>(0)) {
      std::fprintf(stderr, "start %d of %d: %s: %s\n", start, starts, argv[1], DescribeExit(exitCode).c_str());
      return 1;
    }
  }
  if (dropped == 0) {
    std::printf("%d starts of %s: Wine dropped none\n", starts, argv[1]);
  } else {
    std::printf("%d starts of %s: %d tries, of which Wine dropped %d, each tried again\n", starts, argv[1],
                starts + dropped, dropped);
  }
  return 0;
}
