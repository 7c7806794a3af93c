// The search's own work on the titles it reads, apart from the window manager: FindTargetWindow
// itself, its window-manager functions bound to a stand-in that copies a title out of memory
// when asked; against a walk of that stand-in that copies each title out and looks for the
// keyword with the C++ library's search. The keyword is in no title, so both read every title
// to its end. Built for the host and for Windows: each build's compiler makes its own code of the
// search.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/platform_function.h"
#include "side_by_side.h"
#include "ui/program_texts.h"
#include "winquery/target_window_search.h"

namespace {

// Short enough that both sides of a round see the same speed of this machine.
constexpr double kBatchMicroseconds = 50.0;
constexpr int kRounds = 20001;
// This machine has spells in which the search's loops slow down far more than the floor's
// library code. A round counts as one at full speed when neither side took more than this
// above its fastest twentieth of rounds.
constexpr double kFullSpeedSlack = 1.05;

// The stand-in desktop's titles from the top; a window's handle is its place, counted from 1.
const std::vector<std::string>* desktop = nullptr;

const std::string& TitleOf(HWND window) { return (*desktop)[reinterpret_cast<std::uintptr_t>(window) - 1]; }

HWND WINAPI StandInFindWindowExA(HWND, HWND after, LPCSTR, LPCSTR) {
  const std::uintptr_t next = reinterpret_cast<std::uintptr_t>(after) + 1;
  return next <= desktop->size() ? reinterpret_cast<HWND>(next) : nullptr;
}

int WINAPI StandInGetWindowTextLengthA(HWND window) { return static_cast<int>(TitleOf(window).size()); }

// As the window manager does: the title cut to the capacity, then a NUL.
int WINAPI StandInGetWindowTextA(HWND window, LPSTR buffer, int capacity) {
  const std::string& title = TitleOf(window);
  const std::size_t length = std::min(title.size(), static_cast<std::size_t>(capacity) - 1);
  std::memcpy(buffer, title.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

// The floor calls the stand-in as the search does, through addresses it cannot see into.
auto findWindowEx = StandInFindWindowExA;
auto getWindowTextLength = StandInGetWindowTextLengthA;
auto getWindowText = StandInGetWindowTextA;

FARPROC LookUpStandIn(HMODULE, const char* name) {
  const auto exported = [](auto function) { return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(function)); };
  if (std::strcmp(name, "FindWindowExA") == 0) return exported(findWindowEx);
  if (std::strcmp(name, "GetWindowTextLengthA") == 0) return exported(getWindowTextLength);
  return std::strcmp(name, "GetWindowTextA") == 0 ? exported(getWindowText) : nullptr;
}

const LibraryLoader kStandInLoader = {[](const char*) { return reinterpret_cast<HMODULE>(&desktop); }, LookUpStandIn,
                                      [](HMODULE) {}};

// Every title copied into a buffer on the stack, as the bare walk reads it, and searched there.
HWND CopyAndFind() {
  char title[256];
  HWND window = nullptr;
  while ((window = findWindowEx(nullptr, window, nullptr, nullptr)) != nullptr) {
    const int length = getWindowText(window, title, std::min(getWindowTextLength(window) + 1, 256));
    if (std::string_view(title, length).find(kWatchedTitleKeyword) != std::string_view::npos) break;
  }
  return window;
}

// 100 windows' titles, "Window 0 - ", the part given, then " Editor" until each is at least
// `length` bytes long, where it is cut: no title is longer than the floor's buffer.
std::vector<std::string> Titles(const std::string& part, std::size_t length = 0) {
  std::vector<std::string> titles;
  for (int i = 0; i < 100; ++i) {
    std::string title = "Window " + std::to_string(i) + " - " + part + " Editor";
    while (title.size() < length) title += " Editor";
    titles.push_back(length > 0 ? title.substr(0, length) : title);
  }
  return titles;
}

// One row: a desktop and both sides' work on all its titles.
struct Row {
  Row(const char* what, std::vector<std::string> titles) : what(what), titles(std::move(titles)) {
    desktop = &this->titles;
    if (Search() != nullptr || CopyAndFind() != nullptr) {
      std::fprintf(stderr, "%s: a title holds the keyword\n", what);
      std::exit(1);
    }
    programCalls = CallsLasting(kBatchMicroseconds, [this] { Search(); });
    floorCalls = CallsLasting(kBatchMicroseconds, CopyAndFind);
  }
  HWND Search() const { return FindTargetWindow(keyword, Text()); }

  // Each side in nanoseconds per title.
  Sides Measured() {
    const auto onThisDesktop = [this](int calls, auto work) {
      desktop = &titles;
      return 1000.0 * MicrosecondsPerCall(calls, work) / titles.size();
    };
    return {[=] { return onThisDesktop(programCalls, [this] { Search(); }); },
            [=] { return onThisDesktop(floorCalls, CopyAndFind); }};
  }

  const char* what;
  std::vector<std::string> titles;
  Text keyword = Text::FromCString(kWatchedTitleKeyword);
  int programCalls = 1;
  int floorCalls = 1;
};

SideBySide AtFullSpeed(const SideBySide& all) {
  const double program = kFullSpeedSlack * Quantile(all.program, 0.05);
  const double floor = kFullSpeedSlack * Quantile(all.floor, 0.05);
  SideBySide kept;
  for (std::size_t round = 0; round < all.program.size(); ++round) {
    if (all.program[round] > program || all.floor[round] > floor) continue;
    kept.program.push_back(all.program[round]);
    kept.floor.push_back(all.floor[round]);
  }
  return kept;
}

}  // namespace

int main() {
  UseLibraryLoader(kStandInLoader);
  // 文档 lacks the keyword's first byte, 翠湖 has it.
  const std::string without = "\xCE\xC4\xB5\xB5";
  const std::string with = "\xB4\xE4\xBA\xFE";
  std::deque<Row> rows;
  rows.emplace_back("title work: 100 usual titles, ruled out", Titles(without));
  // The longest titles that the search reads into its reused buffer.
  rows.emplace_back("title work: 100 x 255 B, lowered and searched", Titles(with, 255));
  std::vector<Sides> measurements;
  for (Row& row : rows) measurements.push_back(row.Measured());
  const std::vector<SideBySide> samples = MeasureSideBySide(kRounds, measurements);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SideBySide kept = AtFullSpeed(samples[i]);
    std::fprintf(stderr, "%s: %zu of %d rounds at full speed\n", rows[i].what, kept.program.size(), kRounds);
    if (kept.program.empty()) return 1;  // no round to compare: both sides were never fast at once
    PrintRow(rows[i].what, "ns", kept);
  }
  return 0;
}
