// Runs the inspector for a while with its watched window and a crowd of other windows present,
// samples its commit charge and handle count once a second, and fails when either ends above
// its first sample by more than its slack. The watched window moves before every sample, and
// the sample counts only once the inspector's boxes show the new place, so every sample
// follows live refreshes.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "process_handles.h"
#include "tests/support/launched_program.h"
#include "tests/support/message_pump.h"
#include "tests/support/other_windows.h"
#include "tests/support/process_memory.h"
#include "tests/support/stand_in_window.h"
#include "ui/program_texts.h"

namespace {

constexpr auto& kKeyword = kWatchedTitleKeyword;

// Until one of the inspector's boxes shows the value, or the deadline passes.
bool WaitUntilShown(HWND inspector, int value, std::chrono::milliseconds deadline) {
  return PumpUntil([&] { return SomeEditBoxShows(inspector, std::to_string(value)); }, deadline);
}

// The slack each figure may end above its first sample. The first sample follows the first
// refreshes, so the heap has grown to its working size; what the run adds later is growth.
constexpr unsigned long long kCommitChargeSlack = 256 * 1024;
constexpr unsigned long long kHandleSlack = 4;

constexpr int kCrowdSize = 500;
constexpr std::chrono::milliseconds kSampleInterval{1000};

struct Samples {
  const char* what;
  unsigned long long slack;
  unsigned long long first = 0;
  unsigned long long last = 0;
  unsigned long long highest = 0;
  bool empty = true;

  void Add(unsigned long long value) {
    if (empty) first = value;
    empty = false;
    last = value;
    highest = std::max(highest, value);
  }
  bool Grew() const { return last > first + slack; }
  void Print() const {
    std::printf("inspector %s: first %llu, last %llu, highest %llu, last - first %+lld (slack %llu): %s\n", what, first,
                last, highest, static_cast<long long>(last) - static_cast<long long>(first), slack,
                Grew() ? "GREW" : "ok");
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::atoi(argv[2]) < 1) {
    std::fprintf(stderr, "usage: memory_soak INSPECTOR SECONDS (scripts/memory-soak runs it)\n");
    return 2;
  }
  const int seconds = std::atoi(argv[2]);
  const StandInWindow target(std::string("Soak target ") + kKeyword, 100, 300, 200, 150, /*visible=*/true);
  // Hidden windows, each of which every refresh walks past.
  const std::vector<StandInWindow> crowd = StandInCrowd(kCrowdSize);

  LaunchedProgram inspector(argv[1]);
  const HWND inspectorWindow = inspector.WaitForVisibleWindow(std::chrono::seconds(30));
  if (inspectorWindow == nullptr || !WaitUntilShown(inspectorWindow, 100, std::chrono::seconds(5))) {
    std::fprintf(stderr, "the inspector did not start showing its watched window\n");
    return 1;
  }

  Samples commitCharge{"commit charge (bytes)", kCommitChargeSlack};
  Samples handles{"handle count", kHandleSlack};
  int followed = 0;
  for (int sample = 0; sample < seconds; ++sample) {
    const int left = 101 + sample % 50;
    const auto sampleStart = std::chrono::steady_clock::now();
    SetWindowPos(target.handle(), nullptr, left, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    followed += WaitUntilShown(inspectorWindow, left, std::chrono::seconds(1));
    commitCharge.Add(MemoryOf(inspector.Process()).commitChargeBytes);
    const long handleCount = CountProcessHandles(GetProcessId(inspector.Process()));
    if (handleCount < 0) {
      std::fprintf(stderr, "the system does not list the inspector's handles\n");
      return 1;
    }
    handles.Add(static_cast<unsigned long long>(handleCount));
    // Keeps the pace of one sample a second.
    PumpMessages(kSampleInterval -
                 std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sampleStart));
  }
  const std::optional<DWORD> exitCode = inspector.CloseAndWait(inspectorWindow, std::chrono::seconds(10));

  std::printf("memory soak: %d s, one sample a second, %d other top-level windows; the boxes followed %d of %d moves "
              "of the watched window\n",
              seconds, kCrowdSize, followed, seconds);
  commitCharge.Print();
  handles.Print();
  std::printf("inspector after closing: %s\n", DescribeExit(exitCode).c_str());
  return followed == seconds && exitCode == std::optional<DWORD>(0) && !commitCharge.Grew() && !handles.Grew() ? 0 : 1;
}
