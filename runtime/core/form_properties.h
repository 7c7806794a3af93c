#pragma once

#include <cstdint>

#include "runtime/core/form_description.h"
#include "runtime/core/text.h"

// The two properties a program may write on its running form, naming the component by its
// place in the form.

// The timer's period in milliseconds. Below 0 counts as 0; the same period again changes
// nothing; any other period restarts the countdown, or stops the timer when it is 0.
void WriteTimerPeriod(ComponentIndex timer, std::int32_t milliseconds);

// The box keeps its own copy and shows it at once, on every write, even when the text is the
// one already shown. No program code runs as a consequence.
void WriteEditBoxContent(ComponentIndex editBox, const Text& content);
