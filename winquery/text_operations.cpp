/*
 * Builds whole Text values for the search from the byte-range helpers of text_scan.
 */
#include "winquery/text_operations.h"

#include <cstring>

#include "winquery/text_scan.h"

Text ToLowerText(const Text& text) {
  Text lowered = Text::CopyUpToNul(text.Bytes(), text.Length());
  if (!lowered.IsEmpty()) LowerAsciiCapitals(lowered.MutableBytes(), lowered.Length());
  return lowered;
}

Text BlankText(int count) {
  // Counts of 0 or less give the empty Text before the size_t cast.
  if (count < 1) return Text();
  Text blank = Text::WithLength(static_cast<std::size_t>(count));
  std::memset(blank.MutableBytes(), ' ', blank.Length());
  return blank;
}
