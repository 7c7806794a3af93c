#include "winquery/text_scan.h"

#include <cstring>

namespace {

// Blocks of bytes are first checked with loops simple enough for the compiler to vectorise;
// the byte-by-byte walk runs only in blocks where that check finds something.
constexpr std::size_t kBlock = 256;

using Byte = unsigned char;

bool IsLeadRange(Byte byte) { return byte >= 0x80; }
bool IsCapital(Byte byte) { return static_cast<Byte>(byte - 'A') < 26; }
bool IsSmallLetter(Byte byte) { return static_cast<Byte>(byte - 'a') < 26; }

// Whether some capital in [begin, end) follows a byte of 0x80 or above: only such a capital
// can be the trail byte of a two-byte character.
bool HasCapitalAfterLeadRange(const Byte* bytes, std::size_t begin, std::size_t end) {
  bool found = false;
  for (std::size_t i = begin == 0 ? 1 : begin; i < end; ++i) {
    const bool afterLeadRange = IsLeadRange(bytes[i - 1]);
    const bool capital = IsCapital(bytes[i]);
    found |= afterLeadRange & capital;  // no short cut, so that the loop vectorises
  }
  return found;
}

// Whether bytes[position] is the trail byte of a two-byte character. The run of lead-range
// bytes just before it starts a character (it comes after a byte below 0x80, a character or
// a trail byte, or at the start), so its bytes pair up from there. Each run is counted for
// the one byte that ends it, which keeps the whole walk linear.
bool IsTrailByte(const Byte* bytes, std::size_t boundary, std::size_t position) {
  std::size_t run = 0;
  while (position - run > boundary && IsLeadRange(bytes[position - run - 1])) ++run;
  return run % 2 != 0;
}

// One pointer, so that the compiler need not fear an overlap and keeps the loop vectorised.
void LowerEveryCapital(Byte* bytes, std::size_t begin, std::size_t end) {
  for (std::size_t i = begin; i < end; ++i) bytes[i] = static_cast<Byte>(bytes[i] | (IsCapital(bytes[i]) ? 0x20 : 0));
}

// Lowering changes only capitals, and whether a byte is a trail byte depends only on the
// lead-range bytes before it, which stay as they were: so the walk may lower as it goes.
void LowerCapitalsOutsideCharacters(Byte* bytes, std::size_t begin, std::size_t end) {
  for (std::size_t i = begin; i < end; ++i) {
    const bool lower = IsCapital(bytes[i]) && !IsTrailByte(bytes, 0, i);
    bytes[i] = static_cast<Byte>(bytes[i] | (lower ? 0x20 : 0));
  }
}

void LowerBlock(Byte* bytes, std::size_t begin, std::size_t end) {
  if (HasCapitalAfterLeadRange(bytes, begin, end)) {
    LowerCapitalsOutsideCharacters(bytes, begin, end);
  } else {
    LowerEveryCapital(bytes, begin, end);
  }
}

bool HasFirstAndLast(const Byte* bytes, std::size_t begin, std::size_t end, std::size_t n, Byte first, Byte last) {
  bool found = false;
  for (std::size_t i = begin; i < end; ++i) {
    const bool firstMatches = bytes[i] == first;
    const bool lastMatches = bytes[i + n - 1] == last;
    found |= firstMatches & lastMatches;
  }
  return found;
}

struct Needle {
  const Byte* bytes;
  std::size_t n;
};

// The first place in [begin, end) where the needle stands and a character starts, or -1.
// `boundary` is a known character start at or before `begin`, and moves up with the walk.
long long FindInBlock(const Byte* haystack, std::size_t begin, std::size_t end, Needle needle, std::size_t& boundary) {
  for (std::size_t i = begin; i < end; ++i) {
    if (haystack[i] != needle.bytes[0] || std::memcmp(haystack + i, needle.bytes, needle.n) != 0) continue;
    if (!IsTrailByte(haystack, boundary, i)) return static_cast<long long>(i) + 1;
    boundary = i + 1;  // the character that this trail byte ends is over
  }
  return -1;
}

}  // namespace

void LowerAsciiCapitals(char* text, std::size_t length) {
  auto* bytes = reinterpret_cast<Byte*>(text);
  std::size_t begin = 0;
  for (; length - begin >= kBlock; begin += kBlock) LowerBlock(bytes, begin, begin + kBlock);
  LowerBlock(bytes, begin, length);
}

long long FindOnCharacterBoundary(const char* haystack, std::size_t length, const char* needle, std::size_t n) {
  if (n == 0) return length != 0 ? 1 : -1;
  if (n > length) return -1;
  const auto* bytes = reinterpret_cast<const Byte*>(haystack);
  const Needle wanted{reinterpret_cast<const Byte*>(needle), n};
  const std::size_t places = length - n + 1;  // where the needle could start
  std::size_t boundary = 0;
  for (std::size_t begin = 0; begin < places; begin += kBlock) {
    const std::size_t end = places - begin < kBlock ? places : begin + kBlock;
    if (!HasFirstAndLast(bytes, begin, end, n, wanted.bytes[0], wanted.bytes[n - 1])) continue;
    const long long found = FindInBlock(bytes, begin, end, wanted, boundary);
    if (found != -1) return found;
  }
  return -1;
}

bool MayHoldLoweredNeedle(const char* haystack, std::size_t length, const char* loweredNeedle, std::size_t n) {
  if (n == 0) return true;
  const auto first = static_cast<Byte>(loweredNeedle[0]);
  if (std::memchr(haystack, first, length) != nullptr) return true;
  return IsSmallLetter(first) && std::memchr(haystack, first - 0x20, length) != nullptr;
}
