/*
 * Moves and restores keyboard focus among a form's edit boxes. It finds the focused box by
 * comparing each edit box's control with the window that has the focus, and lets NextInTabCycle
 * pick the next one. RememberFocus stores the handle that RestoreFocus later gives the focus back
 * to.
 */
#include "runtime/form_focus.h"

#include "runtime/keyboard_navigation.h"

namespace {

// Returns -1 when no edit box has the focus, which NextInTabCycle takes as the start of the cycle.
ComponentIndex FocusedEditBox(const FormInstance& form) {
  const HWND focus = GetFocus();
  for (ComponentIndex i = 0; i < form.componentCount; ++i) {
    const Component& component = form.components[i];
    if (component.kind == ComponentKind::EditBox && component.editBox.control == focus) return i;
  }
  return -1;
}

void FocusEditBox(const FormInstance& form, ComponentIndex box) {
  // An index of -1, the answer for a form without edit boxes, leaves the focus where it is.
  if (box >= 0) SetFocus(form.components[box].editBox.control);
}

}  // namespace

void MoveFocusInTabCycle(const FormInstance& form, bool backwards) {
  FocusEditBox(form, NextInTabCycle(form, FocusedEditBox(form), backwards));
}

void RememberFocus(FormInstance& form, HWND component) { form.focusToRestore = component; }

void RestoreFocus(FormInstance& form) {
  if (form.focusToRestore != nullptr) {
    SetFocus(form.focusToRestore);
  } else {
    // With nothing remembered, a forward step from -1 lands on the form's last edit box, the first
    // one created.
    FocusEditBox(form, NextInTabCycle(form, -1, false));
  }
}
