/*
 * Pumps the thread's messages in one of two ways: by draining the queue without blocking, or by
 * blocking until WM_QUIT. Both send each message through HandleFormKey before translation and
 * dispatch.
 */
#include "runtime/window/message_loop.h"

#include "runtime/window/form_keyboard.h"

namespace {

// The form's own keys first, then the usual translation and dispatch.
void ProcessMessage(const MSG& message) {
  if (HandleFormKey(message)) return;
  TranslateMessage(&message);
  DispatchMessageA(&message);
}

}  // namespace

void ProcessPendingMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Reposted so that the outer loop's GetMessageA still sees the quit and ends with its exit
      // code.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    ProcessMessage(message);
  }
}

void RunMessageLoop() {
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) ProcessMessage(message);
}
