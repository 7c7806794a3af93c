// The search's text work on one title, ToLowerText then FindOnCharacterBoundary, against a memcpy and a
// memmem over the same bytes. The keyword is never in the title, so every byte is visited.
#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "ratio_row.h"
#include "ui/program_texts.h"
#include "winquery/text_operations.h"
#include "winquery/text_scan.h"

namespace {

constexpr auto& kKeyword = kWatchedTitleKeyword;
const int kTitleLengths[] = {16, 256, 64 * 1024};

// Capitals to lower, two-byte characters to step over, and the keyword's first two
// characters without its third, so that the comparison keeps getting some way in.
std::string TitleWithoutKeyword(std::size_t length) {
  static const std::string kPattern = "Ab \xB4\xE4\xCE\xA2 Zq";  // "Ab 翠微 Zq"
  std::string title;
  while (title.size() < length) title += kPattern;
  title.resize(length);
  return title;
}

void LowerThenFind(benchmark::State& state) {
  const std::string bytes = TitleWithoutKeyword(static_cast<std::size_t>(state.range(0)));
  const Text title = Text::CopyUpToNul(bytes.data(), bytes.size());
  const Text keyword = Text::FromCString(kKeyword);
  for (auto _ : state) {
    const Text lowered = ToLowerText(title);
    benchmark::DoNotOptimize(FindOnCharacterBoundary(lowered.Bytes(), lowered.Length(), keyword.Bytes(), keyword.Length()));
  }
}

void CopyThenMemmem(benchmark::State& state) {
  const std::string title = TitleWithoutKeyword(static_cast<std::size_t>(state.range(0)));
  std::vector<char> copy(title.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), title.data(), title.size());
    benchmark::DoNotOptimize(memmem(copy.data(), copy.size(), kKeyword, sizeof kKeyword - 1));
    benchmark::ClobberMemory();
  }
}

// Google Benchmark's own report of the aggregates goes to stderr; each repetition's time is
// kept, by its place in the interleaved order, for the ratio table.
class RepetitionCollector : public benchmark::ConsoleReporter {
 public:
  RepetitionCollector() { SetOutputStream(&std::cerr); }

  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> aggregates;
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate) {
        aggregates.push_back(run);
        continue;
      }
      std::vector<double>& times = times_[run.run_name.function_name + "/" + run.run_name.args];
      const auto repetition = static_cast<std::size_t>(run.repetition_index);
      if (times.size() <= repetition) times.resize(repetition + 1);
      times[repetition] = run.GetAdjustedRealTime();
    }
    if (!aggregates.empty()) ConsoleReporter::ReportRuns(aggregates);
  }

  // In repetition order, so that the two benchmarks' lists pair up round by round.
  std::vector<double> Times(const std::string& name, int length) const {
    const auto found = times_.find(name + "/" + std::to_string(length));
    return found != times_.end() ? found->second : std::vector<double>();
  }

 private:
  std::map<std::string, std::vector<double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
  // Random interleaving runs the repetitions of all benchmarks shuffled together, one repetition
  // of each per round, so noise hits the program and the floor alike. Arguments given on the
  // command line win.
  std::vector<char*> arguments{argv[0]};
  std::string defaults[] = {"--benchmark_repetitions=31", "--benchmark_enable_random_interleaving=true",
                            "--benchmark_min_time=0.1", "--benchmark_color=false"};
  for (std::string& flag : defaults) arguments.push_back(&flag[0]);
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  for (int length : kTitleLengths) {
    benchmark::RegisterBenchmark("LowerThenFind", LowerThenFind)->Arg(length);
    benchmark::RegisterBenchmark("CopyThenMemmem", CopyThenMemmem)->Arg(length);
  }
  RepetitionCollector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  for (int length : kTitleLengths) {
    const std::string what = "ToLowerText+FindOnCharacterBoundary vs memcpy+memmem: " + std::to_string(length) + " B";
    const std::vector<double> program = collector.Times("LowerThenFind", length);
    const std::vector<double> floor = collector.Times("CopyThenMemmem", length);
    PrintRatioRow(what.c_str(), Median(program), Median(floor), "ns", RoundRatios(program, floor));
  }
  return 0;
}
