#pragma once

#include <string>

// A run of this very program, started again with one argument: a measurement in a process of
// its own, where its code, stack and heap land anew.
struct SelfRun {
  bool started = false;
  unsigned long startError = 0;  // unless started: the system's error code
  int droppedStarts = 0;         // starts that Wine dropped, each tried again (tests/support/program_start.h)
  int exitCode = -1;             // once started: its exit code, or 128 + the signal that ended it
  std::string output;            // its standard output; its standard error goes where this program's goes
};

// Starts it and waits for it to end. The argument is one word: no spaces, no quotes.
SelfRun RerunSelf(const std::string& argument);
