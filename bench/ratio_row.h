#pragma once

#include <cstdio>
#include <vector>

#include "quantiles.h"

// One row of the benchmark table: what was measured, the program's median, the floor's median,
// the median of the ratios of rounds in which both were measured side by side, the middle half
// of those ratios (from the lower to the upper quartile) and the number of rounds.
inline void PrintRatioRow(const char* what, double program, double floor, const char* unit,
                          const std::vector<double>& roundRatios) {
  std::printf("| %-50s | %9.5g %-2s | %9.5g %-2s | %5.2fx | %4.2f-%4.2f | %6zu |\n", what, program, unit, floor, unit,
              Median(roundRatios), Quantile(roundRatios, 0.25), Quantile(roundRatios, 0.75), roundRatios.size());
  std::fflush(stdout);
}

// Each round's ratio of the program's sample to the floor's, the two lists in round order.
inline std::vector<double> RoundRatios(const std::vector<double>& program, const std::vector<double>& floor) {
  std::vector<double> ratios;
  for (std::size_t round = 0; round < program.size() && round < floor.size(); ++round) {
    ratios.push_back(program[round] / floor[round]);
  }
  return ratios;
}

// A row of one sample each, such as a process's memory at one moment.
inline void PrintSingleRatioRow(const char* what, double program, double floor, const char* unit) {
  std::printf("| %-50s | %9.5g %-2s | %9.5g %-2s | %5.2fx | %9s | %6d |\n", what, program, unit, floor, unit,
              program / floor, "-", 1);
  std::fflush(stdout);
}
