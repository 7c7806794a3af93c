#include "runtime/window/form_keyboard.h"

#include "runtime/core/form_instance.h"
#include "runtime/core/keyboard_navigation.h"

// The window moves the focus itself rather than through IsDialogMessage: the dialog manager
// walks the controls in stacking order, and this form's Tab order is its creation order, the
// reverse of its stacking order.

namespace {

bool IsPressed(int virtualKey) { return GetKeyState(virtualKey) < 0; }

// Only while the window is the active one and takes input, and the key is aimed at it or at
// one of its components.
bool KeyBelongsToForm(const FormInstance& form, HWND target) {
  return form.window != nullptr && GetActiveWindow() == form.window && IsWindowEnabled(form.window) &&
         (target == form.window || IsChild(form.window, target));
}

ComponentIndex FocusedEditBox(const FormInstance& form) {
  const HWND focus = GetFocus();
  for (ComponentIndex i = 0; i < form.componentCount; ++i) {
    const Component& component = form.components[i];
    if (component.kind == ComponentKind::EditBox && component.control == focus) return i;
  }
  return -1;
}

void FocusEditBox(const FormInstance& form, ComponentIndex box) {
  if (box >= 0) SetFocus(form.components[box].control);
}

void MoveFocusInTabCycle(const FormInstance& form, bool backwards) {
  FocusEditBox(form, NextInTabCycle(form, FocusedEditBox(form), backwards));
}

}  // namespace

bool HandleFormKey(const MSG& message) {
  const FormInstance& form = MainForm();
  // Alt turns every key into WM_SYSKEYDOWN, and with Alt the window lets every key pass.
  if (message.message != WM_KEYDOWN || !KeyBelongsToForm(form, message.hwnd)) return false;
  switch (ClassifyKey(static_cast<unsigned>(message.wParam), IsPressed(VK_SHIFT), IsPressed(VK_CONTROL),
                      IsPressed(VK_MENU))) {
    case KeyAction::FocusNext:
      MoveFocusInTabCycle(form, false);
      return true;
    case KeyAction::FocusPrevious:
      MoveFocusInTabCycle(form, true);
      return true;
    case KeyAction::Close:
      SendMessageA(form.window, WM_CLOSE, 0, 0);
      return true;
    case KeyAction::PassOn:
      break;
  }
  return false;
}

void RememberFocus(HWND component) { MainForm().focusToRestore = component; }

void RestoreFocus() {
  const FormInstance& form = MainForm();
  if (form.focusToRestore != nullptr) {
    SetFocus(form.focusToRestore);
  } else {
    FocusEditBox(form, NextInTabCycle(form, -1, false));
  }
}
