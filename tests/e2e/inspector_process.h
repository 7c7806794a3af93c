#pragma once

#include <windows.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/launched_program.h"

// The inspector as a user meets it: a process of its own, watched only through the window
// manager (see LaunchedProgram).

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The program's constants, written here again on purpose: these tests watch the program from
// outside, as a user would, so a wrong constant inside the program must not pass unnoticed by
// being shared with them.

// 翠微栈: the keyword that marks the watched window's title
inline const std::string kKeywordBytes = "\xB4\xE4\xCE\xA2\xD5\xBB";
// 第六课-取句柄和窗口信息
inline const std::string kMainWindowCaption =
    "\xB5\xDA\xC1\xF9\xBF\xCE-\xC8\xA1\xBE\xE4\xB1\xFA\xBA\xCD\xB4\xB0\xBF\xDA\xD0\xC5\xCF\xA2";

// The five edit boxes from top to bottom: handle, left, right, top, bottom.
constexpr int kBoxCount = 5;
using BoxTexts = std::array<std::string, kBoxCount>;

class InspectorProcess {
 public:
  // Starts the program, and fails the test if it cannot; a process still running when the
  // object goes is terminated.
  explicit InspectorProcess(const std::string& executable);

  // Until the main window exists, shown or still hidden. Also notes when the last look that
  // found nothing began: the window was created after that moment.
  bool WaitForMainWindow(milliseconds deadline);
  HWND mainWindow() const { return mainWindow_; }
  Clock::time_point mainWindowNotYetAt() const { return mainWindowNotYetAt_; }
  bool MainWindowIsShown() const;
  DWORD threadId() const { return program_.ThreadId(); }

  // The edit boxes, told apart by their place in the main window's client area.
  bool WaitForEditBoxes(milliseconds deadline);
  HWND box(int index) const { return boxes_[index]; }
  BoxTexts ReadBoxes() const;
  // True once the boxes show exactly these texts; on failure `last` holds what they showed.
  bool WaitForBoxes(const BoxTexts& expected, milliseconds deadline, BoxTexts* last = nullptr) const;

  // The first message box ("#32770") of the process, or null if none comes or the process ends.
  HWND WaitForDialog(milliseconds deadline) const;
  int CountDialogs() const;

  std::optional<DWORD> WaitForExit(milliseconds deadline) const { return program_.WaitForExit(deadline); }
  bool IsRunning() const { return program_.IsRunning(); }

 private:
  HWND FindOwnTopLevel(const char* className, const char* caption) const;

  LaunchedProgram program_;
  HWND mainWindow_ = nullptr;
  Clock::time_point mainWindowNotYetAt_{};
  std::array<HWND, kBoxCount> boxes_{};
};

// The text of the message box's static control that carries its message.
std::string DialogMessage(HWND dialog);
// Presses the box's OK button.
void PressOk(HWND dialog);

// A handle as the inspector shows it: the signed decimal value of its 32 bits.
std::string HandleText(HWND window);

// What the inspector must show for a window: its handle, then left, right, top and bottom of
// its outer rectangle as the window manager reports it; zeros when there is none.
BoxTexts ExpectedBoxes(HWND target);
std::string Describe(const BoxTexts& texts);
