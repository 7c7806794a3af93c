#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The value below which the given share of the samples lies, interpolated between the two
// nearest samples. The middle half of a run's samples is what one slow sample on a busy
// machine does not move.
inline double Quantile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0.0;
  std::sort(samples.begin(), samples.end());
  const double position = share * static_cast<double>(samples.size() - 1);
  const auto below = static_cast<std::size_t>(position);
  const std::size_t above = std::min(below + 1, samples.size() - 1);
  const double weight = position - static_cast<double>(below);
  return samples[below] + weight * (samples[above] - samples[below]);
}

inline double Median(const std::vector<double>& samples) { return Quantile(samples, 0.5); }
