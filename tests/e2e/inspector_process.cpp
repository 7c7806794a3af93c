/*
 * Implements the tests' view of the inspector process. Each wait polls the window manager through
 * PumpUntil until a condition holds or the deadline passes, and stores what it found for the
 * getters and for later waits. WaitForEditBoxes searches the children of mainWindow_, so
 * WaitForMainWindow must succeed first, and ReadBoxes and WaitForBoxes read the handles it stored.
 * The free functions read and dismiss message boxes and build the texts the inspector is expected
 * to show.
 */
#include "inspector_process.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/message_pump.h"
#include "tests/support/other_windows.h"

namespace {

// Client-area tops of 编辑框1 to 编辑框5, and the column where all five begin.
constexpr int kBoxTops[kBoxCount] = {24, 56, 91, 128, 168};
constexpr int kBoxLeft = 80;

// Returns the index of the box whose client-area position is exactly (80, kBoxTops[i]), or -1
// otherwise. For example, a control at left 80 and top 91 is index 2, while one at left 81 matches
// no box.
int BoxIndexAt(HWND parent, HWND control) {
  RECT rect;
  if (!GetWindowRect(control, &rect)) return -1;
  // Maps both corners of the screen rectangle, taken as two POINTs, into the parent's client area.
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  if (rect.left != kBoxLeft) return -1;
  for (int i = 0; i < kBoxCount; ++i) {
    if (rect.top == kBoxTops[i]) return i;
  }
  return -1;
}

}  // namespace

InspectorProcess::InspectorProcess(const std::string& executable) : program_(executable) {
  // Records a non-fatal failure, so construction completes and the test goes on.
  if (!program_.Started()) {
    ADD_FAILURE_AT(__FILE__, __LINE__) << "cannot start " << executable << ": error " << program_.StartError();
  }
}

HWND InspectorProcess::FindOwnTopLevel(const char* className, const char* caption) const {
  const std::vector<HWND> windows = program_.TopLevelWindows(className, caption);
  return windows.empty() ? nullptr : windows.front();
}

bool InspectorProcess::WaitForMainWindow(milliseconds deadline) {
  return PumpUntil(
      [this] {
        const Clock::time_point lookedAt = Clock::now();
        mainWindow_ = FindOwnTopLevel(nullptr, kMainWindowCaption.c_str());
        // Only looks that find nothing move the mark, so once the window is found the mark holds
        // the start of the last empty look; if the first look finds it, the mark stays default.
        if (mainWindow_ == nullptr) mainWindowNotYetAt_ = lookedAt;
        return mainWindow_ != nullptr;
      },
      deadline);
}

bool InspectorProcess::MainWindowIsShown() const {
  const HWND window = FindOwnTopLevel(nullptr, kMainWindowCaption.c_str());
  return window != nullptr && IsWindowVisible(window);
}

bool InspectorProcess::WaitForEditBoxes(milliseconds deadline) {
  return PumpUntil(
      [this] {
        // Cleared on each attempt so that handles from an earlier attempt never count.
        boxes_ = {};
        for (HWND child : ChildrenOf(mainWindow_)) {
          if (!IsEditBox(child)) continue;
          const int index = BoxIndexAt(mainWindow_, child);
          if (index >= 0) boxes_[index] = child;
        }
        for (HWND found : boxes_) {
          if (found == nullptr) return false;
        }
        return true;
      },
      deadline);
}

BoxTexts InspectorProcess::ReadBoxes() const {
  BoxTexts texts;
  for (int i = 0; i < kBoxCount; ++i) texts[i] = WindowText(boxes_[i]);
  return texts;
}

bool InspectorProcess::WaitForBoxes(const BoxTexts& expected, milliseconds deadline, BoxTexts* last) const {
  BoxTexts shown;
  const bool matched = PumpUntil(
      [&] {
        shown = ReadBoxes();
        return shown == expected;
      },
      deadline);
  if (last != nullptr) *last = shown;
  return matched;
}

HWND InspectorProcess::WaitForDialog(milliseconds deadline) const {
  HWND dialog = nullptr;
  PumpUntil(
      [&] {
        dialog = FindOwnTopLevel("#32770", nullptr);
        // Stops early once the process ends, and then returns null if no box was found.
        return dialog != nullptr || !IsRunning();
      },
      deadline);
  return dialog;
}

int InspectorProcess::CountDialogs() const {
  return static_cast<int>(program_.TopLevelWindows("#32770", nullptr).size());
}

std::string DialogMessage(HWND dialog) {
  std::string message;
  for (HWND child : ChildrenOf(dialog)) {
    if (ClassNameOf(child) != "Static") continue;
    const std::string text = WindowText(child);
    // The longest Static text is taken as the message.
    if (text.size() > message.size()) message = text;
  }
  return message;
}

void PressOk(HWND dialog) {
  // Posted, so that the test does not wait for the program to handle the click.
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
}

std::string HandleText(HWND window) {
  // Keeps only the low 32 bits and reads them as signed: the bits 0xFFFF0001 give "-65535".
  const auto bits = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(window));
  return std::to_string(static_cast<std::int32_t>(bits));
}

BoxTexts ExpectedBoxes(HWND target) {
  RECT rect{};
  // For a null target the rectangle stays zeroed, so all five texts are "0".
  if (target != nullptr) GetWindowRect(target, &rect);
  return {target != nullptr ? HandleText(target) : "0", std::to_string(rect.left), std::to_string(rect.right),
          std::to_string(rect.top), std::to_string(rect.bottom)};
}

std::string Describe(const BoxTexts& texts) {
  std::string joined;
  // The texts "a" and "b" become "[a][b]", so empty texts stay visible.
  for (const std::string& text : texts) joined += "[" + text + "]";
  return joined;
}
