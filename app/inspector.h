#pragma once

#include <cstdint>

#include "runtime/core/form_description.h"
#include "runtime/core/text.h"

// How often the display is refreshed.
inline constexpr std::int32_t kRefreshPeriodMilliseconds = 300;

// The main window's created event: arms the refresh timer.
void OnMainWindowCreated();

// The refresh timer's periodic event: shows the watched window's handle and outer edges.
void RefreshDisplay();

// The program code that the main form binds by name.
extern const EventBinding kInspectorEventBindings[];
extern const int kInspectorEventBindingCount;

// The value as "%d" writes it: a "-" for negative values, digits without leading zeros.
Text ToDecimalText(std::int32_t value);
