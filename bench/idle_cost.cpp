// What the inspector costs while it sits beside the window it watches, with 100 other top-level
// windows present (none of them the watched one, so every refresh walks them all): its CPU time
// as a share of one core, and its memory after start-up and after a stretch of refreshes. The
// floor program runs at the same time, under the same conditions, with its window-manager calls
// and nothing else. Each round of the CPU time starts both programs afresh: how the two
// programs' timers fall against each other stays the same for as long as they run and weighs
// on the ratio, so fresh starts let it vary from round to round and the median even it out.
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
#include "tests/support/stand_in_window.h"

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

// One program of the pair, started and past its first refresh.
struct Side {
  explicit Side(const char* path) : path(path) {}
  const char* path;
  std::optional<LaunchedProgram> launched;
  HWND window = nullptr;
};

// The inspector and its floor, both running and refreshing until Close, which exits the
// benchmark unless both end cleanly.
class Pair {
 public:
  Pair(const char* programPath, const char* floorPath, bool floorFirst) : program_(programPath), floor_(floorPath) {
    Side& first = floorFirst ? floor_ : program_;
    Side& second = floorFirst ? program_ : floor_;
    first.launched.emplace(first.path);
    second.launched.emplace(second.path);
    for (Side* side : {&program_, &floor_}) {
      side->window = WaitForWindow(*side->launched, side->path);
      WaitForFirstRefresh(side->window, side->path);
    }
  }

  const Side& Program() const { return program_; }
  const Side& Floor() const { return floor_; }

  void Close() {
    const std::optional<DWORD> programExit = program_.launched->CloseAndWait(program_.window, std::chrono::seconds(10));
    const std::optional<DWORD> floorExit = floor_.launched->CloseAndWait(floor_.window, std::chrono::seconds(10));
    if (programExit != std::optional<DWORD>(0) || floorExit != std::optional<DWORD>(0)) {
      std::fprintf(stderr, "a program did not end cleanly once closed: %s and %s\n", DescribeExit(programExit).c_str(),
                   DescribeExit(floorExit).c_str());
      std::exit(1);
    }
  }

 private:
  Side program_;
  Side floor_;
};

// The user works in another window while the inspector watches it: neither program is the
// active one, whose focused box would blink its caret, and whichever showed last would be.
StandInWindow ActivateUsersWindow() {
  StandInWindow window("The user's window", 400, 400, 300, 200, true);
  SetForegroundWindow(window.handle());
  if (!PumpUntil([&window] { return GetForegroundWindow() == window.handle(); }, std::chrono::seconds(10))) {
    std::fprintf(stderr, "the user's window did not become the active one\n");
    std::exit(1);
  }
  return window;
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
  const std::vector<StandInWindow> others =
      StandInCrowd(kOtherWindows, [](int i) { return "Window " + std::to_string(i) + " - Editor"; });

  std::vector<double> programShares;
  std::vector<double> floorShares;
  for (int round = 0; round < rounds; ++round) {
    Pair pair(argv[1], argv[2], round % 2 != 0);
    const StandInWindow usersWindow = ActivateUsersWindow();
    CpuClock programCpu(*pair.Program().launched, argv[1]);
    CpuClock floorCpu(*pair.Floor().launched, argv[2]);
    if (!programCpu.Fine() || !floorCpu.Fine()) {
      if (round == 0)
        std::fprintf(stderr, "idle: the scheduler's CPU times cannot be read; Windows' thread times instead\n");
      programCpu.MakeCoarse();
      floorCpu.MakeCoarse();
    }
    const double programBefore = programCpu.Milliseconds();
    const double floorBefore = floorCpu.Milliseconds();
    Stopwatch wall;
    PumpUntilElapsed(wall, kRoundMilliseconds);
    programShares.push_back(100.0 * (programCpu.Milliseconds() - programBefore) / wall.Milliseconds());
    floorShares.push_back(100.0 * (floorCpu.Milliseconds() - floorBefore) / wall.Milliseconds());
    pair.Close();
  }
  char what[96];
  std::snprintf(what, sizeof what, "idle: CPU share of a core, %d x %.0f s, %d windows", rounds,
                kRoundMilliseconds / 1000.0, kOtherWindows);
  PrintRatioRow(what, Median(programShares), Median(floorShares), "%", RoundRatios(programShares, floorShares));

  // The memory of one pair over the whole stretch.
  Pair pair(argv[1], argv[2], false);
  const Memory programAfterStart = MemoryOf(*pair.Program().launched);
  const Memory floorAfterStart = MemoryOf(*pair.Floor().launched);
  Stopwatch wall;
  PumpUntilElapsed(wall, 1000.0 * seconds);
  const Memory programAfterStretch = MemoryOf(*pair.Program().launched);
  const Memory floorAfterStretch = MemoryOf(*pair.Floor().launched);
  pair.Close();
  PrintMemoryRows("after start-up", programAfterStart, floorAfterStart);
  std::snprintf(what, sizeof what, "after %.0f s of refreshes", wall.Milliseconds() / 1000.0);
  PrintMemoryRows(what, programAfterStretch, floorAfterStretch);
  return 0;
}
