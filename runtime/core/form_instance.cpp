/*
 * Reads a stored form description into the single FormInstance kept here, checks it, and binds
 * each handler name to program code from the bindings. Any check that fails ends the program
 * through the fatal report. InitialiseFormRuntime fills the instance before any window exists, so
 * the window handle, every control and the focus to restore start null. Each timer starts stopped,
 * with an identifier that ComponentId derives from its place. MainForm hands that same instance to
 * the rest of the run time.
 */
#include "runtime/core/form_instance.h"

#include <cstring>

#include "runtime/core/fatal_error.h"
#include "runtime/core/runtime_texts.h"

namespace {

FormInstance mainForm;

// Nothing bound under a null name; an unknown name makes the form unreadable.
bool ResolveHandler(const char* name, const EventBinding* bindings, int bindingCount, EventHandler& handler) {
  handler = nullptr;
  if (name == nullptr) return true;
  for (int i = 0; i < bindingCount; ++i) {
    if (std::strcmp(bindings[i].handlerName, name) == 0) {
      handler = bindings[i].handler;
      return handler != nullptr;
    }
  }
  return false;
}

// A timer needs only a period of 0 or more. Edit boxes and labels need sizes of 0 or more and must
// name no handler, because every handler is bound into the component's timer entry. A kind not
// listed falls through to false.
bool IsReadable(const ComponentDescription& component) {
  switch (component.kind) {
    case ComponentKind::Timer:
      return component.period >= 0;
    case ComponentKind::EditBox:
    case ComponentKind::Label:
      return component.width >= 0 && component.height >= 0 && component.eventHandler == nullptr;
  }
  return false;
}

[[noreturn]] void ReportUnreadableForm() { ReportFatalError(kFormDescriptionUnreadable); }

}  // namespace

FormInstance& MainForm() { return mainForm; }

// Index 0 gives identifier 1, and index 15, the last place, gives 16.
int ComponentId(ComponentIndex index) { return index + 1; }

void InitialiseFormRuntime(const FormDescription& form, const EventBinding* bindings, int bindingCount) {
  if (form.components == nullptr || form.componentCount < 1 || form.componentCount > kMaxComponents ||
      form.window.width < 0 || form.window.height < 0) {
    ReportUnreadableForm();
  }
  mainForm.description = &form;
  mainForm.window = nullptr;
  mainForm.focusToRestore = nullptr;
  mainForm.componentCount = form.componentCount;
  if (!ResolveHandler(form.window.createdHandler, bindings, bindingCount, mainForm.onCreated)) {
    ReportUnreadableForm();
  }
  // Each component is checked before it is copied, so the first unreadable one stops the run. Its
  // text is copied into a Text the instance owns, not pointed at.
  for (int i = 0; i < form.componentCount; ++i) {
    const ComponentDescription& description = form.components[i];
    Component& component = mainForm.components[i];
    if (!IsReadable(description)) ReportUnreadableForm();
    component.kind = description.kind;
    component.left = description.left;
    component.top = description.top;
    component.width = description.width;
    component.height = description.height;
    component.text = Text::FromCString(description.text);
    component.control = nullptr;
    // Stopped until the window exists.
    component.timer = TimerComponent{static_cast<UINT_PTR>(ComponentId(i)), description.period, false, nullptr};
    // Every kind gets a timer entry and a handler lookup, so an edit box or a label passes here
    // only with the null name IsReadable has already required.
    if (!ResolveHandler(description.eventHandler, bindings, bindingCount, component.timer.onTick)) {
      ReportUnreadableForm();
    }
  }
}
