// Start-up to first paint of two programs, both started in every round, which of them first
// alternating: the time from asking the system to start the program until its window is
// visible and it and every control in it have been painted. Both programs are observed the
// same way, from outside, by this process.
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

namespace {

constexpr std::chrono::seconds kGiveUp{30};
// The other program's painting sends this one nothing, so only looking often enough catches it.
constexpr Pumping kLookEveryMillisecond{DispatchPendingMessages, std::chrono::milliseconds(1)};

struct StartUp {
  double milliseconds;
  bool sawUnpainted;  // the window was caught visible before its paint, so the paint was seen
};

// Exits the benchmark if the program does not start, paint or close cleanly.
StartUp TimeToFirstPaint(const char* path) {
  Stopwatch stopwatch;
  LaunchedProgram program(path);
  if (!program.Started()) {
    std::fprintf(stderr, "cannot start %s: error %lu\n", path, static_cast<unsigned long>(program.StartError()));
    std::exit(1);
  }
  StartUp result{0.0, false};
  HWND window = nullptr;
  const bool painted = PumpUntil(
      [&] {
        window = program.VisibleWindow();
        if (window == nullptr) return false;
        if (IsPainted(window)) return true;
        result.sawUnpainted = true;
        return false;
      },
      kGiveUp, kLookEveryMillisecond);
  result.milliseconds = stopwatch.Milliseconds();
  if (!painted) {
    std::fprintf(stderr, "%s showed no painted window in time\n", path);
    std::exit(1);
  }
  const std::optional<DWORD> exitCode = program.CloseAndWait(window, std::chrono::seconds(10));
  if (exitCode != std::optional<DWORD>(0)) {
    std::fprintf(stderr, "%s: %s after its window was closed\n", path, DescribeExit(exitCode).c_str());
    std::exit(1);
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_timer PROGRAM FLOOR_PROGRAM [RUNS [FLOOR_NAME]]\n");
    return 2;
  }
  const int runs = argc > 3 ? std::atoi(argv[3]) : 201;
  TimeToFirstPaint(argv[1]);  // the first start of each loads what later starts find cached
  TimeToFirstPaint(argv[2]);
  std::vector<double> program;
  std::vector<double> floor;
  int paintsSeen = 0;
  for (int run = 0; run < runs; ++run) {
    const bool programFirst = run % 2 == 0;
    const StartUp first = TimeToFirstPaint(argv[programFirst ? 1 : 2]);
    const StartUp second = TimeToFirstPaint(argv[programFirst ? 2 : 1]);
    (programFirst ? program : floor).push_back(first.milliseconds);
    (programFirst ? floor : program).push_back(second.milliseconds);
    paintsSeen += first.sawUnpainted + second.sawUnpainted;
  }
  const std::string what = argc > 4 ? std::string("start-up to first paint vs ") + argv[4] : "start-up to first paint";
  PrintRatioRow(what.c_str(), Median(program), Median(floor), "ms", RoundRatios(program, floor));
  std::fprintf(stderr, "start-up: the window was caught unpainted before its paint in %d of %d starts\n", paintsSeen,
               2 * runs);
  return 0;
}
