/*
 * Checks that moving a Text, by construction or by assignment, carries its bytes and NUL
 * terminator to the target and leaves the source empty. Each test runs once for every length in
 * kLengths, and one of them fills the text through MutableBytes before the move.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "runtime/core/text.h"
#include "tests/common/text_bytes.h"

namespace {

// Lengths on both sides of what a Text keeps inside itself, so that every move below goes
// from inline to inline, inline to block, block to inline and block to block.
const std::size_t kLengths[] = {0, 1, 30, 31, 32, 33, 300};

// Repeats the 26 letters from first onward, so with 'a' and length 28 it gives a to z, then ab.
std::string Pattern(std::size_t length, char first) {
  std::string bytes;
  for (std::size_t i = 0; i < length; ++i) bytes += static_cast<char>(first + i % 26);
  return bytes;
}

class TextMoveTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(TextMoveTest, MovedBytesOutliveTheirSourceAndTheSourceIsLeftEmpty) {
  const std::string bytes = Pattern(GetParam(), 'a');
  // The source is destroyed inside the lambda, so the checks after it show that the moved bytes do
  // not depend on it.
  Text moved = [&] {
    Text source = T(bytes);
    Text target(std::move(source));
    EXPECT_TRUE(source.IsEmpty());
    EXPECT_EQ(source.NullIfEmpty(), nullptr);
    return target;
  }();
  EXPECT_EQ(S(moved), bytes);
  EXPECT_EQ(moved.Bytes()[moved.Length()], '\0');
}

TEST_P(TextMoveTest, AssignmentReplacesEveryEarlierLengthWholly) {
  const std::string bytes = Pattern(GetParam(), 'a');
  for (std::size_t earlier : kLengths) {
    // Uppercase earlier bytes, so any left behind in the target would fail the comparison.
    Text target = T(Pattern(earlier, 'A'));
    {
      Text source = T(bytes);
      target = std::move(source);
      EXPECT_TRUE(source.IsEmpty());
    }
    EXPECT_EQ(S(target), bytes) << "over a text of " << earlier << " bytes";
    EXPECT_EQ(target.Bytes()[target.Length()], '\0');
  }
}

TEST_P(TextMoveTest, FilledThroughItsMutableBytes) {
  Text text = Text::WithLength(GetParam());
  const std::string bytes = Pattern(GetParam(), 'k');
  if (!bytes.empty()) bytes.copy(text.MutableBytes(), bytes.size());
  Text moved(std::move(text));
  EXPECT_EQ(S(moved), bytes);
}

INSTANTIATE_TEST_SUITE_P(Lengths, TextMoveTest, ::testing::ValuesIn(kLengths));

}  // namespace
