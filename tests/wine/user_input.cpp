/*
 * Test helpers that drive the desktop with synthetic input: keys and mouse buttons become INPUT
 * records, each batch goes out in one SendInput call, and foreground and focus are read back.
 */
#include "user_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/message_pump.h"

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
  // SendInput returns how many events it inserted, so a short count fails the test, with the last
  // error in the message.
  EXPECT_EQ(SendInput(count, inputs.data(), sizeof(INPUT)), count) << "error " << GetLastError();
}

}  // namespace

bool BringToFront(HWND window, std::chrono::milliseconds deadline) {
  SetForegroundWindow(window);
  // The result of SetForegroundWindow is ignored; only the foreground window seen before the
  // deadline decides the result.
  return PumpUntil([window] { return GetForegroundWindow() == window; }, deadline);
}

void PressChord(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (WORD key : keys) inputs.push_back(Key(key, 0));
  // Releases go in reverse order, so {VK_CONTROL, 'C'} gives Ctrl down, C down, C up, Ctrl up.
  for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) inputs.push_back(Key(*key, KEYEVENTF_KEYUP));
  Send(inputs);
}

void ClickAt(POINT point) {
  SetCursorPos(point.x, point.y);
  Send({MouseButton(MOUSEEVENTF_LEFTDOWN), MouseButton(MOUSEEVENTF_LEFTUP)});
}

HWND FocusOfThread(DWORD threadId) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(threadId, &info) ? info.hwndFocus : nullptr;
}
