// What the inspector costs while it sits beside the window it watches: its CPU time over a
// stretch of refreshes with 100 other top-level windows present (none of them the watched
// one, so every refresh walks them all), as a share of one core, and its memory after
// start-up and after the stretch. The floor program runs at the same time, under the same
// conditions, with its window-manager calls and nothing else.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ratio_row.h"
#include "scheduler_cpu_time.h"
#include "stopwatch.h"
#include "tests/support/launched_program.h"
#include "tests/support/message_pump.h"
#include "tests/support/other_windows.h"
#include "tests/support/plain_windows.h"

namespace {

constexpr int kOtherWindows = 100;
// Ten refreshes of both programs' 300-ms timers: every round holds the same number of ticks of
// each, whatever their phase.
constexpr double kRoundMilliseconds = 3000.0;

// Kernel and user time of the thread so far, in milliseconds, in the 10-ms steps Wine reports
// another process's times in, thread by thread.
double ThreadCpuMilliseconds(HANDLE thread) {
  FILETIME created;
  FILETIME exited;
  FILETIME kernel;
  FILETIME user;
  GetThreadTimes(thread, &created, &exited, &kernel, &user);
  const auto hundredNanoseconds = [](FILETIME time) {
    return static_cast<double>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
  };
  return (hundredNanoseconds(kernel) + hundredNanoseconds(user)) / 10000.0;
}

// A program's main-thread CPU time: both programs do all their work on it.
class CpuClock {
 public:
  CpuClock(const LaunchedProgram& program, const char* path)
      : thread_(program.MainThread()), scheduler_(SchedulerCpuTime::Find(path)) {}
  bool Fine() const { return scheduler_.has_value(); }
  // Both programs are measured alike: coarsely if either cannot be measured finely.
  void MakeCoarse() { scheduler_.reset(); }
  double Milliseconds() const { return scheduler_ ? scheduler_->Milliseconds() : ThreadCpuMilliseconds(thread_); }

 private:
  HANDLE thread_;
  std::optional<SchedulerCpuTime> scheduler_;
};

struct Memory {
  double commitMiB;
  double workingSetMiB;
};

Memory MemoryOf(const LaunchedProgram& program) {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(program.Process(), &counters, sizeof counters);
  constexpr double kMiB = 1024.0 * 1024.0;
  return Memory{counters.PagefileUsage / kMiB, counters.WorkingSetSize / kMiB};
}

HWND WaitForWindow(const LaunchedProgram& program, const char* path) {
  const HWND window = program.WaitForVisibleWindow(std::chrono::seconds(30));
  if (window == nullptr) {
    std::fprintf(stderr, "%s showed no window\n", path);
    std::exit(1);
  }
  return window;
}

// Past start-up, into the ticks: the first refresh has written its zeros (none of the other
// windows is the watched one).
void WaitForFirstRefresh(HWND window, const char* path) {
  if (!PumpUntil([window] { return SomeEditBoxShows(window, "0"); }, std::chrono::seconds(10))) {
    std::fprintf(stderr, "%s did not refresh\n", path);
    std::exit(1);
  }
}

void PumpUntilElapsed(const Stopwatch& wall, double milliseconds) {
  const double left = milliseconds - wall.Milliseconds();
  if (left > 0) PumpMessages(std::chrono::milliseconds(static_cast<long long>(left)));
}

void PrintMemoryRows(const char* when, Memory program, Memory floor) {
  char what[96];
  std::snprintf(what, sizeof what, "memory: commit charge %s", when);
  PrintSingleRatioRow(what, program.commitMiB, floor.commitMiB, "MB");
  std::snprintf(what, sizeof what, "memory: working set %s", when);
  PrintSingleRatioRow(what, program.workingSetMiB, floor.workingSetMiB, "MB");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: idle_cost PROGRAM FLOOR_PROGRAM [SECONDS]\n");
    return 2;
  }
  const double seconds = argc > 3 ? std::atof(argv[3]) : 60.0;
  const int rounds = std::max(1, static_cast<int>(1000.0 * seconds / kRoundMilliseconds));
  std::vector<HWND> others;
  for (int i = 0; i < kOtherWindows; ++i) {
    others.push_back(CreatePlainWindow("Window " + std::to_string(i) + " - Editor", 10, 10, 300, 200));
  }

  LaunchedProgram program(argv[1]);
  LaunchedProgram floor(argv[2]);
  const HWND programWindow = WaitForWindow(program, argv[1]);
  const HWND floorWindow = WaitForWindow(floor, argv[2]);
  WaitForFirstRefresh(programWindow, argv[1]);
  WaitForFirstRefresh(floorWindow, argv[2]);
  const Memory programAfterStart = MemoryOf(program);
  const Memory floorAfterStart = MemoryOf(floor);

  CpuClock programCpu(program, argv[1]);
  CpuClock floorCpu(floor, argv[2]);
  if (!programCpu.Fine() || !floorCpu.Fine()) {
    std::fprintf(stderr, "idle: the scheduler's CPU times cannot be read; Windows' thread times instead\n");
    programCpu.MakeCoarse();
    floorCpu.MakeCoarse();
  }
  std::vector<double> programShares;
  std::vector<double> floorShares;
  Stopwatch wall;
  double programBefore = programCpu.Milliseconds();
  double floorBefore = floorCpu.Milliseconds();
  for (int round = 1; round <= rounds; ++round) {
    PumpUntilElapsed(wall, round * kRoundMilliseconds);
    const double programNow = programCpu.Milliseconds();
    const double floorNow = floorCpu.Milliseconds();
    programShares.push_back(100.0 * (programNow - programBefore) / kRoundMilliseconds);
    floorShares.push_back(100.0 * (floorNow - floorBefore) / kRoundMilliseconds);
    programBefore = programNow;
    floorBefore = floorNow;
  }
  const double elapsed = wall.Milliseconds();
  const Memory programAfterStretch = MemoryOf(program);
  const Memory floorAfterStretch = MemoryOf(floor);

  const std::optional<DWORD> programExit = program.CloseAndWait(programWindow, std::chrono::seconds(10));
  const std::optional<DWORD> floorExit = floor.CloseAndWait(floorWindow, std::chrono::seconds(10));
  for (HWND window : others) DestroyWindow(window);
  if (programExit != std::optional<DWORD>(0) || floorExit != std::optional<DWORD>(0)) {
    std::fprintf(stderr, "a program did not end cleanly once closed: %s and %s\n", DescribeExit(programExit).c_str(),
                 DescribeExit(floorExit).c_str());
    return 1;
  }
  char what[96];
  std::snprintf(what, sizeof what, "idle: CPU, share of one core, %.0f s, %d windows", elapsed / 1000.0,
                kOtherWindows);
  PrintRatioRow(what, Median(programShares), Median(floorShares), "%", RoundRatios(programShares, floorShares));
  PrintMemoryRows("after start-up", programAfterStart, floorAfterStart);
  std::snprintf(what, sizeof what, "after %.0f s of refreshes", elapsed / 1000.0);
  PrintMemoryRows(what, programAfterStretch, floorAfterStretch);
  return 0;
}
