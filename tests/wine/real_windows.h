#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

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

// Many hidden top-level windows of the test class, made at once on top of the z-order and
// destroyed with the object: a crowded desktop for the walk to get through.
class WindowCrowd {
 public:
  explicit WindowCrowd(int count);
  ~WindowCrowd();
  WindowCrowd(const WindowCrowd&) = delete;
  WindowCrowd& operator=(const WindowCrowd&) = delete;

  int size() const { return static_cast<int>(windows_.size()); }

 private:
  std::vector<HWND> windows_;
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
