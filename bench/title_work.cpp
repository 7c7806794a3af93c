// The search's own work on the titles it reads, apart from the window manager: FindTargetWindow
// itself, its window-manager functions bound to a stand-in that keeps the titles in memory and
// copies one out when asked; against a walk of the same stand-in that copies each title out and
// looks for the keyword with the C++ library's search. The keyword is in no title, so every
// title is read to its end. Built natively and for Windows, so that each build's compiler is
// measured on the product's own sources.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/core/platform_function.h"
#include "side_by_side.h"
#include "ui/program_texts.h"
#include "winquery/target_window_search.h"

namespace {

// Short enough that both sides of a round see the same speed of this machine.
constexpr double kBatchMicroseconds = 50.0;
constexpr int kRounds = 20001;
// This machine has spells, from a tenth of a second to minutes, in which the search's loops run
// up to twice as slowly and the floor's library code much less so. A round counts as one at
// full speed when neither side took more than this above its fastest twentieth of rounds.
constexpr double kFullSpeedSlack = 1.05;

// The stand-in desktop from the top; a window's handle is its place, counted from 1.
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
  const std::size_t length = title.size() < static_cast<std::size_t>(capacity) ? title.size() : capacity - 1;
  std::memcpy(buffer, title.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

template <typename Function>
FARPROC Export(Function function) {
  return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(function));
}

FARPROC LookUpStandIn(HMODULE, const char* name) {
  if (std::strcmp(name, "FindWindowExA") == 0) return Export(&StandInFindWindowExA);
  if (std::strcmp(name, "GetWindowTextLengthA") == 0) return Export(&StandInGetWindowTextLengthA);
  if (std::strcmp(name, "GetWindowTextA") == 0) return Export(&StandInGetWindowTextA);
  return nullptr;
}

const LibraryLoader kStandInLoader = {[](const char*) { return reinterpret_cast<HMODULE>(&desktop); }, LookUpStandIn,
                                      [](HMODULE) {}};

// The floor calls the stand-in as the search does, through addresses it cannot see into.
decltype(&StandInFindWindowExA) findWindowEx = StandInFindWindowExA;
decltype(&StandInGetWindowTextLengthA) getWindowTextLength = StandInGetWindowTextLengthA;
decltype(&StandInGetWindowTextA) getWindowText = StandInGetWindowTextA;

// Every title copied whole into one buffer, as any search must have it, and searched there.
HWND CopyAndFind(std::vector<char>& buffer) {
  const std::string_view keyword = kWatchedTitleKeyword;
  HWND window = nullptr;
  while ((window = findWindowEx(nullptr, window, nullptr, nullptr)) != nullptr) {
    const int length = getWindowText(window, buffer.data(), getWindowTextLength(window) + 1);
    if (std::string_view(buffer.data(), length).find(keyword) != std::string_view::npos) break;
  }
  return window;
}

// 100 windows' titles: "Window 0 - ", the part given, " Editor".
std::vector<std::string> UsualTitles(const std::string& part) {
  std::vector<std::string> titles;
  for (int i = 0; i < 100; ++i) titles.push_back("Window " + std::to_string(i) + " - " + part + " Editor");
  return titles;
}

// The titles, " Editor" added again and again until each is `length` bytes long.
std::vector<std::string> Lengthened(std::vector<std::string> titles, std::size_t length) {
  for (std::string& title : titles) {
    while (title.size() < length) title += " Editor";
    title.resize(length);
  }
  return titles;
}

// One row: a desktop of titles and both sides' work on all of them.
class TitleWork {
 public:
  TitleWork(std::string what, std::vector<std::string> titles) : what_(std::move(what)), titles_(std::move(titles)) {
    std::size_t longest = 0;
    for (const std::string& title : titles_) longest = std::max(longest, title.size());
    buffer_.resize(longest + 1);
    desktop = &titles_;
    if (Search() != nullptr || CopyAndFind(buffer_) != nullptr) {
      std::fprintf(stderr, "%s: a title holds the keyword\n", what_.c_str());
      std::exit(1);
    }
    calls_ = CallsLasting(kBatchMicroseconds, [this] { Search(); });
  }

  const std::string& What() const { return what_; }

  Sides InNanosecondsPerTitle() {
    const double perTitle = 1000.0 / titles_.size();
    return {[this, perTitle] {
              desktop = &titles_;
              return perTitle * MicrosecondsPerCall(calls_, [this] { Search(); });
            },
            [this, perTitle] {
              desktop = &titles_;
              return perTitle * MicrosecondsPerCall(calls_, [this] { CopyAndFind(buffer_); });
            }};
  }

 private:
  HWND Search() const { return FindTargetWindow(keyword_, Text()); }

  std::string what_;
  std::vector<std::string> titles_;
  std::vector<char> buffer_;
  Text keyword_ = Text::FromCString(kWatchedTitleKeyword);
  int calls_ = 1;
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
  std::deque<TitleWork> rows;
  rows.emplace_back("title work: 100 usual titles, ruled out", UsualTitles(without));
  rows.emplace_back("title work: 100 usual titles, lowered and searched", UsualTitles(with));
  // The longest titles that are read into the search's reused buffer.
  rows.emplace_back("title work: 100 x 255 B, lowered and searched", Lengthened(UsualTitles(with), 255));
  std::vector<Sides> measurements;
  for (TitleWork& row : rows) measurements.push_back(row.InNanosecondsPerTitle());
  const std::vector<SideBySide> samples = MeasureSideBySide(kRounds, measurements);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SideBySide kept = AtFullSpeed(samples[i]);
    PrintRow(rows[i].What(), "ns", kept);
    std::fprintf(stderr, "%s: %zu of %d rounds at full speed\n", rows[i].What().c_str(), kept.program.size(), kRounds);
  }
  return 0;
}
