// The search's text work on one title that may hold the keyword, as it does it: the copy into the
// reused buffer, the check for the keyword's first byte, lowering in place and the search on
// character boundaries; against a memcpy and a memmem over the same bytes. The keyword is never
// in the title, so every byte is visited.
//
// The two sides alternate in rounds of about 50 us each, which of them first alternating too:
// a virtual machine's speed moves within a fraction of a second, and only sides timed that
// close together see the same speed. Where the title, the buffer and the stack lie also moves
// both sides' times, so every round places them anew within a page and the ratio is taken
// over all those places, not over the one a run happened to get.
//
// A shared machine also has slow spells in which both sides slow down, and not alike, so a
// ratio over all rounds would follow the share of them that fell in one. The ratio is
// therefore taken over the rounds at full speed, those in which the floor stayed within
// kFullSpeedSlack of its fastest twentieth; how many they were, and the ratio over all
// rounds, go to stderr.
#include <alloca.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "ratio_row.h"
#include "ui/program_texts.h"
#include "winquery/text_scan.h"

namespace {

constexpr auto& kKeyword = kWatchedTitleKeyword;
constexpr std::size_t kKeywordLength = sizeof kKeyword - 1;
constexpr std::size_t kTitleLengths[] = {16, 256, 64 * 1024};
constexpr int kRounds = 20001;
constexpr int kWarmUpRounds = 50;
constexpr double kRoundNanoseconds = 50'000;
constexpr std::size_t kPage = 4096;
// Above the spread that the places alone give the floor's rounds at full speed, below what a
// slow spell adds.
constexpr double kFullSpeedSlack = 1.15;

// Keeps the compiler from dropping work whose result nothing reads.
template <typename T>
void KeepResult(const T& value) {
  asm volatile("" : : "r,m"(value) : "memory");
}

// Capitals to lower, two-byte characters to step over, and the keyword's first two
// characters without its third, so that the comparison keeps getting some way in.
std::string TitleWithoutKeyword(std::size_t length) {
  static const std::string kPattern = "Ab \xB4\xE4\xCE\xA2 Zq";  // "Ab 翠微 Zq"
  std::string title;
  while (title.size() < length) title += kPattern;
  title.resize(length);
  return title;
}

void CopyRuleOutLowerAndFind(const char* title, char* buffer, std::size_t length) {
  std::memcpy(buffer, title, length);
  if (!MayHoldLoweredNeedle(buffer, length, kKeyword, kKeywordLength)) return;
  LowerAsciiCapitals(buffer, length);
  KeepResult(FindOnCharacterBoundary(buffer, length, kKeyword, kKeywordLength));
}

void CopyAndMemmem(const char* title, char* buffer, std::size_t length) {
  std::memcpy(buffer, title, length);
  KeepResult(memmem(buffer, length, kKeyword, kKeywordLength));
}

using Work = void (*)(const char*, char*, std::size_t);

// The title and the buffer, each at some place within a page of its own storage. Moving keeps
// the storage, and with it the places; a copy would point into the original's.
struct Placing {
  explicit Placing(const std::string& bytes)
      : length(bytes.size()), titleStorage(bytes.size() + kPage), bufferStorage(bytes.size() + kPage) {
    title = titleStorage.data();
    buffer = bufferStorage.data();
    std::memcpy(title, bytes.data(), length);
  }
  Placing(Placing&&) = default;
  Placing(const Placing&) = delete;

  void PlaceAt(std::size_t titleOffset, std::size_t bufferOffset) {
    char* placed = titleStorage.data() + titleOffset;
    std::memmove(placed, title, length);
    title = placed;
    buffer = bufferStorage.data() + bufferOffset;
  }

  std::size_t length;
  std::vector<char> titleStorage;
  std::vector<char> bufferStorage;
  char* title = nullptr;
  char* buffer = nullptr;
};

double Nanoseconds(Work work, const Placing& placing, int passes) {
  const auto start = std::chrono::steady_clock::now();
  for (int pass = 0; pass < passes; ++pass) work(placing.title, placing.buffer, placing.length);
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

// How many passes of the program's side fill one round. The fastest of a few tries counts, so
// that a first touch of the pages or a slow moment does not leave a round too short for the
// clock's own cost to vanish in it.
int PassesPerRound(const Placing& placing) {
  int passes = 1;
  for (; passes < (1 << 24); passes *= 2) {
    double fastest = Nanoseconds(CopyRuleOutLowerAndFind, placing, passes);
    for (int retry = 0; retry < 4; ++retry) {
      fastest = std::min(fastest, Nanoseconds(CopyRuleOutLowerAndFind, placing, passes));
    }
    if (fastest >= kRoundNanoseconds) break;
  }
  return passes;
}

struct RoundTimes {
  double program;
  double floor;
};

// Both sides, the stack `stackOffset` bytes deeper than it would be.
RoundTimes TimeRound(const Placing& placing, int passes, bool programFirst, std::size_t stackOffset) {
  KeepResult(alloca(stackOffset));
  RoundTimes times{};
  if (programFirst) times.program = Nanoseconds(CopyRuleOutLowerAndFind, placing, passes);
  times.floor = Nanoseconds(CopyAndMemmem, placing, passes);
  if (!programFirst) times.program = Nanoseconds(CopyRuleOutLowerAndFind, placing, passes);
  return times;
}

// One title length's side-by-side rounds.
struct Row {
  explicit Row(std::size_t length) : placing(TitleWithoutKeyword(length)), passes(PassesPerRound(placing)) {}

  Placing placing;
  int passes;
  std::vector<double> program;
  std::vector<double> floor;
};

void PrintAtFullSpeed(const Row& row) {
  const double fullSpeedFloor = kFullSpeedSlack * Quantile(row.floor, 0.05);
  std::vector<double> program;
  std::vector<double> floor;
  for (std::size_t round = 0; round < row.floor.size(); ++round) {
    if (row.floor[round] > fullSpeedFloor) continue;
    program.push_back(row.program[round]);
    floor.push_back(row.floor[round]);
  }
  const std::string what = "title's text work vs memcpy+memmem: " + std::to_string(row.placing.length) + " B";
  PrintRatioRow(what.c_str(), Median(program), Median(floor), "ns", RoundRatios(program, floor));
  const std::vector<double> allRatios = RoundRatios(row.program, row.floor);
  std::fprintf(stderr, "%s: %zu of %zu rounds at full speed; over all rounds %.2fx (middle half %.2f-%.2f)\n",
               what.c_str(), floor.size(), row.floor.size(), Median(allRatios), Quantile(allRatios, 0.25),
               Quantile(allRatios, 0.75));
}

}  // namespace

int main() {
  std::vector<Row> rows(std::begin(kTitleLengths), std::end(kTitleLengths));
  std::minstd_rand places(20261212);  // the same places in every run
  std::uniform_int_distribution<std::size_t> withinPage(0, kPage - 1);
  // The lengths take turns round by round, so that a slow spell falls on every row alike.
  for (int round = -kWarmUpRounds; round < kRounds; ++round) {
    for (Row& row : rows) {
      row.placing.PlaceAt(withinPage(places), withinPage(places));
      const std::size_t stackOffset = withinPage(places) & ~std::size_t{15};
      const RoundTimes times = TimeRound(row.placing, row.passes, round % 2 == 0, stackOffset);
      if (round < 0) continue;
      row.program.push_back(times.program / row.passes);
      row.floor.push_back(times.floor / row.passes);
    }
  }
  for (const Row& row : rows) PrintAtFullSpeed(row);
  return 0;
}
