/*
 * Holds one report function, which writes to stderr and exits with 1 until SetSupportFailureReport
 * replaces it; ReportSupportFailure calls whichever is current.
 */
#include "tests/support/support_failure.h"

#include <cstdio>
#include <cstdlib>

namespace {

void WriteAndExit(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::exit(1);
}

void (*activeReport)(const std::string& what) = WriteAndExit;

}  // namespace

void ReportSupportFailure(const std::string& what) { activeReport(what); }

void SetSupportFailureReport(void (*report)(const std::string& what)) { activeReport = report; }
