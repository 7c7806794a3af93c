#pragma once

// Longest decimal of a 64-bit value: a sign, 20 digits and the NUL.
constexpr int kDecimalBufferSize = 22;

// Write the value as printf's "%lld" / "%llu" would, NUL-terminated, without the C library's
// printf. They allocate nothing, so they also serve the report of a failed allocation.
void FormatDecimal(long long value, char (&out)[kDecimalBufferSize]);
void FormatUnsignedDecimal(unsigned long long value, char (&out)[kDecimalBufferSize]);
