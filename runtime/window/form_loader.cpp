#include "runtime/window/form_loader.h"

#include "runtime/core/event_gate.h"
#include "runtime/core/fatal_error.h"
#include "runtime/core/form_instance.h"
#include "runtime/core/runtime_texts.h"
#include "runtime/core/timer_component.h"
#include "runtime/window/edit_box.h"
#include "runtime/window/form_frame_window.h"
#include "runtime/window/label_control.h"
#include "runtime/window/message_loop.h"

namespace {

// False if the component's control cannot be created.
bool CreateComponent(FormInstance& form, ComponentIndex index) {
  Component& component = form.components[index];
  switch (component.kind) {
    case ComponentKind::Timer:
      return true;  // no window of its own; it starts with the others once all exist
    case ComponentKind::EditBox:
      component.control = CreateEditBoxControl(form.window, ComponentId(index), component);
      return component.control != nullptr;
    case ComponentKind::Label:
      component.control = CreateLabelControl(form.window, ComponentId(index), component);
      return component.control != nullptr;
  }
  return false;
}

// In the reverse of the form's order, so that the creation order is the order of the Tab cycle.
void CreateComponents(FormInstance& form) {
  for (ComponentIndex i = form.componentCount - 1; i >= 0; --i) {
    if (!CreateComponent(form, i)) ReportFatalError(kStartWindowNotLoaded);
  }
}

// The form's order is the stacking order from the top.
void StackInFormOrder(const FormInstance& form) {
  HWND above = HWND_TOP;
  for (ComponentIndex i = 0; i < form.componentCount; ++i) {
    const HWND control = form.components[i].control;
    if (control == nullptr) continue;
    SetWindowPos(control, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    above = control;
  }
}

void ShowControls(const FormInstance& form) {
  for (ComponentIndex i = 0; i < form.componentCount; ++i) {
    const HWND control = form.components[i].control;
    if (control != nullptr) ShowWindow(control, SW_SHOWNA);
  }
}

}  // namespace

void LoadMainWindow() {
  FormInstance& form = MainForm();
  CloseEventGate();
  if (!CreateFormFrameWindow()) ReportFatalError(kStartWindowNotLoaded);
  CreateComponents(form);
  StartFormTimers();
  StackInFormOrder(form);
  ShowControls(form);
  // What building produced is dispatched while events are still dropped.
  ProcessPendingMessages();
  OpenEventGate();
  RaiseEvent(form.onCreated);
  // Activation gives the window the focus, which it hands on to the first box of the Tab cycle.
  ShowWindow(form.window, SW_SHOWNORMAL);
}
