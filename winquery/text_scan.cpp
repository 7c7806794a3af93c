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

void LowerEveryCapital(const Byte* from, Byte* to, std::size_t begin, std::size_t end) {
  for (std::size_t i = begin; i < end; ++i) to[i] = static_cast<Byte>(from[i] | (IsCapital(from[i]) ? 0x20 : 0));
}

// Lowering reads only bytes below 0x80 and the lead-range bytes before them, and leaves both
// kinds as they were, so `to` may be `from`.
void LowerCapitalsOutsideCharacters(const Byte* from, Byte* to, std::size_t begin, std::size_t end) {
  for (std::size_t i = begin; i < end; ++i) {
    const bool lower = IsCapital(from[i]) && !IsTrailByte(from, 0, i);
    to[i] = static_cast<Byte>(from[i] | (lower ? 0x20 : 0));
  }
}

void LowerBlock(const Byte* from, Byte* to, std::size_t begin, std::size_t end) {
  if (HasCapitalAfterLeadRange(from, begin, end)) {
    LowerCapitalsOutsideCharacters(from, to, begin, end);
  } else {
    LowerEveryCapital(from, to, begin, end);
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

void LowerAsciiCapitals(const char* from, char* to, std::size_t length) {
  const auto* source = reinterpret_cast<const Byte*>(from);
  auto* target = reinterpret_cast<Byte*>(to);
  std::size_t begin = 0;
  for (; length - begin >= kBlock; begin += kBlock) LowerBlock(source, target, begin, begin + kBlock);
  LowerBlock(source, target, begin, length);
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
