#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Top-level windows that do nothing of their own: stand-ins for other programs' windows.
// Hidden unless asked: the search walks hidden windows too, and Wine shows a window far more
// slowly than it makes one.
HWND CreatePlainWindow(const std::string& title, int left, int top, int width, int height, bool visible = false);

// Many hidden plain windows, made at once on top of the z-order and destroyed with the object:
// a crowded desktop for the search to get through.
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
