/*
 * Finds the one process whose command line begins with a given Windows path and reads that
 * process's CPU time from its schedstat file. Find walks the numbered folders under the proc
 * folder reached through drive Z and keeps the path of the matching process's schedstat file.
 * Milliseconds then reads the first number in that file, in nanoseconds, each time it is called.
 * Find also tries one read before returning, so it returns only a clock that could be read at
 * least once.
 */
#include "scheduler_cpu_time.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr char kProcFolder[] = "Z:\\proc\\";

// The whole of a small file that reports no size, as the files of /proc do.
std::string ReadSmallFile(const std::string& path) {
  std::string content;
  // A file that cannot be opened gives an empty string, which no command line check accepts as a
  // match.
  if (FILE* file = std::fopen(path.c_str(), "rb")) {
    char chunk[512];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) content.append(chunk, got);
    std::fclose(file);
  }
  return content;
}

// Wine writes the path, then pads the rest of the original arguments' room with spaces.
bool RunsPath(const std::string& commandLine, const std::string& windowsPath) {
  // The path must be followed by the end, a NUL or a space: "C:\a.exe" matches "C:\a.exe   " but
  // not "C:\a.exe2".
  return commandLine.compare(0, windowsPath.size(), windowsPath) == 0 &&
         (commandLine.size() == windowsPath.size() || commandLine[windowsPath.size()] == '\0' ||
          commandLine[windowsPath.size()] == ' ');
}

}  // namespace

std::optional<SchedulerCpuTime> SchedulerCpuTime::Find(const std::string& windowsPath) {
  SchedulerCpuTime clock;
  int found = 0;
  WIN32_FIND_DATAA entry;
  const HANDLE search = FindFirstFileA((std::string(kProcFolder) + "*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return std::nullopt;
  do {
    const char* name = entry.cFileName;
    // Keeps only names made wholly of digits, so "." and ".." and any other entries are skipped.
    if (*name == '\0' || name[std::strspn(name, "0123456789")] != '\0') continue;  // not a process
    const std::string folder = std::string(kProcFolder) + name + "\\";
    if (!RunsPath(ReadSmallFile(folder + "cmdline"), windowsPath)) continue;
    // Each match overwrites the path, and every match is counted, so two matching processes make
    // Find return nothing.
    clock.schedstatPath_ = folder + "schedstat";
    ++found;
  } while (FindNextFileA(search, &entry));
  FindClose(search);
  if (found != 1 || clock.Milliseconds() < 0) return std::nullopt;
  return clock;
}

double SchedulerCpuTime::Milliseconds() const {
  unsigned long long nanoseconds = 0;
  // Only the first field is read; a file that is missing or does not start with a number gives -1.
  if (std::sscanf(ReadSmallFile(schedstatPath_).c_str(), "%llu", &nanoseconds) != 1) return -1.0;
  // For example, 2500000 ns becomes 2.5 ms.
  return static_cast<double>(nanoseconds) / 1e6;
}
