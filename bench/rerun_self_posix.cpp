/*
 * Runs this executable again through /proc/self/exe with one argument. A pipe captures its
 * standard output, and it inherits the environment and standard error; the call then waits for it
 * to end.
 */
#include <errno.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "rerun_self.h"

extern char** environ;

namespace {

std::string ReadToEnd(int pipe) {
  std::string output;
  char chunk[512];
  ssize_t got = 0;
  while ((got = read(pipe, chunk, sizeof chunk)) > 0) output.append(chunk, static_cast<std::size_t>(got));
  return output;
}

}  // namespace

SelfRun RerunSelf(const std::string& argument) {
  SelfRun run;
  int ends[2];
  if (pipe(ends) != 0) {
    run.startError = static_cast<unsigned long>(errno);
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // In the child, the write end becomes standard output and both original ends are closed, so only
  // that copy stays open.
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, ends[0]);
  posix_spawn_file_actions_addclose(&actions, ends[1]);
  char self[] = "/proc/self/exe";
  std::string given = argument;
  char* arguments[] = {self, &given[0], nullptr};
  pid_t pid = 0;
  const int spawnError = posix_spawn(&pid, self, &actions, nullptr, arguments, environ);
  run.started = spawnError == 0;
  run.startError = static_cast<unsigned long>(spawnError);
  posix_spawn_file_actions_destroy(&actions);
  // Without closing the parent's write end, the read below would never see end of file.
  close(ends[1]);
  if (run.started) {
    run.output = ReadToEnd(ends[0]);
    int status = 0;
    pid_t waited = 0;
    // Retries a wait cut short by a signal; on any other failure, exitCode stays -1.
    while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {}
    if (waited == pid) run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  close(ends[0]);
  return run;
}
