#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

// Helpers for tests against the real window manager under Wine.

// A plain top-level window of a test class, destroyed with the object. Hidden unless asked:
// the walk sees hidden windows too, and Wine shows a window far more slowly than it makes one.
class TestWindow {
 public:
  TestWindow(const std::string& title, int left, int top, int width, int height, bool visible = false);
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND handle() const { return handle_; }

 private:
  HWND handle_;
};

// Translates and dispatches everything already queued for this thread.
void DispatchPendingMessages();

// Handles this thread's messages with `processPending` until the condition holds or the
// deadline passes, waking as soon as new input comes; returns the condition. Wine settles
// window state asynchronously, so tests wait this way rather than for a fixed time.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline,
               void (*processPending)() = DispatchPendingMessages);

// Dispatches this thread's messages for a while.
void PumpMessages(std::chrono::milliseconds duration);
