/*
 * Runs paired measurements and prints them as rows of one table. MeasureSideBySide calls
 * MeasureRound once per round, and each round collects one sample from each side of every
 * measurement. PrintRow turns those samples into the medians of both sides, a ratio drawn from
 * each round's own program-to-floor ratio, and the quartiles of those ratios. It then passes them
 * as text cells to PrintCells, which prints the header only before the process's first row. Notes
 * and failed rows go to standard error through PrintNote, so rows and notes stay apart.
 */
#include "side_by_side.h"

#include <cstdio>
#include <cstdlib>
#include <numeric>
#ifdef _WIN32
#include <malloc.h>
#else
#include <alloca.h>
#endif

namespace {

// Each build's compiler makes its own code of the same sources.
constexpr const char* kBuild =
#ifdef _WIN32
    sizeof(void*) == 4 ? "32-bit" : "64-bit";
#else
    "host";
#endif

constexpr char kRow[] = "| %-6s | %-52s | %12s | %12s | %6s | %9s | %18s |\n";
constexpr char kRowsOnly[] = "BENCHMARK_ROWS_ONLY";

void* volatile stackShift;  // keeps the shift from being left out

// Two rounds in a row, one with each side first, lie at the same depth; 256 rounds reach every
// multiple of 16 within a page.
void MeasureRound(int round, const std::vector<Sides>& measurements, std::vector<SideBySide>& samples) {
  // The pair index times 157, modulo 256, runs through all 256 values before it repeats, because
  // 157 is odd. Round 2 lies 157 × 16 = 2512 bytes deeper and round 4 lies 58 × 16 = 928 bytes
  // deeper. The deepest shift is 4080 bytes, within one page.
  stackShift = alloca(16 * (round / 2 * 157 % 256));
  for (std::size_t i = 0; i < measurements.size(); ++i) {
    // Even rounds take the program's sample first, and odd rounds take the floor's sample first.
    if (round % 2 == 0) samples[i].program.push_back(measurements[i].program());
    samples[i].floor.push_back(measurements[i].floor());
    if (round % 2 != 0) samples[i].program.push_back(measurements[i].program());
  }
}

double TrimmedMean(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  // Drops a tenth at each end: with 201 samples, 20 go from each end and the mean is taken over
  // 161. With fewer than 10 samples, nothing is dropped.
  const std::size_t cut = samples.size() / 10;
  return std::accumulate(samples.begin() + cut, samples.end() - cut, 0.0) / (samples.size() - 2 * cut);
}

std::string Figure(const char* format, double value, const char* unit = "") {
  char figure[32];
  // The unit fills a second %s where the format has one, and it is ignored otherwise. The result
  // is cut to 31 characters.
  std::snprintf(figure, sizeof figure, format, value, unit);
  return figure;
}

void PrintCells(const std::string& what, const std::string& program, const std::string& floor, const std::string& ratio,
                const std::string& middleHalf, const std::string& samples) {
  // Static, so the variable is checked only once and the header is printed at most once per
  // process.
  static bool headerDue = std::getenv(kRowsOnly) == nullptr;
  if (headerDue) {
    char header[256];
    std::snprintf(header, sizeof header, kRow, "build", "measurement (medians; floor = the bare minimum)", "inspector",
                  "floor", "ratio", "mid half", "samples");
    std::string rule = header;
    // Makes a rule line the width of the header by turning every character except the bars and the
    // newline into a dash.
    for (char& c : rule) c = c == '|' || c == '\n' ? c : '-';
    std::printf("%s%s", header, rule.c_str());
    headerDue = false;
  }
  std::printf(kRow, kBuild, what.c_str(), program.c_str(), floor.c_str(), ratio.c_str(), middleHalf.c_str(),
              samples.c_str());
  // Flushes after every row, so each row is written out before the next measurement starts.
  std::fflush(stdout);
}

}  // namespace

std::vector<SideBySide> MeasureSideBySide(int rounds, const std::vector<Sides>& measurements) {
  std::vector<SideBySide> samples(measurements.size());
  for (int round = 0; round < rounds; ++round) MeasureRound(round, measurements, samples);
  return samples;
}

SideBySide MeasureSideBySide(int rounds, const Sides& sides) {
  return MeasureSideBySide(rounds, std::vector<Sides>{sides}).front();
}

int RoundsFrom(const char* argument) {
  char* end = nullptr;
  const long rounds = std::strtol(argument, &end, 10);
  // Returns 0 for text with no number, for trailing characters such as "12x", and for values
  // outside 1 to 1000000.
  return end != argument && *end == '\0' && rounds >= 1 && rounds <= 1000000 ? static_cast<int>(rounds) : 0;
}

double Quantile(std::vector<double> samples, double share) {
  std::sort(samples.begin(), samples.end());
  // Interpolates linearly between neighbours. With 4 samples and share 0.5, the position is 1.5,
  // halfway between the second and third samples. For share 1.0, the clamp keeps the upper index
  // in range.
  const double position = share * static_cast<double>(samples.size() - 1);
  const auto below = static_cast<std::size_t>(position);
  const std::size_t above = std::min(below + 1, samples.size() - 1);
  return samples[below] + (position - static_cast<double>(below)) * (samples[above] - samples[below]);
}

void PrintRow(const std::string& what, const char* unit, const SideBySide& samples, const char* samplesAre,
              RatioOf ratioOf) {
  std::vector<double> ratios;
  // Each ratio pairs the two sides of the same round, so a round in which both sides ran slow
  // still gives a near-normal ratio.
  for (std::size_t i = 0; i < samples.program.size(); ++i) ratios.push_back(samples.program[i] / samples.floor[i]);
  PrintCells(what, Figure("%9.5g %-2s", Quantile(samples.program, 0.5), unit),
             Figure("%9.5g %-2s", Quantile(samples.floor, 0.5), unit),
             Figure("%5.2fx", ratioOf == RatioOf::kMedian ? Quantile(ratios, 0.5) : TrimmedMean(ratios)),
             Figure("%4.2f", Quantile(ratios, 0.25)) + Figure("-%4.2f", Quantile(ratios, 0.75)),
             std::to_string(ratios.size()) + " " + samplesAre);
}

void PrintFailedRow(const std::string& what, const std::string& why) {
  PrintCells(what, "-", "-", "failed", "-", "-");
  PrintNote(what, why);
}

void PrintNote(const std::string& what, const std::string& note) {
  std::fprintf(stderr, "note: %s, %s: %s\n", kBuild, what.c_str(), note.c_str());
}

void NoteDroppedStarts(const std::string& what, int droppedStarts, int tries, const std::string& alsoDone) {
  if (droppedStarts == 0) return;
  PrintNote(what, "Wine dropped " + std::to_string(droppedStarts) + " of " + std::to_string(tries) +
                      " starts before the program ran, each tried again" + (alsoDone.empty() ? "" : "; " + alsoDone));
}
