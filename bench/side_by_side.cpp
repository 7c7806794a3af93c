#include "side_by_side.h"

#include <cstdio>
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
    "native";
#endif

constexpr int kColumns = 7;
constexpr int kWidths[kColumns] = {6, 52, 12, 12, 6, 9, 6};

void* volatile stackShift;  // keeps the shift from being left out

// Two rounds in a row, one with each side first, lie at the same depth; 256 rounds reach every
// multiple of 16 within a page.
void MeasureRound(int round, const std::vector<Sides>& measurements, std::vector<SideBySide>& samples) {
  stackShift = alloca(16 * (round / 2 * 157 % 256));
  for (std::size_t i = 0; i < measurements.size(); ++i) {
    if (round % 2 == 0) samples[i].program.push_back(measurements[i].program());
    samples[i].floor.push_back(measurements[i].floor());
    if (round % 2 != 0) samples[i].program.push_back(measurements[i].program());
  }
}

// Words to the left, figures to the right.
void PrintCells(const std::vector<std::string>& cells) {
  for (int column = 0; column < kColumns; ++column) {
    std::printf(column < 2 ? "| %-*s " : "| %*s ", kWidths[column], cells[column].c_str());
  }
  std::printf("|\n");
}

std::string Figure(const char* format, double value, const char* unit = "") {
  char figure[32];
  std::snprintf(figure, sizeof figure, format, value, unit);
  return figure;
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

double Quantile(std::vector<double> samples, double share) {
  std::sort(samples.begin(), samples.end());
  const double position = share * static_cast<double>(samples.size() - 1);
  const auto below = static_cast<std::size_t>(position);
  const std::size_t above = std::min(below + 1, samples.size() - 1);
  return samples[below] + (position - static_cast<double>(below)) * (samples[above] - samples[below]);
}

void PrintRow(const std::string& what, const char* unit, const SideBySide& samples) {
  static bool headerPrinted = false;
  if (!headerPrinted) {
    PrintCells({"build", "measurement (medians; floor = the bare minimum)", "inspector", "floor", "ratio", "mid half",
                "rounds"});
    std::vector<std::string> rules;
    for (int width : kWidths) rules.emplace_back(width, '-');
    PrintCells(rules);
    headerPrinted = true;
  }
  std::vector<double> ratios;
  for (std::size_t i = 0; i < samples.program.size(); ++i) ratios.push_back(samples.program[i] / samples.floor[i]);
  PrintCells({kBuild, what, Figure("%9.5g %-2s", Quantile(samples.program, 0.5), unit),
              Figure("%9.5g %-2s", Quantile(samples.floor, 0.5), unit), Figure("%5.2fx", Quantile(ratios, 0.5)),
              Figure("%4.2f", Quantile(ratios, 0.25)) + Figure("-%4.2f", Quantile(ratios, 0.75)),
              std::to_string(ratios.size())});
  std::fflush(stdout);
}
