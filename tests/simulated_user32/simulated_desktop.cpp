#include "simulated_desktop.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace simulated {
namespace {

Desktop desktop;
// Handles are handed out from here in steps of 0x10, and ResetDesktop restores the start.
std::uintptr_t nextHandle = 0x10010;
// The only module handle that LoadLibraryA returns and that GetProcAddress and FreeLibrary accept.
HMODULE const kUser32Module = reinterpret_cast<HMODULE>(std::uintptr_t{0x7A000000});

// Walks the windows in z-order, top first. A non-null parent or window name finds nothing, and a
// null class name matches any window.
HWND WINAPI SimulatedFindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName) {
  if (desktop.recording) desktop.calls.push_back("FindWindowExA");
  if (parent != nullptr || windowName != nullptr) return nullptr;  // only what the program asks
  auto& list = desktop.windows;
  auto it = list.begin();
  if (childAfter != nullptr) {
    it = std::find_if(list.begin(), list.end(), [&](const Window& w) { return w.handle == childAfter; });
    if (it == list.end()) return nullptr;  // a vanished window: no way to go on from it
    ++it;
  }
  for (; it != list.end(); ++it) {
    // Class names are compared without regard to case.
    if (className == nullptr || strcasecmp(className, it->className.c_str()) == 0) return it->handle;
  }
  return nullptr;
}

int WINAPI SimulatedGetWindowTextLengthA(HWND handle) {
  if (desktop.recording) desktop.calls.push_back("GetWindowTextLengthA");
  Window* window = desktop.Find(handle);
  if (window != nullptr && window->onLengthAsked) {
    // The callback is copied before it runs: if it destroys this window, erasing the window would
    // destroy the std::function while it was still running.
    auto staged = window->onLengthAsked;
    staged();
    // Looked up again because the callback may have added or removed windows, which leaves the old
    // pointer dangling.
    window = desktop.Find(handle);
  }
  if (window == nullptr) return 0;
  // A staged announcedLength replaces the true title length.
  return window->announcedLength.value_or(static_cast<int>(window->title.size()));
}

int WINAPI SimulatedGetWindowTextA(HWND handle, LPSTR buffer, int capacity) {
  if (desktop.recording) {
    desktop.calls.push_back("GetWindowTextA");
    desktop.capacitiesSeen.push_back(capacity);
  }
  const Window* window = desktop.Find(handle);
  // With no capacity, the buffer is not touched at all.
  if (capacity <= 0) return 0;
  if (window == nullptr) {
    buffer[0] = '\0';
    return 0;
  }
  switch (window->titleWrite) {
    case TitleWrite::Whole: {
      // Leaves room for the NUL: a 10-byte title with capacity 4 copies 3 bytes, writes the NUL
      // and returns 3.
      const std::size_t count = std::min(window->title.size(), static_cast<std::size_t>(capacity - 1));
      std::memcpy(buffer, window->title.data(), count);
      buffer[count] = '\0';
      return static_cast<int>(count);
    }
    case TitleWrite::Nothing:
      return 0;
    case TitleWrite::FillWithoutNul:
      std::memset(buffer, 'X', static_cast<std::size_t>(capacity));
      return capacity;
    case TitleWrite::RawBytes: {
      const std::size_t count = std::min(window->title.size(), static_cast<std::size_t>(capacity));
      std::memcpy(buffer, window->title.data(), count);
      return static_cast<int>(count);
    }
  }
  return 0;
}

BOOL WINAPI SimulatedGetWindowInfo(HWND handle, WINDOWINFO* info) {
  if (desktop.recording) {
    desktop.calls.push_back("GetWindowInfo");
    // cbSize is recorded before the hook runs, so a test sees what the caller passed even when the
    // window then vanishes.
    desktop.cbSizesSeen.push_back(info->cbSize);
  }
  // The hook can destroy the window here to stage a vanishing mid-call.
  if (desktop.beforeGetWindowInfo) desktop.beforeGetWindowInfo();
  const Window* window = desktop.Find(handle);
  if (window == nullptr) return FALSE;  // the record is left as it is
  info->rcWindow = window->rect;
  // Client area inset by 1 on the sides and bottom and by 20 at the top: {10, 20, 30, 40} gives
  // {11, 40, 29, 39}.
  info->rcClient = RECT{window->rect.left + 1, window->rect.top + 20, window->rect.right - 1, window->rect.bottom - 1};
  info->dwStyle = 0x10CF0000;
  info->cxWindowBorders = 1;
  info->cyWindowBorders = 1;
  return TRUE;
}

