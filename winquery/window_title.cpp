#include "winquery/window_title.h"

#include <cstring>

#include "winquery/text_operations.h"
#include "winquery/user32_functions.h"

TitleBytes ReadWindowTitle(HWND window, TitleBuffer& buffer) {
  const int announced = CallGetWindowTextLengthA(window);
  const int length = announced < 0 ? 0 : (announced > kLongestTitleRead ? kLongestTitleRead : announced);
  const int capacity = length + 1;

  // Filled afresh for every window, since the buffer is reused: where a window writes nothing,
  // or stops without a NUL, the last window's title must not be searched again, and what it
  // left reads as spaces, the inspector's rule. The NUL past the capacity, which the window
  // manager may not touch, ends every title inside the buffer.
  char* bytes = buffer.shortTitle;
  if (capacity <= kShortTitleCapacity) {
    std::memset(bytes, ' ', static_cast<std::size_t>(capacity));
    bytes[capacity] = '\0';
  } else {
    buffer.longTitle = BlankText(capacity);
    bytes = buffer.longTitle.MutableBytes();
  }
  CallGetWindowTextA(window, bytes, capacity);
  return TitleBytes{bytes, std::strlen(bytes)};
}
