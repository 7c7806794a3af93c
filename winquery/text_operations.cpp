#include "winquery/text_operations.h"

#include <cstring>

#include "winquery/text_scan.h"

Text ToLowerText(const Text& text) {
  const void* nul = std::memchr(text.Bytes(), '\0', text.Length());
  const std::size_t length = nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - text.Bytes())
                                            : text.Length();
  Text lowered = Text::WithLength(length);
  if (length != 0) LowerAsciiCapitals(text.Bytes(), lowered.MutableBytes(), length);
  return lowered;
}

Text BlankText(int count) {
  if (count < 1) return Text();
  Text blank = Text::WithLength(static_cast<std::size_t>(count));
  std::memset(blank.MutableBytes(), ' ', blank.Length());
  return blank;
}
