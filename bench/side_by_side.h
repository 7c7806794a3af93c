#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "stopwatch.h"

// What every benchmark shares: rounds that measure the inspector and its floor side by side,
// and the table row that reports them.

// Enough rounds that two consecutive runs agree on every ratio.
constexpr int kDefaultRounds = 201;

// One sample of each side per round, in round order.
struct SideBySide {
  std::vector<double> program;
  std::vector<double> floor;
};

// The two sides of one measurement, each returning its sample of one round.
struct Sides {
  std::function<double()> program;
  std::function<double()> floor;
};

// Each round measures both sides of every measurement, which side first alternating, so that
// a change of the machine's speed between rounds hits both alike; the measurements take turns
// within each round, so that it hits them all alike. Each round runs deeper in the stack than
// the one before, by another multiple of 16 bytes within a page, since where the stack lies
// moves both sides' times by more than a ratio's change between runs.
std::vector<SideBySide> MeasureSideBySide(int rounds, const std::vector<Sides>& measurements);
SideBySide MeasureSideBySide(int rounds, const Sides& sides);

// The value below which the given share of the samples lies, interpolated between the two
// nearest samples.
double Quantile(std::vector<double> samples, double share);

// The row of one measurement: both sides' medians, the median of the rounds' own ratios, the
// middle half of those ratios (lower to upper quartile) and the number of rounds. The first
// row a program prints comes after the table's header.
void PrintRow(const std::string& what, const char* unit, const SideBySide& samples);

// Microseconds per call of the work, over `calls` calls.
template <typename Work>
double MicrosecondsPerCall(int calls, Work work) {
  Stopwatch stopwatch;
  for (int call = 0; call < calls; ++call) work();
  return 1000.0 * stopwatch.Milliseconds() / calls;
}

// How many calls of the work last at least that long, so that the clock's own cost vanishes in
// them. The fastest of a few tries counts: a first touch of the memory or a slow moment would
// leave a batch too short.
template <typename Work>
int CallsLasting(double microseconds, Work work) {
  int calls = 1;
  for (; calls < (1 << 24); calls *= 2) {
    double fastest = MicrosecondsPerCall(calls, work);
    for (int retry = 0; retry < 4; ++retry) fastest = std::min(fastest, MicrosecondsPerCall(calls, work));
    if (fastest * calls >= microseconds) break;
  }
  return calls;
}
