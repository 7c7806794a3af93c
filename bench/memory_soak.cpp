// Runs the inspector for a while with its watched window and a crowd of other windows present,
// samples its commit charge and handle count once a second, and fails when either ends above
// its first sample by more than its slack. The watched window moves before every sample, and
// the sample counts only once the inspector's boxes show the new place, so every sample
// follows live refreshes.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "launched_program.h"
#include "message_pump.h"
#include "plain_window_class.h"
#include "process_handles.h"
#include "stopwatch.h"
#include "ui/program_texts.h"

namespace {

constexpr auto& kKeyword = kWatchedTitleKeyword;
constexpr char kTargetClass[] = "MemorySoakTarget";

struct BoxSearch {
  std::string wanted;
  bool shown;
};

BOOL CALLBACK MatchBoxText(HWND child, LPARAM parameter) {
  auto& search = *reinterpret_cast<BoxSearch*>(parameter);
  char className[16] = {};
  GetClassNameA(child, className, sizeof className);
  if (lstrcmpiA(className, "Edit") != 0) return TRUE;
  char text[32] = {};
  DWORD_PTR ignored;
  SendMessageTimeoutA(child, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 1000, &ignored);
  search.shown = search.wanted == text;
  return search.shown ? FALSE : TRUE;
}

bool SomeBoxShows(HWND window, int value) {
  BoxSearch search{std::to_string(value), false};
  EnumChildWindows(window, MatchBoxText, reinterpret_cast<LPARAM>(&search));
  return search.shown;
}

// Pumps until one of the inspector's boxes shows the value, or the time is up.
bool WaitUntilShown(HWND inspector, int value, DWORD milliseconds) {
  Stopwatch stopwatch;
  while (!SomeBoxShows(inspector, value)) {
    if (stopwatch.Milliseconds() > milliseconds) return false;
    PumpFor(20);
  }
  return true;
}

// The slack each figure may end above its first sample. The first sample follows the first
// refreshes, so the heap has grown to its working size; what the run adds later is growth.
constexpr unsigned long long kCommitChargeSlack = 256 * 1024;
constexpr unsigned long long kHandleSlack = 4;

constexpr int kCrowdSize = 500;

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
    std::printf("inspector %s: first %llu, last %llu, highest %llu, last - first %+lld (slack %llu): %s\n", what,
                first, last, highest, static_cast<long long>(last) - static_cast<long long>(first), slack, Grew() ? "GREW" : "ok");
  }
};

// Hidden top-level windows of other kinds, each of which every refresh walks past.
void MakeCrowd(const char* className) {
  for (int i = 0; i < kCrowdSize; ++i) {
    CreateWindowExA(0, className, "crowd", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                    GetModuleHandleA(nullptr), nullptr);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: memory_soak INSPECTOR [SECONDS]\n");
    return 2;
  }
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 70;
  RegisterPlainWindowClass(kTargetClass);
  const std::string title = std::string("Soak target ") + kKeyword;
  const HWND target = CreateWindowExA(0, kTargetClass, title.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 300,
                                      200, 150, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  MakeCrowd(kTargetClass);

  LaunchedProgram inspector(argv[1]);
  const HWND inspectorWindow = inspector.WaitForVisibleWindow(30000);
  if (inspectorWindow == nullptr || !WaitUntilShown(inspectorWindow, 100, 5000)) {
    std::fprintf(stderr, "the inspector did not start showing its watched window\n");
    return 1;
  }

  // The commit charge is what Windows reports as both PagefileUsage and PrivateUsage; Wine
  // fills in only the first.
  Samples commitCharge{"commit charge (bytes)", kCommitChargeSlack};
  Samples handles{"handle count", kHandleSlack};
  int followed = 0;
  for (int sample = 0; sample < seconds; ++sample) {
    const int left = 101 + sample % 50;
    Stopwatch stopwatch;
    SetWindowPos(target, nullptr, left, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    followed += WaitUntilShown(inspectorWindow, left, 1000);
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(inspector.Process(), &counters, sizeof counters);
    commitCharge.Add(counters.PagefileUsage);
    const long handleCount = CountProcessHandles(GetProcessId(inspector.Process()));
    if (handleCount < 0) {
      std::fprintf(stderr, "the system does not list the inspector's handles\n");
      return 1;
    }
    handles.Add(static_cast<unsigned long long>(handleCount));
    PumpFor(1000.0 - stopwatch.Milliseconds());
  }
  const DWORD exitCode = inspector.CloseAndWait(inspectorWindow, 10000);
  DestroyWindow(target);

  std::printf("memory soak: %d s, one sample a second, %d other top-level windows; the boxes followed %d of %d moves "
              "of the watched window\n",
              seconds, kCrowdSize, followed, seconds);
  commitCharge.Print();
  handles.Print();
  std::printf("inspector exit code after closing: %lu\n", static_cast<unsigned long>(exitCode));
  return followed == seconds && exitCode == 0 && !commitCharge.Grew() && !handles.Grew() ? 0 : 1;
}
