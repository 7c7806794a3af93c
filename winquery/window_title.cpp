#include "winquery/window_title.h"

#include <cstring>

#include "winquery/text_operations.h"
#include "winquery/user32_functions.h"

TitleBytes ReadWindowTitle(HWND window, TitleBuffer& buffer) {
  const int announced = CallGetWindowTextLengthA(window);
  const int length = announced < 0 ? 0 : (announced > kLongestTitleRead ? kLongestTitleRead : announced);
  const int capacity = length + 1;

  // Spaces, then a NUL beyond the capacity that the window manager may not touch: what it
  // leaves unwritten reads as spaces, and the title always ends inside the buffer.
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
