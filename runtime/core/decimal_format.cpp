/*
 * Writes 64-bit values as decimal text: both entry points reduce the value to a sign flag and an
 * unsigned magnitude for WriteMagnitude.
 */
#include "runtime/core/decimal_format.h"

namespace {

void WriteMagnitude(bool negative, unsigned long long magnitude, char* out) {
  char digits[kDecimalBufferSize];
  int count = 0;
  // Do-while, so zero still yields "0"; digits come out lowest first, e.g. 307 gives 7, 0, 3, and
  // are copied back reversed.
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  int length = 0;
  if (negative) out[length++] = '-';
  while (count > 0) out[length++] = digits[--count];
  out[length] = '\0';
}

}  // namespace

void FormatDecimal(long long value, char (&out)[kDecimalBufferSize]) {
  // The magnitude is taken as unsigned, so the most negative value needs no special case.
  const unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  WriteMagnitude(value < 0, magnitude, out);
}

void FormatUnsignedDecimal(unsigned long long value, char (&out)[kDecimalBufferSize]) {
  WriteMagnitude(false, value, out);
}
