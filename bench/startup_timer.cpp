// Start-up to first paint of two programs, both started in every round: the time from asking
// the system to start the program until its window is visible and it and every control in it
// have been painted. Both programs are observed the same way, from outside, by this process.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "side_by_side.h"
#include "tests/support/launched_program.h"
#include "tests/support/message_pump.h"
#include "tests/support/other_windows.h"

namespace {

constexpr std::chrono::seconds kGiveUp{30};
// The other program's painting sends this one nothing, so only looking often enough catches it.
constexpr Pumping kLookEveryMillisecond{DispatchPendingMessages, std::chrono::milliseconds(1)};

// Starts whose window was caught visible before its paint, so that the paint itself was seen.
int paintsSeen = 0;
// Every try to start a program, and those of them that Wine dropped.
int startTries = 0;
int droppedStarts = 0;

// One start, from asking for it until its first paint, or nothing when Wine dropped a start
// first, whose try the time would hold. Exits the benchmark if the program does not start, paint
// or close cleanly.
std::optional<double> TimeOneStart(const char* path) {
  Stopwatch stopwatch;
  LaunchedProgram program(path);
  startTries += 1 + program.DroppedStarts();
  droppedStarts += program.DroppedStarts();
  if (!program.Started()) {
    std::fprintf(stderr, "cannot start %s: error %lu\n", path, static_cast<unsigned long>(program.StartError()));
    std::exit(1);
  }
  bool sawUnpainted = false;
  HWND window = nullptr;
  const bool painted = PumpUntil(
      [&] {
        window = program.VisibleWindow();
        if (window == nullptr) return false;
        if (IsPainted(window)) return true;
        sawUnpainted = true;
        return false;
      },
      kGiveUp, kLookEveryMillisecond);
  const double milliseconds = stopwatch.Milliseconds();
  if (!painted) {
    std::fprintf(stderr, "%s showed no painted window in time\n", path);
    std::exit(1);
  }
  const std::optional<DWORD> exitCode = program.CloseAndWait(window, std::chrono::seconds(10));
  if (exitCode != std::optional<DWORD>(0)) {
    std::fprintf(stderr, "%s: %s after its window was closed\n", path, DescribeExit(exitCode).c_str());
    std::exit(1);
  }
  if (program.DroppedStarts() > 0) return std::nullopt;
  paintsSeen += sawUnpainted;
  return milliseconds;
}

// A start is not timed across a try that Wine dropped: it is timed again.
double MillisecondsToFirstPaint(const char* path) {
  std::optional<double> milliseconds;
  while (!(milliseconds = TimeOneStart(path))) {}
  return *milliseconds;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc == 5 ? RoundsFrom(argv[4]) : kDefaultRounds;
  if (argc < 4 || argc > 5 || rounds == 0) {
    std::fprintf(stderr,
                 "usage: startup_timer PROGRAM FLOOR_PROGRAM FLOOR_NAME [ROUNDS]   (FLOOR_NAME ends the row's label; "
                 "ROUNDS from 1, %d unless given)\n",
                 kDefaultRounds);
    return 2;
  }
  MillisecondsToFirstPaint(argv[1]);  // the first start of each loads what later starts find cached
  MillisecondsToFirstPaint(argv[2]);
  paintsSeen = 0;
  const SideBySide samples = MeasureSideBySide(
      rounds, {[&] { return MillisecondsToFirstPaint(argv[1]); }, [&] { return MillisecondsToFirstPaint(argv[2]); }});
  const std::string what = std::string("start-up to first paint vs ") + argv[3];
  PrintRow(what, "ms", samples);
  PrintNote(what, "the window was caught unpainted before its paint in " + std::to_string(paintsSeen) + " of " +
                      std::to_string(2 * rounds) + " starts");
  NoteDroppedStarts(what, droppedStarts, startTries, "each such start was timed again");
  return 0;
}
