#include "real_windows.h"

#include <gtest/gtest.h>

#include "tests/support/message_pump.h"
#include "tests/support/other_windows.h"
#include "tests/support/plain_windows.h"

namespace {

constexpr std::chrono::seconds kShowDeadline{5};

}  // namespace

TestWindow::TestWindow(const std::string& title, int left, int top, int width, int height, bool visible)
    : handle_(CreatePlainWindow(title, left, top, width, height, visible)) {
  EXPECT_NE(handle_, nullptr) << "cannot create the window \"" << title << "\": error " << GetLastError();
  // A hidden window is complete once made; a shown one once it has painted.
  if (visible) {
    EXPECT_TRUE(PumpUntil([this] { return IsPainted(handle_); }, kShowDeadline)) << "the window did not paint";
  }
}

TestWindow::~TestWindow() {
  if (IsWindow(handle_)) DestroyWindow(handle_);
  // What the destruction queued here, such as activation moving on, is handled before the
  // test goes on.
  DispatchPendingMessages();
}
