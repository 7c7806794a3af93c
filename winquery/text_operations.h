#pragma once

#include "runtime/core/text.h"

// Text operations of the search. A byte of 0x80 or above leads a two-byte character (code
// page 936) and the byte after it belongs to that character.

// A copy with the ASCII capitals lowered; both bytes of a two-byte character stay as they are.
Text ToLowerText(const Text& text);

// `count` spaces, or the empty Text when the count is below 1.
Text BlankText(int count);
