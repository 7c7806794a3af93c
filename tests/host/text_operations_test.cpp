#include <gtest/gtest.h>

#include "simulated_desktop_fixture.h"
#include "tests/common/reference_text_scan.h"
#include "winquery/text_operations.h"
#include "winquery/text_scan.h"

namespace {

std::string Escaped(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

struct LowerCase {
  std::string input;
  std::string expected;
};
void PrintTo(const LowerCase& c, std::ostream* os) { *os << "\"" << Escaped(c.input) << "\""; }

class ToLowerTextTest : public ::testing::TestWithParam<LowerCase> {};

TEST_P(ToLowerTextTest, LowersAsciiCapitalsOnly) {
  EXPECT_EQ(S(ToLowerText(T(GetParam().input))), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToLowerTextTest,
    ::testing::Values(LowerCase{"", ""}, LowerCase{"ABC xyz 09@[`{", "abc xyz 09@[`{"},
                      // trail bytes 0x41 and 0x5A look like capitals but belong to their lead byte
                      LowerCase{"\xB5\x41Z\x81\x5A", "\xB5\x41z\x81\x5A"},
                      LowerCase{kCuiWeiZhan + "QQ", kCuiWeiZhan + "qq"},
                      // a lead byte at the very end has no trail byte to skip
                      LowerCase{"AB\xB5", "ab\xB5"},
                      // long texts are lowered block by block; a trail byte far in still keeps its case
                      LowerCase{std::string(300, 'Q') + "\xB5\x41Z", std::string(300, 'q') + "\xB5\x41z"},
                      LowerCase{std::string(255, 'a') + "\xB5\x41\xB5", std::string(255, 'a') + "\xB5\x41\xB5"}));

struct FindCase {
  std::string haystack;
  std::string needle;
  long long expected;
};
void PrintTo(const FindCase& c, std::ostream* os) {
  *os << "\"" << Escaped(c.needle) << "\" in \"" << Escaped(c.haystack) << "\"";
}

class FindOnCharacterBoundaryTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindOnCharacterBoundaryTest, FindsOnCharacterBoundariesOnly) {
  const std::string& haystack = GetParam().haystack;
  const std::string& needle = GetParam().needle;
  EXPECT_EQ(FindOnCharacterBoundary(haystack.data(), haystack.size(), needle.data(), needle.size()),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindOnCharacterBoundaryTest,
    ::testing::Values(FindCase{"", "a", -1}, FindCase{"abc", "", 1}, FindCase{"", "", -1},
                      FindCase{kCuiWeiZhan + "xy", kCuiWeiZhan, 1}, FindCase{"ab" + kCuiWeiZhan + "xy", kCuiWeiZhan, 3},
                      FindCase{"xy" + kCuiWeiZhan, kCuiWeiZhan, 3}, FindCase{"ab", "abc", -1}, FindCase{"abc", "c", 3},
                      // E4 CE here is the trail of B4 E4 and the lead of CE A2: not a match
                      FindCase{"\xB4\xE4\xCE\xA2", "\xE4\xCE", -1},
                      // "Ab" would start on the trail byte 0x41 of B5 41
                      FindCase{"\xB5\x41\x62", "\x41\x62", -1}, FindCase{"\xB5\x41\x41\x62", "\x41\x62", 3},
                      // a lead byte with nothing after it is a character of its own and can be found
                      FindCase{"\xB5", "\xB5", 1}, FindCase{"ab\xB5", "\xB5", 3},
                      // but a lead-range byte at the end after a lead byte is that character's trail
                      FindCase{"a\xC1\xB5", "\xB5", -1},
                      // far into a long text, after an odd run of lead-range bytes: a trail byte
                      FindCase{std::string(300, 'a') + "\xB5\xB5\xB5\x41\x62", "\x41\x62", -1},
                      FindCase{std::string(300, 'a') + "\xB5\xB5\x41\x62", "\x41\x62", 303}));

struct MayHoldCase {
  std::string haystack;
  std::string loweredNeedle;
  bool expected;
};
void PrintTo(const MayHoldCase& c, std::ostream* os) {
  *os << "\"" << Escaped(c.loweredNeedle) << "\" in \"" << Escaped(c.haystack) << "\"";
}

class MayHoldLoweredNeedleTest : public ::testing::TestWithParam<MayHoldCase> {};

TEST_P(MayHoldLoweredNeedleTest, RulesOutOnlyHaystacksWithoutTheFirstByteOrItsCapital) {
  const std::string& haystack = GetParam().haystack;
  const std::string& needle = GetParam().loweredNeedle;
  EXPECT_EQ(MayHoldLoweredNeedle(haystack.data(), haystack.size(), needle.data(), needle.size()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MayHoldLoweredNeedleTest,
                         ::testing::Values(MayHoldCase{"xxhelxx", "hello", true}, MayHoldCase{"xxHxx", "hello", true},
                                           MayHoldCase{"xx ELLO", "hello", false}, MayHoldCase{"", "h", false},
                                           MayHoldCase{"abc", "", true}, MayHoldCase{"", "", true},
                                           MayHoldCase{"Window 7 - \xCE\xC4\xB5\xB5", kCuiWeiZhan, false},
                                           MayHoldCase{"x\xB4", kCuiWeiZhan, true},
                                           // '@' lowered is still '@', never the '`' that is 0x20 above it
                                           MayHoldCase{"@x", "`x", false},
                                           // far into a long title, past any block
                                           MayHoldCase{std::string(300, 'a') + "H", "h", true}));

// A title of a mebibyte, far more than the differential fuzzer builds: capitals after lead-range
// bytes in every block, and the needle standing on a trail byte in every unit, found only at the
// very end where it starts a character.
TEST(TextScanTest, HugeTitleLowersAndFindsAsTheByteByByteReference) {
  const std::string unit = "@XYZ\xC0Z\xC0"
                           "a\xFF\xFF"
                           "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ\xB0\x41\xB0Z";
  const std::string needle = "Z\xC0"
                             "a";
  std::string title;
  while (title.size() + unit.size() <= (std::size_t{1} << 20)) title += unit;
  title += needle;

  std::string lowered = title;
  LowerAsciiCapitals(&lowered[0], lowered.size());
  std::string expected(title.size(), '\0');
  ReferenceLowerAsciiCapitals(title.data(), &expected[0], title.size());
  ASSERT_EQ(lowered, expected);

  const long long atTheEnd = static_cast<long long>(title.size() - needle.size()) + 1;
  const std::pair<std::string, std::string> searches[] = {{title, needle},
                                                          {lowered, "z\xC0"
                                                                    "a"}};
  for (const auto& [haystack, wanted] : searches) {
    EXPECT_EQ(FindOnCharacterBoundary(haystack.data(), haystack.size(), wanted.data(), wanted.size()), atTheEnd);
    EXPECT_EQ(ReferenceFindOnCharacterBoundary(haystack.data(), haystack.size(), wanted.data(), wanted.size()),
              atTheEnd);
  }
}

TEST(BlankTextTest, GivesCountSpacesOrEmpty) {
  EXPECT_EQ(S(BlankText(3)), "   ");
  EXPECT_EQ(S(BlankText(1)), " ");
  EXPECT_TRUE(BlankText(0).IsEmpty());
  EXPECT_TRUE(BlankText(-5).IsEmpty());
}

}  // namespace
