/*
 * Builds INPUT records and sends each action through one SendInput call, so a chord or a click
 * arrives as one batch; a batch the system takes only in part goes to ReportSupportFailure.
 */
#include "tests/support/user_input.h"

#include <string>
#include <vector>

#include "tests/support/message_pump.h"
#include "tests/support/support_failure.h"

namespace {

INPUT Key(WORD virtualKey, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.dwFlags = flags;
  return input;
}

INPUT MouseButton(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  return input;
}

void Send(std::vector<INPUT> inputs) {
  const auto count = static_cast<UINT>(inputs.size());
  const UINT sent = SendInput(count, inputs.data(), sizeof(INPUT));
  // The error is read right after SendInput, before building the message could change it.
  const DWORD error = GetLastError();
  if (sent != count) {
    ReportSupportFailure("the system took " + std::to_string(sent) + " of " + std::to_string(count) +
                         " inputs: error " + std::to_string(error));
  }
}

}  // namespace

bool BringToFront(HWND window, std::chrono::milliseconds deadline) {
  SetForegroundWindow(window);
  // The result of SetForegroundWindow is not relied on; the wait decides, and returns false if the
  // window never becomes the foreground one.
  return PumpUntil([window] { return GetForegroundWindow() == window; }, deadline);
}

void PressChord(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (WORD key : keys) inputs.push_back(Key(key, 0));
  // For {VK_SHIFT, VK_ESCAPE} the batch is Shift down, Escape down, Escape up, Shift up.
  for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) inputs.push_back(Key(*key, KEYEVENTF_KEYUP));
  Send(inputs);
}

void ClickAt(POINT point) {
  // The cursor is moved first so that the press lands at the point.
  SetCursorPos(point.x, point.y);
  Send({MouseButton(MOUSEEVENTF_LEFTDOWN), MouseButton(MOUSEEVENTF_LEFTUP)});
}

HWND FocusOfThread(DWORD threadId) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // Null also when GetGUIThreadInfo fails for that thread.
  return GetGUIThreadInfo(threadId, &info) ? info.hwndFocus : nullptr;
}
