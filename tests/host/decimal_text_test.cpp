/*
 * Checks that ToDecimalText formats each 32-bit value as printf's %d would; each case prints as
 * its expected text, so a failing case names itself.
 */
#include <gtest/gtest.h>

#include <climits>

#include "app/inspector.h"
#include "simulated_desktop_fixture.h"

namespace {

struct DecimalCase {
  std::int32_t value;
  std::string expected;
};
void PrintTo(const DecimalCase& c, std::ostream* os) { *os << c.expected; }

class ToDecimalTextTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ToDecimalTextTest, FormatsLikePercentD) { EXPECT_EQ(S(ToDecimalText(GetParam().value)), GetParam().expected); }

// INT_MAX and INT_MIN are the two ends of the range, while -8 and 10 cover a sign and a trailing
// zero.
INSTANTIATE_TEST_SUITE_P(Cases, ToDecimalTextTest,
                         ::testing::Values(DecimalCase{0, "0"}, DecimalCase{-8, "-8"}, DecimalCase{1928, "1928"},
                                           DecimalCase{10, "10"}, DecimalCase{INT_MAX, "2147483647"},
                                           DecimalCase{INT_MIN, "-2147483648"}));

}  // namespace
