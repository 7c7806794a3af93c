#pragma once

#include <windows.h>

#include <string>

// A plain top-level window of this test process, destroyed with the object. Hidden unless
// asked; a shown one is waited for until it has painted, so that it is in place.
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
