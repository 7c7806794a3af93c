#pragma once

#include <windows.h>

#include "runtime/core/form_description.h"
#include "runtime/core/text.h"
#include "runtime/core/timer_component.h"

// Fixed room: no form of this run time has more components.
constexpr int kMaxComponents = 16;

// A component as the running program keeps it, read once from its description. Only what
// matches the kind is in use; the control stays 0 until the window is built.
struct Component {
  ComponentKind kind;
  int left;  // place and outer size in the window's client area
  int top;
  int width;
  int height;
  Text text;     // a label's caption, an edit box's content
  HWND control;  // an edit box's or a label's window; the timer has none
  TimerComponent timer;
};

// The one form a program runs, with its window and its components' state. Everything in the
// run time reaches it through MainForm(), so no message can find it missing: before the window
// exists, its handle is simply 0.
struct FormInstance {
  const FormDescription* description;
  HWND window;
  EventHandler onCreated;
  Component components[kMaxComponents];
  int componentCount;
  HWND focusToRestore;
};

FormInstance& MainForm();

// The component's identifier with the window manager, for its timer or its control: one
// numbering, so that an identifier names one component whatever its kind; its place in the
// form counted from 1, since 0 is the window manager's answer for a window without one.
int ComponentId(ComponentIndex index);

// Reads the form and binds its handlers by name. A form that cannot be read (no components or
// too many, a size below 0, a handler name nobody offers) is fatal. Builds no window.
void InitialiseFormRuntime(const FormDescription& form, const EventBinding* bindings, int bindingCount);
