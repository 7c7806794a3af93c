/*
 * Implements the move-only Text. Its bytes sit either in the inline buffer, for up to 31 bytes, or
 * in a block from AllocateBytes. TakeFrom and Release keep one owner per block, and every factory
 * goes through WithLength, which picks the storage and places the NUL.
 */
#include "runtime/core/text.h"

#include <cstdint>
#include <cstring>

#include "runtime/core/fatal_error.h"
#include "runtime/core/memory.h"

Text::Text(Text&& other) noexcept { TakeFrom(other); }

Text& Text::operator=(Text&& other) noexcept {
  if (this != &other) {
    Release();
    TakeFrom(other);
  }
  return *this;
}

Text::~Text() { Release(); }

void Text::TakeFrom(Text& other) noexcept {
  length_ = other.length_;
  // Inline bytes cannot change owner, so they are copied with their NUL; length 5 copies 6 bytes.
  // A block just changes owner. Either way the source is left as the empty Text.
  if (other.bytes_ == other.inline_) {
    std::memcpy(inline_, other.inline_, other.length_ + 1);
    bytes_ = inline_;
  } else {
    bytes_ = other.bytes_;
  }
  other.bytes_ = nullptr;
  other.length_ = 0;
}

void Text::Release() noexcept {
  // An inline Text owns no block; every other pointer goes to ReleaseBytes.
  if (bytes_ != inline_) ReleaseBytes(bytes_);
  bytes_ = nullptr;
  length_ = 0;
}

Text Text::WithLength(std::size_t length) {
  Text text;
  if (length == 0) return text;
  if (length == SIZE_MAX) ReportAllocationFailure(length);  // the NUL would not fit
  // A length of 31 stays inline in 32 bytes with its NUL, while a length of 32 takes a 33-byte
  // block.
  text.bytes_ = length <= kInlineCapacity ? text.inline_ : static_cast<char*>(AllocateBytes(length + 1));
  text.bytes_[length] = '\0';
  text.length_ = length;
  return text;
}

Text Text::CopyUpToNul(const char* bytes, std::size_t capacity) {
  // memchr never looks past capacity. For "ab\0cd" with capacity 5 the length is 2; with no NUL,
  // all capacity bytes are kept.
  const void* nul = std::memchr(bytes, '\0', capacity);
  const std::size_t length =
      nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - bytes) : capacity;
  Text text = WithLength(length);
  if (length != 0) std::memcpy(text.bytes_, bytes, length);
  return text;
}

// A null C string gives the empty Text.
Text Text::FromCString(const char* text) { return text != nullptr ? CopyUpToNul(text, std::strlen(text)) : Text(); }
