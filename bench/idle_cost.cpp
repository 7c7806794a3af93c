// What the inspector costs while it sits beside the window it watches: its CPU time over a
// stretch of refreshes with 100 other top-level windows present (none of them the watched
// one, so every refresh walks them all), as a share of one core. The floor program runs at the
// same time, under the same conditions, with its window-manager calls and nothing else.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ratio_row.h"
#include "stopwatch.h"
#include "tests/support/launched_program.h"
#include "tests/support/message_pump.h"
#include "tests/support/other_windows.h"
#include "tests/support/plain_windows.h"

namespace {

constexpr int kOtherWindows = 100;

// Kernel and user time of the thread so far, in milliseconds. Both programs do all their work
// on their main thread, and Wine reports another process's times only thread by thread.
double CpuMilliseconds(HANDLE thread) {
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: idle_cost PROGRAM FLOOR_PROGRAM [SECONDS]\n");
    return 2;
  }
  const double seconds = argc > 3 ? std::atof(argv[3]) : 60.0;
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

  const double programBefore = CpuMilliseconds(program.MainThread());
  const double floorBefore = CpuMilliseconds(floor.MainThread());
  Stopwatch wall;
  PumpMessages(std::chrono::milliseconds(static_cast<long long>(1000.0 * seconds)));  // the stretch measured
  const double elapsed = wall.Milliseconds();
  std::fprintf(stderr, "idle: CPU ms before/after: program %.1f/%.1f, floor %.1f/%.1f, this process %.1f\n", programBefore,
               CpuMilliseconds(program.MainThread()), floorBefore, CpuMilliseconds(floor.MainThread()),
               CpuMilliseconds(GetCurrentThread()));
  const double programShare = 100.0 * (CpuMilliseconds(program.MainThread()) - programBefore) / elapsed;
  const double floorShare = 100.0 * (CpuMilliseconds(floor.MainThread()) - floorBefore) / elapsed;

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
  PrintRatioRow(what, programShare, floorShare, "%");
  return 0;
}
