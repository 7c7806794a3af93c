/*
 * Binds the inspector's event handlers to the main form, loads its window, then runs the message
 * loop; returns 0.
 */
#include "app/run_inspector.h"

#include "app/inspector.h"
#include "runtime/core/form_instance.h"
#include "runtime/window/form_loader.h"
#include "runtime/window/message_loop.h"
#include "ui/main_form.h"

int RunInspector() {
  InitialiseFormRuntime(MainFormDescription(), kInspectorEventBindings, kInspectorEventBindingCount);
  LoadMainWindow();
  RunMessageLoop();
  return 0;
}
