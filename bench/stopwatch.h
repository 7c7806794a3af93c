#pragma once

#include <chrono>

// Elapsed time on the monotonic clock, which MinGW's run time takes from the performance
// counter and Wine from the host's monotonic clock.
class Stopwatch {
 public:
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
