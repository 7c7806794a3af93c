/*
 * Loads the real main form with handlers that only record what they saw, then brings its window to
 * the foreground before each test. Tests read the global handlerLog, which SetUp resets, to see
 * what those handlers recorded. ProcessUntil and ProcessFor pump messages through the form
 * runtime's ProcessPendingMessages, so the form handles its own keys while a test waits. TearDown
 * destroys the window if it still exists, then clears any quit message so the next test's loop is
 * not ended early.
 */
#include "main_window_fixture.h"

#include "runtime/window/form_loader.h"
#include "runtime/window/message_loop.h"
#include "tests/support/message_pump.h"

HandlerLog handlerLog;

namespace {

void LogCreated() {
  const FormInstance& form = MainForm();
  ++handlerLog.createdCount;
  // Each non-timer component's control must carry WS_VISIBLE; the &= makes a single hidden control
  // turn the result false for good.
  handlerLog.windowVisibleWhenCreated = IsWindowVisible(form.window) != FALSE;
  bool shown = true;
  for (int i = 0; i < form.componentCount; ++i) {
    const Component& component = form.components[i];
    if (component.kind != ComponentKind::Timer)
      shown &= (GetWindowLongA(component.control, GWL_STYLE) & WS_VISIBLE) != 0;
  }
  handlerLog.controlsShownWhenCreated = shown;
}

void LogTick() {
  // The post-increment compares the old count, so only the first tick stores its time.
  if (handlerLog.tickCount++ == 0) handlerLog.firstTickAt = GetTickCount64();
}

const EventBinding kLoggingBindings[] = {
    {kCreatedHandlerName, &LogCreated},
    {kPeriodicHandlerName, &LogTick},
};

}  // namespace

bool ProcessUntil(const std::function<bool()>& condition, DWORD milliseconds) {
  return PumpUntil(condition, std::chrono::milliseconds(milliseconds), {ProcessPendingMessages});
}

void ProcessFor(DWORD milliseconds) { PumpMessages(std::chrono::milliseconds(milliseconds), {ProcessPendingMessages}); }

void ForgetQuitMessage() {
  ProcessPendingMessages();
  MSG message;
  while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {}
}

void MainWindowTest::SetUp() {
  handlerLog = HandlerLog{};
  // The 2 must match the number of entries in kLoggingBindings.
  InitialiseFormRuntime(MainFormDescription(), kLoggingBindings, 2);
  LoadMainWindow();
  window_ = MainForm().window;
  ASSERT_NE(window_, nullptr);
  // Wine hands out activation asynchronously.
  ASSERT_TRUE(ProcessUntil([this] { return GetForegroundWindow() == window_; }));
}

void MainWindowTest::TearDown() {
  // A test may already have closed the window, for example with Esc, so DestroyWindow runs only on
  // a window that still exists.
  if (IsWindow(window_)) DestroyWindow(window_);
  ForgetQuitMessage();
}

HWND MainWindowTest::Control(MainFormComponent component) { return MainForm().components[component].control; }

bool MainWindowTest::FocusSettlesOn(MainFormComponent component) {
  return ProcessUntil([component] { return GetFocus() == Control(component); });
}
