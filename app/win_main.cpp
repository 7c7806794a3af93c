/*
 * Runs the inspector, releases bound libraries once it ends, and returns its exit code.
 */
#include <windows.h>

#include "app/run_inspector.h"
#include "runtime/core/platform_function.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const int exitCode = RunInspector();
  ReleaseBoundLibraries();
  return exitCode;
}
