#include "winquery/target_window_search.h"

#include "winquery/text_operations.h"
#include "winquery/text_scan.h"
#include "winquery/user32_functions.h"
#include "winquery/window_title.h"

HWND FindTargetWindow(const Text& keyword, const Text& className) {
  // The same for every candidate, so lowered once per walk; each title is lowered where it
  // was read, so a walk over short titles allocates nothing per window.
  const Text loweredKeyword = ToLowerText(keyword);
  TitleBuffer buffer;
  HWND candidate = nullptr;
  // Any 0 from the window manager ends the walk: the list is exhausted, or the previous
  // window vanished and the walk cannot go on from it.
  while ((candidate = CallFindWindowExA(nullptr, candidate, className.NullIfEmpty(), nullptr)) != nullptr) {
    const TitleBytes title = ReadWindowTitle(candidate, buffer);
    // Most titles lack even the keyword's first byte, and are neither lowered nor searched.
    if (!MayHoldLoweredNeedle(title.bytes, title.length, loweredKeyword.Bytes(), loweredKeyword.Length())) continue;
    LowerAsciiCapitals(title.bytes, title.length);
    if (FindOnCharacterBoundary(title.bytes, title.length, loweredKeyword.Bytes(), loweredKeyword.Length()) != -1) {
      return candidate;
    }
  }
  return nullptr;
}
