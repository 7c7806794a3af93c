#pragma once

#include <cstddef>

// The text operations of the search over plain byte ranges, so that a title read into a
// reused buffer is lowered and searched where it lies. A byte of 0x80 or above leads a
// two-byte character (code page 936) and the byte after it belongs to that character; every
// byte of the range counts, NULs included.

// Lowers the ASCII capitals of `length` bytes where they lie; both bytes of a two-byte
// character stay as they are.
void LowerAsciiCapitals(char* text, std::size_t length);

// The 1-based position of the first occurrence of the needle that starts on a character
// boundary of the haystack, or -1. An empty needle is found at 1 in any non-empty haystack.
long long FindOnCharacterBoundary(const char* haystack, std::size_t length, const char* needle, std::size_t n);

// Whether the haystack, once lowered, could hold the lowered needle anywhere: only if it holds
// the needle's first byte, or that byte's capital when it is a letter, since lowering makes
// nothing else into it. An empty needle could be anywhere.
bool MayHoldLoweredNeedle(const char* haystack, std::size_t length, const char* loweredNeedle, std::size_t n);
