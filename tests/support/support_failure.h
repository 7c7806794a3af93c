#pragma once

#include <string>

// What the support code cannot do for its caller, such as a stand-in window that cannot be
// made or input the system does not take, comes here rather than back as a result that a
// caller might not read. Unless told otherwise it is written to stderr and the program ends:
// a benchmark without its windows would measure something else. The tests' main makes it a
// failure of the running test instead.
void ReportSupportFailure(const std::string& what);
void SetSupportFailureReport(void (*report)(const std::string& what));
