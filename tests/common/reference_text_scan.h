#pragma once

// The text operations of the search written as plainly as they are defined, one byte at a
// time, to check the fast ones against. Every byte of a range counts, NULs included.

#include <cstddef>
#include <cstring>

inline bool ReferenceIsLeadByte(char byte) { return static_cast<unsigned char>(byte) >= 0x80; }

inline void ReferenceLowerAsciiCapitals(const char* from, char* to, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    if (ReferenceIsLeadByte(from[i])) {
      to[i] = from[i];
      if (i + 1 < length) {
        ++i;
        to[i] = from[i];  // the trail byte, whatever it looks like
      }
    } else {
      to[i] = from[i] >= 'A' && from[i] <= 'Z' ? static_cast<char>(from[i] + 0x20) : from[i];
    }
  }
}

inline long long ReferenceFindOnCharacterBoundary(const char* haystack, std::size_t length, const char* needle,
                                                  std::size_t n) {
  if (n == 0) return length != 0 ? 1 : -1;
  std::size_t position = 0;
  while (length - position >= n) {
    if (std::memcmp(haystack + position, needle, n) == 0) return static_cast<long long>(position) + 1;
    if (ReferenceIsLeadByte(haystack[position])) {
      if (position + 1 == length) return -1;
      position += 2;
    } else {
      position += 1;
    }
  }
  return -1;
}
