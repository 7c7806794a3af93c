#include "tests/support/stand_in_window.h"

#include "tests/support/message_pump.h"
#include "tests/support/other_windows.h"
#include "tests/support/support_failure.h"

namespace {

constexpr char kStandInClass[] = "StandInWindow";
constexpr std::chrono::seconds kShowDeadline{5};

void RegisterClassOnce() {
  static const bool registered = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kStandInClass;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    return RegisterClassA(&windowClass) != 0;
  }();
  (void)registered;
}

}  // namespace

StandInWindow::StandInWindow(const std::string& title, int left, int top, int width, int height, bool visible) {
  RegisterClassOnce();
  handle_ = CreateWindowExA(0, kStandInClass, title.c_str(), WS_OVERLAPPEDWINDOW | (visible ? WS_VISIBLE : 0), left,
                            top, width, height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  // On failure handle_ stays null, so the destructor does nothing; the error is read before
  // another call can change it.
  if (handle_ == nullptr) {
    const DWORD error = GetLastError();
    ReportSupportFailure("cannot create the window \"" + title + "\": error " + std::to_string(error));
    return;
  }
  // A hidden window is complete once made; a shown one once it has painted.
  if (visible && !PumpUntil([this] { return IsPainted(handle_); }, kShowDeadline)) {
    ReportSupportFailure("the window \"" + title + "\" did not paint");
  }
}

// The moved-from object holds null and so destroys nothing when it goes.
StandInWindow::StandInWindow(StandInWindow&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }

StandInWindow::~StandInWindow() {
  if (handle_ == nullptr) return;
  // IsWindow skips a window that was already destroyed by other means.
  if (IsWindow(handle_)) DestroyWindow(handle_);
  // What the destruction queued here, such as activation moving on, is handled before the
  // caller goes on.
  DispatchPendingMessages();
}

void AddStandInCrowd(std::vector<StandInWindow>& windows, int count) {
  windows.reserve(windows.size() + static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) windows.emplace_back("crowd", 0, 0, 100, 100);
}

std::vector<StandInWindow> StandInCrowd(int count) {
  std::vector<StandInWindow> crowd;
  AddStandInCrowd(crowd, count);
  return crowd;
}
