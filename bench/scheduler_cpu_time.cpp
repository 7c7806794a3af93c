#include "scheduler_cpu_time.h"

#include <windows.h>

#include <cctype>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr char kProcFolder[] = "Z:\\proc\\";

// The whole of a small file that reports no size, as the files of /proc do.
std::string ReadSmallFile(const std::string& path) {
  std::string content;
  if (FILE* file = std::fopen(path.c_str(), "rb")) {
    char chunk[512];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) content.append(chunk, got);
    std::fclose(file);
  }
  return content;
}

bool IsNumber(const char* name) {
  if (*name == '\0') return false;
  for (; *name != '\0'; ++name) {
    if (!std::isdigit(static_cast<unsigned char>(*name))) return false;
  }
  return true;
}

// Wine writes the path, then pads the rest of the original arguments' room with spaces.
bool RunsPath(const std::string& commandLine, const std::string& windowsPath) {
  if (commandLine.compare(0, windowsPath.size(), windowsPath) != 0) return false;
  return commandLine.size() == windowsPath.size() || commandLine[windowsPath.size()] == '\0' ||
         commandLine[windowsPath.size()] == ' ';
}

std::vector<std::string> ProcessesRunning(const std::string& windowsPath) {
  std::vector<std::string> found;
  WIN32_FIND_DATAA entry;
  const HANDLE search = FindFirstFileA((std::string(kProcFolder) + "*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return found;
  do {
    if (!IsNumber(entry.cFileName)) continue;
    const std::string folder = std::string(kProcFolder) + entry.cFileName + "\\";
    if (RunsPath(ReadSmallFile(folder + "cmdline"), windowsPath)) found.push_back(folder);
  } while (FindNextFileA(search, &entry));
  FindClose(search);
  return found;
}

}  // namespace

std::optional<SchedulerCpuTime> SchedulerCpuTime::Find(const std::string& windowsPath) {
  const std::vector<std::string> processes = ProcessesRunning(windowsPath);
  if (processes.size() != 1) return std::nullopt;
  SchedulerCpuTime clock(processes.front() + "schedstat");
  if (clock.Milliseconds() < 0) return std::nullopt;
  return clock;
}

double SchedulerCpuTime::Milliseconds() const {
  unsigned long long nanoseconds = 0;
  if (std::sscanf(ReadSmallFile(schedstatPath_).c_str(), "%llu", &nanoseconds) != 1) return -1.0;
  return static_cast<double>(nanoseconds) / 1e6;
}
