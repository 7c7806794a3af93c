// The search's own work on each title it reads, apart from the window manager: blanking the
// buffer and finding the title's end, ruling the title out by the keyword's first byte, or
// lowering it in place and looking for the keyword (each of the two also alone), in
// nanoseconds per title, on the titles of search_cost's windows, none of which holds that
// byte. Built with the inspector's options, so that each build shows what its compiler makes
// of that work.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "quantiles.h"
#include "stopwatch.h"
#include "ui/program_texts.h"
#include "winquery/text_scan.h"
#include "winquery/window_title.h"

namespace {

constexpr auto& kKeyword = kWatchedTitleKeyword;
constexpr int kPasses = 2000;
constexpr int kRounds = 15;

volatile long long sink;  // keeps the results alive

struct Step {
  const char* what;
  void (*work)(const std::string& title, TitleBuffer& buffer);
};

// The window manager's copy of the title, which the floor pays too.
std::size_t Copy(const std::string& title, TitleBuffer& buffer) {
  std::memcpy(buffer.shortTitle, title.c_str(), title.size() + 1);
  return title.size();
}

// What ReadWindowTitle does around the copy.
std::size_t BlankCopyAndMeasure(const std::string& title, TitleBuffer& buffer) {
  const std::size_t capacity = title.size() + 1;
  std::memset(buffer.shortTitle, ' ', capacity);
  buffer.shortTitle[capacity] = '\0';
  Copy(title, buffer);
  return std::strlen(buffer.shortTitle);
}

void CopyOnly(const std::string& title, TitleBuffer& buffer) { sink = static_cast<long long>(Copy(title, buffer)); }

void ReadOnly(const std::string& title, TitleBuffer& buffer) {
  sink = static_cast<long long>(BlankCopyAndMeasure(title, buffer));
}

long long FindKeyword(const TitleBuffer& buffer, std::size_t length) {
  return FindOnCharacterBoundary(buffer.shortTitle, length, kKeyword, sizeof kKeyword - 1);
}

void ReadAndRuleOut(const std::string& title, TitleBuffer& buffer) {
  const std::size_t length = BlankCopyAndMeasure(title, buffer);
  sink = MayHoldLoweredNeedle(buffer.shortTitle, length, kKeyword, sizeof kKeyword - 1);
}

void ReadAndLower(const std::string& title, TitleBuffer& buffer) {
  const std::size_t length = BlankCopyAndMeasure(title, buffer);
  LowerAsciiCapitals(buffer.shortTitle, length);
  sink = buffer.shortTitle[length / 2];
}

void ReadAndFind(const std::string& title, TitleBuffer& buffer) {
  sink = FindKeyword(buffer, BlankCopyAndMeasure(title, buffer));
}

void ReadLowerAndFind(const std::string& title, TitleBuffer& buffer) {
  const std::size_t length = BlankCopyAndMeasure(title, buffer);
  LowerAsciiCapitals(buffer.shortTitle, length);
  sink = FindKeyword(buffer, length);
}

double NanosecondsPerTitle(const Step& step, const std::vector<std::string>& titles) {
  TitleBuffer buffer;
  Stopwatch stopwatch;
  for (int pass = 0; pass < kPasses; ++pass) {
    for (const std::string& title : titles) step.work(title, buffer);
  }
  return 1e6 * stopwatch.Milliseconds() / (static_cast<double>(kPasses) * static_cast<double>(titles.size()));
}

}  // namespace

int main() {
  std::vector<std::string> titles;
  for (int i = 0; i < 1000; ++i) titles.push_back("Window " + std::to_string(i) + " - \xCE\xC4\xB5\xB5 Editor");
  const Step steps[] = {{"copy (the floor pays it too)", CopyOnly}, {"read: blank, copy, measure", ReadOnly},
                        {"read, then rule out", ReadAndRuleOut},    {"read, then lower", ReadAndLower},
                        {"read, then find", ReadAndFind},           {"read, lower and find", ReadLowerAndFind}};
  std::vector<double> samples[sizeof steps / sizeof steps[0]];
  for (int round = 0; round < kRounds; ++round) {
    for (std::size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i)
      samples[i].push_back(NanosecondsPerTitle(steps[i], titles));
  }
  for (std::size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i) {
    std::printf("title work: %-28s %6.1f ns per title (middle half %.1f-%.1f, %d rounds)\n", steps[i].what,
                Median(samples[i]), Quantile(samples[i], 0.25), Quantile(samples[i], 0.75), kRounds);
  }
  return 0;
}
