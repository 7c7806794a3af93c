// What the inspector costs while it sits beside the window it watches, with 100 other top-level
// windows present (none of them the watched one, so every refresh walks them all): its CPU time
// as a share of one core and its memory, beside the floor program running at the same time
// under the same conditions. Each round starts both afresh: how the two programs' timers fall
// against each other stays the same for as long as they run.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "scheduler_cpu_time.h"
#include "side_by_side.h"
#include "tests/support/launched_program.h"
#include "tests/support/message_pump.h"
#include "tests/support/other_windows.h"
#include "tests/support/process_memory.h"
#include "tests/support/stand_in_window.h"
#include "tests/support/user_input.h"

namespace {

constexpr int kOtherWindows = 100;
// Ten ticks of both programs' 300-ms timers: every round holds as many ticks of each, whatever
// their phase.
constexpr int kRoundSeconds = 3;
constexpr std::chrono::milliseconds kTimerGap{100};
constexpr double kMiB = 1024.0 * 1024.0;
constexpr int kDefaultSeconds = 180;

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "idle: %s\n", why.c_str());
  std::exit(1);
}

// One program of the pair, measured on its main thread, where it does all its work.
class Running {
 public:
  explicit Running(const char* path) : path_(path), launched_(path) {
    if (!launched_.Started()) Fail("cannot start " + path_ + ": error " + std::to_string(launched_.StartError()));
  }

  int DroppedStarts() const { return launched_.DroppedStarts(); }

  // Its first refresh writes zeros: none of the other windows is the watched one.
  void WaitUntilRefreshing() {
    window_ = launched_.WaitForVisibleWindow(std::chrono::seconds(30));
    if (window_ == nullptr || !PumpUntil([this] { return SomeEditBoxShows(window_, "0"); }, std::chrono::seconds(10))) {
      Fail(path_ + " showed no refreshing window");
    }
    cpu_ = SchedulerCpuTime::Find(launched_.WindowsPath());
    if (!cpu_) {
      Fail("Linux's scheduler does not show the CPU time of " + path_ +
           " (/proc/PID/schedstat through Wine's Z: drive); Windows' own thread times move in 10-ms steps, too "
           "coarse for a refresh");
    }
  }

  double CpuMilliseconds() const {
    const double milliseconds = cpu_->Milliseconds();
    if (milliseconds < 0) Fail(path_ + " stopped while measured");
    return milliseconds;
  }

  ProcessMemory Memory() const { return MemoryOf(launched_.Process()); }

  void Close() {
    const std::optional<DWORD> exitCode = launched_.CloseAndWait(window_, std::chrono::seconds(10));
    if (exitCode != std::optional<DWORD>(0)) Fail(path_ + ": " + DescribeExit(exitCode) + " once closed");
  }

 private:
  std::string path_;
  LaunchedProgram launched_;
  HWND window_ = nullptr;
  std::optional<SchedulerCpuTime> cpu_;
};

// The user works in another window while the inspector watches it: neither program is the
// active one, whose focused box would blink its caret, and whichever showed last would be.
StandInWindow ActivateUsersWindow() {
  StandInWindow window("The user's window", 400, 400, 300, 200, true);
  if (!BringToFront(window.handle(), std::chrono::seconds(10))) Fail("the user's window did not become the active one");
  return window;
}

// From the environment, which Wine passes on, so that one list of runs serves a short run too.
int SecondsToMeasure() {
  const char* seconds = std::getenv("IDLE_SECONDS");
  return seconds != nullptr && *seconds != '\0' ? std::atoi(seconds) : kDefaultSeconds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: [IDLE_SECONDS=%d] idle_cost PROGRAM FLOOR_PROGRAM\n", kDefaultSeconds);
    return 2;
  }
  const int rounds = std::max(1, SecondsToMeasure() / kRoundSeconds);
  const std::vector<StandInWindow> others = StandInCrowd(kOtherWindows);
  SideBySide cpuShare;
  SideBySide commitCharge;
  SideBySide workingSet;
  int droppedStarts = 0;
  for (int round = 0; round < rounds; ++round) {
    // One after the other, so that their timers do not tick together: the one ticking just after
    // the other would find what both use already in the caches.
    std::optional<Running> first;
    std::optional<Running> second;
    first.emplace(argv[round % 2 == 0 ? 1 : 2]);
    first->WaitUntilRefreshing();
    PumpMessages(kTimerGap);
    second.emplace(argv[round % 2 == 0 ? 2 : 1]);
    second->WaitUntilRefreshing();
    droppedStarts += first->DroppedStarts() + second->DroppedStarts();
    Running& program = round % 2 == 0 ? *first : *second;
    Running& floor = round % 2 == 0 ? *second : *first;
    const StandInWindow usersWindow = ActivateUsersWindow();
    const double programBefore = program.CpuMilliseconds();
    const double floorBefore = floor.CpuMilliseconds();
    Stopwatch wall;
    PumpMessages(std::chrono::seconds(kRoundSeconds));
    cpuShare.program.push_back(100.0 * (program.CpuMilliseconds() - programBefore) / wall.Milliseconds());
    cpuShare.floor.push_back(100.0 * (floor.CpuMilliseconds() - floorBefore) / wall.Milliseconds());
    const ProcessMemory programMemory = program.Memory();
    const ProcessMemory floorMemory = floor.Memory();
    commitCharge.program.push_back(programMemory.commitChargeBytes / kMiB);
    commitCharge.floor.push_back(floorMemory.commitChargeBytes / kMiB);
    workingSet.program.push_back(programMemory.workingSetBytes / kMiB);
    workingSet.floor.push_back(floorMemory.workingSetBytes / kMiB);
    program.Close();
    floor.Close();
  }
  const std::string stretch = std::to_string(kRoundSeconds) + " s";
  const std::string idleRow =
      "idle: CPU share of a core over " + stretch + ", " + std::to_string(kOtherWindows) + " windows";
  PrintRow(idleRow, "%", cpuShare);
  NoteDroppedStarts(idleRow, droppedStarts, 2 * rounds + droppedStarts);
  PrintRow("memory: commit charge after " + stretch + " of refreshes", "MB", commitCharge);
  PrintRow("memory: working set after " + stretch + " of refreshes", "MB", workingSet);
  return 0;
}