// Each stand-in has the type of the function it stands in for.
static_assert(std::is_same_v<decltype(&SimulatedFindWindowExA), decltype(&::FindWindowExA)>);
static_assert(std::is_same_v<decltype(&SimulatedGetWindowTextLengthA), decltype(&::GetWindowTextLengthA)>);
static_assert(std::is_same_v<decltype(&SimulatedGetWindowTextA), decltype(&::GetWindowTextA)>);
static_assert(std::is_same_v<decltype(&SimulatedGetWindowInfo), decltype(&::GetWindowInfo)>);

// One entry of the name-to-address table that GetProcAddress searches.
struct Export {
  const char* name;
  FARPROC address;
};

// Passes through void*, so a caller must cast back to the function's own type before calling it.
template <typename Function>
FARPROC AsFarproc(Function function) {
  return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(function));
}

}  // namespace

// A handle given in the window is kept; otherwise the next counter value is used.
HWND Desktop::Add(Window window) {
  if (window.handle == nullptr) {
    window.handle = reinterpret_cast<HWND>(nextHandle);
    nextHandle += 0x10;
  }
  windows.push_back(std::move(window));
  return windows.back().handle;
}

// The load and release counts are not cleared, only the lists.
void Desktop::ForgetRecordings() {
  calls.clear();
  lookUps.clear();
  timerCalls.clear();
  textWrites.clear();
  messageBoxes.clear();
  cbSizesSeen.clear();
  capacitiesSeen.clear();
}

HWND Desktop::AddTitled(const std::string& title, RECT rect) {
  Window window;
  window.title = title;
  window.rect = rect;
  return Add(std::move(window));
}

// Removes every window with this handle, and pointers from Find to any window may no longer be
// valid afterwards.
void Desktop::Destroy(HWND handle) {
  windows.erase(std::remove_if(windows.begin(), windows.end(), [&](const Window& w) { return w.handle == handle; }),
                windows.end());
}

Window* Desktop::Find(HWND handle) {
  if (handle == nullptr) return nullptr;
  for (Window& window : windows) {
    if (window.handle == handle) return &window;
  }
  return nullptr;
}

Desktop& TheDesktop() { return desktop; }

// Resetting the counter too gives every test the same handle values.
void ResetDesktop() {
  desktop = Desktop{};
  nextHandle = 0x10010;
}

}  // namespace simulated

using simulated::TheDesktop;

HMODULE WINAPI LoadLibraryA(LPCSTR fileName) {
  auto& desktop = TheDesktop();
  // Fails when the test sets user32Missing, and matches the file name without regard to case.
  if (desktop.user32Missing || strcasecmp(fileName, "user32.dll") != 0) return nullptr;
  ++desktop.librariesLoaded;
  return simulated::kUser32Module;
}

FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR procName) {
  auto& desktop = TheDesktop();
  // Every lookup is recorded, including those that fail.
  desktop.lookUps.push_back(procName);
  if (module != simulated::kUser32Module || desktop.missingExports.count(procName) != 0) return nullptr;
  static const simulated::Export exports[] = {
      {"FindWindowExA", simulated::AsFarproc(&simulated::SimulatedFindWindowExA)},
      {"GetWindowTextLengthA", simulated::AsFarproc(&simulated::SimulatedGetWindowTextLengthA)},
      {"GetWindowTextA", simulated::AsFarproc(&simulated::SimulatedGetWindowTextA)},
      {"GetWindowInfo", simulated::AsFarproc(&simulated::SimulatedGetWindowInfo)},
  };
  for (const auto& e : exports) {
    if (std::strcmp(e.name, procName) == 0) return e.address;
  }
  return nullptr;
}

BOOL WINAPI FreeLibrary(HMODULE module) {
  if (module != simulated::kUser32Module) return FALSE;
  ++TheDesktop().librariesReleased;
  return TRUE;
}

// Records whether or not recording is on, ignores the callback and returns the id it was given.
UINT_PTR WINAPI SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC) {
  TheDesktop().timerCalls.push_back({simulated::TimerCall::Set, window, id, elapse});
  return id;
}

BOOL WINAPI KillTimer(HWND window, UINT_PTR id) {
  TheDesktop().timerCalls.push_back({simulated::TimerCall::Kill, window, id, 0});
  return TRUE;
}

BOOL WINAPI SetWindowTextA(HWND window, LPCSTR text) {
  // Only writes made while recording is on are kept, and a null text is kept as an empty one.
  if (TheDesktop().recording) TheDesktop().textWrites.emplace_back(window, text != nullptr ? text : "");
  return TRUE;
}

int WINAPI MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT type) {
  auto& desktop = TheDesktop();
  desktop.messageBoxes.push_back({text, caption, type});
  // Runs while the box counts as shown, after it has been recorded.
  if (desktop.whileMessageBoxShown) desktop.whileMessageBoxShown();
  return 1;
}

void WINAPI ExitProcess(UINT exitCode) { throw simulated::ProcessExit{exitCode}; }
