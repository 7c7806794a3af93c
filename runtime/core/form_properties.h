#pragma once

#include <cstdint>

#include "runtime/core/form_description.h"
#include "runtime/core/text.h"

// The two properties a program may write on its running form, naming the component by its
// place in the form.

// The timer's period in milliseconds: see ApplyTimerPeriod for what a write does.
void WriteTimerPeriod(ComponentIndex timer, std::int32_t milliseconds);

// The box keeps its own copy and shows it at once, on every write, even when the text is the
// one already shown. No program code runs as a consequence.
void WriteEditBoxContent(ComponentIndex editBox, const Text& content);
