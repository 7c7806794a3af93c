// The search's own work on the titles it reads, apart from the window manager: FindTargetWindow
// itself, its window-manager functions bound to a stand-in that copies a title out of memory
// when asked; against a walk of that stand-in that copies each title out and looks for the
// keyword with the C++ library's search. The keyword is in no title, so both read every title
// to its end. Built for the host and for Windows: each build's compiler makes its own code of the
// search.
//
// Where a process's code, stack and heap land moves the two sides' speeds differently, and so
// does a spell of a busy machine; neither moves from round to round within a process. So each row
// is measured in processes of their own, each giving both sides' times at full speed, and the row
// stands on the processes that ran at full speed.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/core/platform_function.h"
#include "rerun_self.h"
#include "side_by_side.h"
#include "ui/program_texts.h"
#include "winquery/target_window_search.h"

namespace {

// Short enough that both sides of a round see the same speed of this machine.
constexpr double kBatchMicroseconds = 50.0;
constexpr int kRoundsInAProcess = 2001;
// Each side's time at full speed in a process: the fastest twentieth of its rounds, as spells in
// which the search's loops slow down far more than the floor's library code come and go.
constexpr double kFullSpeedShare = 0.05;
// A busy machine also has spells of seconds to minutes, longer than a process, in which one side
// slows down more than the other, either one. A row stands on the processes that ran at full
// speed, each side no more than this above its fastest tenth of the row's processes; where fewer
// did, on that many of those nearest to it.
constexpr int kProcessesARow = 61;
constexpr double kFullSpeedSlack = 1.03;
constexpr std::size_t kFewestKept = 7;
constexpr char kProcessArgument[] = "--process=";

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

// The rows, each a desktop of 100 titles.
struct RowDesktop {
  const char* what;
  std::vector<std::string> (*titles)();
};
// 文档 lacks the keyword's first byte, 翠湖 has it; 255 bytes are the longest titles that the
// search reads into its reused buffer.
const RowDesktop kRows[] = {
    {"title work: 100 usual titles, ruled out", [] { return Titles("\xCE\xC4\xB5\xB5"); }},
    {"title work: 100 x 255 B, lowered and searched", [] { return Titles("\xB4\xE4\xBA\xFE", 255); }},
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

// One row's desktop and both sides' work on all its titles.
class Row {
 public:
  explicit Row(const RowDesktop& row) : titles_(row.titles()) {
    desktop = &titles_;
    if (Search() != nullptr || CopyAndFind() != nullptr) {
      std::fprintf(stderr, "%s: a title holds the keyword\n", row.what);
      std::exit(1);
    }
    programCalls_ = CallsLasting(kBatchMicroseconds, [this] { Search(); });
    floorCalls_ = CallsLasting(kBatchMicroseconds, CopyAndFind);
  }

  // Each side in nanoseconds per title.
  Sides Measured() const {
    const double titles = static_cast<double>(titles_.size());
    return {[=] { return 1000.0 * MicrosecondsPerCall(programCalls_, [this] { Search(); }) / titles; },
            [=] { return 1000.0 * MicrosecondsPerCall(floorCalls_, CopyAndFind) / titles; }};
  }

 private:
  HWND Search() const { return FindTargetWindow(keyword_, Text()); }

  std::vector<std::string> titles_;
  Text keyword_ = Text::FromCString(kWatchedTitleKeyword);
  int programCalls_ = 1;
  int floorCalls_ = 1;
};

// One process's measurement of a row: each side's time at full speed, in nanoseconds a title.
int MeasureInThisProcess(int row) {
  if (row < 0 || row >= kRowCount) {
    std::fprintf(stderr, "title_work: no row %d\n", row);
    return 2;
  }
  UseLibraryLoader(kStandInLoader);
  const Row measured(kRows[row]);
  const SideBySide rounds = MeasureSideBySide(kRoundsInAProcess, measured.Measured());
  std::printf("%.9g %.9g\n", Quantile(rounds.program, kFullSpeedShare), Quantile(rounds.floor, kFullSpeedShare));
  return 0;
}

// The processes at full speed (kFullSpeedSlack), at least kFewestKept of them.
SideBySide AtFullSpeed(const SideBySide& processes) {
  const double fastProgram = Quantile(processes.program, 0.1);
  const double fastFloor = Quantile(processes.floor, 0.1);
  // How far the slower side of each process lies above that side's fastest tenth.
  std::vector<std::pair<double, std::size_t>> distances;
  for (std::size_t i = 0; i < processes.program.size(); ++i) {
    distances.emplace_back(std::max(processes.program[i] / fastProgram, processes.floor[i] / fastFloor), i);
  }
  std::sort(distances.begin(), distances.end());
  SideBySide kept;
  for (const auto& [distance, i] : distances) {
    if (distance > kFullSpeedSlack && kept.program.size() >= kFewestKept) break;
    kept.program.push_back(processes.program[i]);
    kept.floor.push_back(processes.floor[i]);
  }
  return kept;
}

// Every row in processes of its own, the rows taking turns, so that a spell of the machine falls
// on them alike. A row whose process fails is measured no further and is shown as failed.
int MeasureEveryRow() {
  SideBySide processes[kRowCount];
  std::string failures[kRowCount];
  int startTries[kRowCount] = {};
  int droppedStarts[kRowCount] = {};
  for (int process = 1; process <= kProcessesARow; ++process) {
    for (int row = 0; row < kRowCount; ++row) {
      if (!failures[row].empty()) continue;
      const SelfRun run = RerunSelf(kProcessArgument + std::to_string(row));
      startTries[row] += 1 + run.droppedStarts;
      droppedStarts[row] += run.droppedStarts;
      const std::string which = "process " + std::to_string(process) + " of " + std::to_string(kProcessesARow);
      double program = 0;
      double floor = 0;
      if (!run.started) {
        failures[row] = which + " did not start: error " + std::to_string(run.startError);
      } else if (run.exitCode != 0) {
        char exitCode[16];  // a crash under Windows ends with a status such as 0xC0000005
        std::snprintf(exitCode, sizeof exitCode, "0x%08X", static_cast<unsigned>(run.exitCode));
        failures[row] = which + " ended with exit code " + (run.exitCode < 0 ? exitCode : std::to_string(run.exitCode));
      } else if (std::sscanf(run.output.c_str(), "%lf %lf", &program, &floor) != 2 || !(program > 0 && floor > 0)) {
        failures[row] = which + " printed no times";
      } else {
        processes[row].program.push_back(program);
        processes[row].floor.push_back(floor);
        std::fprintf(stderr, "%s, %s: inspector %.4g ns, floor %.4g ns\n", kRows[row].what, which.c_str(), program,
                     floor);
      }
    }
  }
  int failed = 0;
  for (int row = 0; row < kRowCount; ++row) {
    NoteDroppedStarts(kRows[row].what, droppedStarts[row], startTries[row]);
    if (failures[row].empty()) {
      PrintRow(kRows[row].what, "ns", AtFullSpeed(processes[row]),
               ("of " + std::to_string(kProcessesARow) + " processes").c_str(), RatioOf::kMedian);
    } else {
      PrintFailedRow(kRows[row].what, failures[row]);
      ++failed;
    }
  }
  if (failed == 0) return 0;
  std::fprintf(stderr, "title_work: %d of %d rows failed; their notes say why\n", failed, kRowCount);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) return MeasureEveryRow();
  if (argc == 2 && std::strncmp(argv[1], kProcessArgument, sizeof kProcessArgument - 1) == 0) {
    return MeasureInThisProcess(std::atoi(argv[1] + sizeof kProcessArgument - 1));
  }
  std::fprintf(stderr, "usage: title_work (takes no arguments; it runs itself with %sROW once a process)\n",
               kProcessArgument);
  return 2;
}
