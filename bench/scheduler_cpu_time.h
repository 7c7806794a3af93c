#pragma once

#include <optional>
#include <string>

// Under Wine every Windows process is a Linux process, and Linux's scheduler keeps the CPU
// time of its main thread to the nanosecond, where Windows' thread times move in 10-ms steps.
// Found through the drive Wine maps to the Unix root, by the command line Wine gives the
// Linux process: the program's Windows path.
class SchedulerCpuTime {
 public:
  // Nothing where no such drive is mapped, or where not exactly one process runs that path.
  static std::optional<SchedulerCpuTime> Find(const std::string& windowsPath);

  // The main thread's CPU time so far; a negative number once it can no longer be read.
  double Milliseconds() const;

 private:
  std::string schedstatPath_;
};
