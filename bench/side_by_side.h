#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "stopwatch.h"

// Enough rounds that two consecutive runs agree on every ratio.
constexpr int kDefaultRounds = 201;

// A count of rounds given as an argument: a whole number from 1 up, else 0.
int RoundsFrom(const char* argument);

// Each side's samples, one per round, in round order.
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
// a change of the machine's speed between rounds hits both alike, and the measurements in turn,
// so that it hits them all alike. Each round runs deeper in the stack, by another multiple of
// 16 bytes within a page: where the stack lies moves both sides' times.
std::vector<SideBySide> MeasureSideBySide(int rounds, const std::vector<Sides>& measurements);
SideBySide MeasureSideBySide(int rounds, const Sides& sides);

// The value below which that share of the samples lies, between the two nearest samples.
double Quantile(std::vector<double> samples, double share);

// How a row's ratio is drawn from its samples' own ratios. The mean without their highest and
// lowest tenth: a few samples that a hiccup of the machine slowed do not move it, and unlike a
// median it does not jump between the two heaps that the order of the sides can make of the
// ratios of rounds. The median, where the samples are few and whole spells may lie among them.
enum class RatioOf { kTrimmedMean, kMedian };

// A row of the table, after its header if it is the program's first and BENCHMARK_ROWS_ONLY is
// not set (scripts/benchmark sets it for all but its first program): both sides' medians, the
// ratio, the middle half of the samples' own ratios (lower to upper quartile) and the number of
// samples, which are rounds unless named otherwise.
void PrintRow(const std::string& what, const char* unit, const SideBySide& samples, const char* samplesAre = "rounds",
              RatioOf ratioOf = RatioOf::kTrimmedMean);
// A row that could not be measured, and why in a note.
void PrintFailedRow(const std::string& what, const std::string& why);
// What a reader needs to know of a row beside its figures, on standard error, where
// scripts/benchmark finds it by its start, "note: ", and prints it after the table.
void PrintNote(const std::string& what, const std::string& note);
// The note of a row for which Wine dropped some of its programs' starts, each tried again
// (tests/support/program_start.h): how many of all the tries, and what else was done about
// them. None where it dropped none.
void NoteDroppedStarts(const std::string& what, int droppedStarts, int tries, const std::string& alsoDone = "");

template <typename Work>
double MicrosecondsPerCall(int calls, Work work) {
  Stopwatch stopwatch;
  for (int call = 0; call < calls; ++call) work();
  return 1000.0 * stopwatch.Milliseconds() / calls;
}

// How many calls last about that long, so that the clock's own cost vanishes in them. The
// fastest of three tries counts, as a first touch of memory or a slow moment would stop short;
// the count is worked out from a batch at least that long, so that runs choose nearly the same.
template <typename Work>
int CallsLasting(double microseconds, Work work) {
  int calls = 1;
  const auto fastest = [&] {
    return std::min(
        {MicrosecondsPerCall(calls, work), MicrosecondsPerCall(calls, work), MicrosecondsPerCall(calls, work)});
  };
  double perCall;
  while (calls * (perCall = fastest()) < microseconds) calls *= 2;
  return std::max(1, static_cast<int>(microseconds / perCall + 0.5));
}
