// One refresh's search and measurement under the real window manager, against the bare walk,
// with 10, 100 and 1000 top-level windows and the watched window last in the order or absent.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bare_walk.h"
#include "side_by_side.h"
#include "runtime/core/text.h"
#include "tests/support/code_page.h"
#include "tests/support/stand_in_window.h"
#include "ui/program_texts.h"
#include "winquery/target_window_search.h"
#include "winquery/window_geometry.h"

namespace {

volatile LONG sink;  // keeps the measured results alive

// The refresh's own path: search, then measure whatever was found.
HWND SearchAndMeasure() {
  const HWND found = FindTargetWindow(Text::FromCString(kWatchedTitleKeyword), Text());
  sink = QueryWindowRect(found).left;
  return found;
}

void CompareSideBySide(const std::string& what, int rounds, HWND expected) {
  if (SearchAndMeasure() != expected || WalkAsAnySearchMust(expected) != expected) {
    std::fprintf(stderr, "%s: the search did not end where expected\n", what.c_str());
    std::exit(1);
  }
  const int calls = CallsLasting(20'000.0, SearchAndMeasure);
  PrintRow(
      what, "us",
      MeasureSideBySide(rounds, {[&] { return MicrosecondsPerCall(calls, SearchAndMeasure); },
                                 [&] { return MicrosecondsPerCall(calls, [&] { WalkAsAnySearchMust(expected); }); }}));
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc == 2 ? RoundsFrom(argv[1]) : kDefaultRounds;
  if (argc > 2 || rounds == 0) {
    std::fprintf(stderr, "usage: search_cost [ROUNDS]   (ROUNDS from 1; %d unless given)\n", kDefaultRounds);
    return 2;
  }
  if (!UsesCodePage936()) {
    std::fprintf(stderr, "%s\n", kCodePage936Advice);
    return 1;
  }
  // The watched window stays at the bottom of the order; new windows go on top of it.
  const StandInWindow watchedWindow("Watched", 10, 10, 300, 200);
  const HWND watched = watchedWindow.handle();
  SetWindowPos(watched, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  std::vector<StandInWindow> crowd;
  for (int windows : {10, 100, 1000}) {
    AddStandInCrowd(crowd, windows - 1 - static_cast<int>(crowd.size()));
    if (GetWindow(watched, GW_HWNDNEXT) != nullptr) {
      std::fprintf(stderr, "the watched window is not at the bottom of the order\n");
      return 1;
    }
    int walked = 0;
    for (HWND w = nullptr; (w = FindWindowExA(nullptr, w, nullptr, nullptr)) != nullptr;) ++walked;
    const std::string what =
        "search: " + std::to_string(windows) + " windows (" + std::to_string(walked) + " walked), target ";
    SetWindowTextA(watched, (std::string("Watched ") + kWatchedTitleKeyword).c_str());
    CompareSideBySide(what + "last", rounds, watched);
    SetWindowTextA(watched, "Watched");
    CompareSideBySide(what + "absent", rounds, nullptr);
  }
  return 0;
}
