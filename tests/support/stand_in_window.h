#pragma once

#include <windows.h>

#include <string>
#include <vector>

// A top-level window of this process that does nothing of its own, standing in for another
// program's window; destroyed with the object. Hidden unless asked: the search walks hidden
// windows too, and Wine shows a window far more slowly than it makes one. A shown one is
// waited for until it has painted, so that it is in place. A window that cannot be made or
// does not paint goes to ReportSupportFailure.
class StandInWindow {
 public:
  StandInWindow(const std::string& title, int left, int top, int width, int height, bool visible = false);
  ~StandInWindow();
  StandInWindow(StandInWindow&& other) noexcept;
  StandInWindow(const StandInWindow&) = delete;
  StandInWindow& operator=(const StandInWindow&) = delete;

  HWND handle() const { return handle_; }

 private:
  HWND handle_;
};

// Many hidden stand-ins titled "crowd", each made on top of the z-order: a crowded desktop for
// the search to get through.
std::vector<StandInWindow> StandInCrowd(int count);
void AddStandInCrowd(std::vector<StandInWindow>& windows, int count);
