/*
 * Writes the properties a program may change on the main form's components, reaching the form's
 * window and components through MainForm.
 */
#include "runtime/core/form_properties.h"

#include "runtime/core/form_instance.h"

void WriteTimerPeriod(ComponentIndex timer, std::int32_t milliseconds) {
  ApplyTimerPeriod(MainForm().components[timer].timer, MainForm().window, milliseconds);
}

void WriteEditBoxContent(ComponentIndex editBox, const Text& content) {
  Component& box = MainForm().components[editBox];
  // Copied up to the first NUL, so the control shows exactly the bytes the box now keeps.
  box.text = Text::CopyUpToNul(content.Bytes(), content.Length());
  SetWindowTextA(box.control, box.text.Bytes());
}
