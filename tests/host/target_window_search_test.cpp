/*
 * Tests the search for the target window. The search walks windows in z-order and takes the first
 * whose title holds the keyword, ignoring ASCII case, and matches only where a double-byte
 * character begins. The tests also cover windows vanishing during the walk, a class name narrowing
 * it, and ReadWindowTitle staying inside its buffer whatever length a window announces or however
 * it writes its title.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "simulated_desktop_fixture.h"
#include "winquery/target_window_search.h"
#include "winquery/window_title.h"

namespace {

// expectedIndex indexes titles, which are added top first, so it names the window the search must
// return.
struct SearchCase {
  const char* what;
  std::vector<std::string> titles;  // the z-order, top first
  std::string keyword;
  int expectedIndex;  // -1: no window
};
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.what; }

class FindTargetWindowTest : public SimulatedDesktopTest, public ::testing::WithParamInterface<SearchCase> {};

// handles follows the order of titles, so expectedIndex picks out the matching handle directly.
TEST_P(FindTargetWindowTest, FindsFirstWindowInZOrderWhoseTitleHoldsKeyword) {
  std::vector<HWND> handles;
  for (const auto& title : GetParam().titles) handles.push_back(Desktop().AddTitled(title));
  const HWND expected = GetParam().expectedIndex < 0 ? nullptr : handles[GetParam().expectedIndex];
  EXPECT_EQ(FindTargetWindow(T(GetParam().keyword), Text()), expected) << GetParam().what;
}

// Names are built from the index because the descriptions contain spaces, which gtest does not
// allow in test names. The long-title cases check that a title longer than the fixed buffer is
// still searched to its end, and that a short title read after a long one is judged on its own
// bytes only.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindTargetWindowTest,
    ::testing::Values(
        SearchCase{"no window at all", {}, kCuiWeiZhan, -1},
        SearchCase{"no title holds it", {"Notepad", "\xB5\xDA\xC1\xF9\xBF\xCE"}, kCuiWeiZhan, -1},
        SearchCase{"earlier in z-order wins", {"a", "1 " + kCuiWeiZhan, kCuiWeiZhan + " 2"}, kCuiWeiZhan, 1},
        SearchCase{"at the start", {kCuiWeiZhan + " tail"}, kCuiWeiZhan, 0},
        SearchCase{"in the middle", {"head " + kCuiWeiZhan + " tail"}, kCuiWeiZhan, 0},
        SearchCase{"at the end", {"head " + kCuiWeiZhan}, kCuiWeiZhan, 0},
        SearchCase{"capitals in the title", {"xxHELLOxx"}, "hello", 0},
        SearchCase{"capitals in the keyword", {"xxhelloxx"}, "HeLLo", 0},
        SearchCase{"empty titles skipped", {"", "", kCuiWeiZhan}, kCuiWeiZhan, 2},
        // B5 61 is not B5 41 lowered: trail bytes are never altered
        SearchCase{"trail byte not lowered", {"\xB5\x61"}, "\xB5\x41", -1},
        SearchCase{"trail byte compared exactly", {"x\xB5\x41y"}, "\xB5\x41", 0},
        SearchCase{"match on a trail byte rejected", {"\xB4\xE4\xCE\xA2"}, "\xE4\xCE", -1},
        SearchCase{"at the end of a title longer than the fixed buffer",
                   {std::string(500, 'x') + kCuiWeiZhan},
                   kCuiWeiZhan,
                   0},
        SearchCase{"a short title after a long one", {std::string(400, 'y'), "a" + kCuiWeiZhan}, kCuiWeiZhan, 1},
        // read into the same buffer, 翠 would complete the 微栈 left behind by the title before
        SearchCase{"no match with a previous title's bytes", {"ab\xCE\xA2\xD5\xBB", "\xB4\xE4"}, kCuiWeiZhan, -1}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

class SearchWalkTest : public SimulatedDesktopTest {};

// Both windows carry the keyword in their title and differ only in class. The class is given in
// lower case while the wanted window's is capitalised, and the search must still return that
// window alone.
TEST_F(SearchWalkTest, ClassNameNarrowsTheWalkAndIsPassedOn) {
  simulated::Window other;
  other.title = kCuiWeiZhan;
  other.className = "Other";
  Desktop().Add(other);
  simulated::Window wanted = other;
  wanted.className = "Wanted";
  const HWND handle = Desktop().Add(wanted);
  EXPECT_EQ(FindTargetWindow(T(kCuiWeiZhan), T("wanted")), handle);
}

// The front window is destroyed as soon as its title length is asked, so its title reads empty.
// The walk cannot go on from it, so the second matching window is never reached and the result is
// null.
TEST_F(SearchWalkTest, WindowVanishingWhileExaminedEndsTheWalk) {
  simulated::Window vanishing;
  vanishing.title = kCuiWeiZhan;
  vanishing.onLengthAsked = [] { Desktop().Destroy(Desktop().windows.front().handle); };
  Desktop().Add(vanishing);
  Desktop().AddTitled(kCuiWeiZhan);
  // Its title reads empty, and the window manager cannot go on from a window that is gone.
  EXPECT_EQ(FindTargetWindow(T(kCuiWeiZhan), Text()), nullptr);
}

// Examining the first window destroys the second, which holds the keyword. The walk passes over it
// and returns the third window.
TEST_F(SearchWalkTest, LaterWindowVanishingMidWalkIsPassedOver) {
  simulated::Window first;
  first.title = "first";
  first.onLengthAsked = [] { Desktop().Destroy(Desktop().windows[1].handle); };
  Desktop().Add(first);
  Desktop().AddTitled(kCuiWeiZhan);
  const HWND survivor = Desktop().AddTitled("x" + kCuiWeiZhan);
  EXPECT_EQ(FindTargetWindow(T(kCuiWeiZhan), Text()), survivor);
}

// announced is the length the window reports in place of its true length; nullopt means the true
// length. write is how GetWindowTextA fills the buffer. expectedCapacity is the buffer size the
// read must pass.
struct TitleCase {
  const char* what;
  std::string title;
  std::optional<int> announced;
  simulated::TitleWrite write;
  std::string expected;
  int expectedCapacity;
};
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.what; }

class ReadWindowTitleTest : public SimulatedDesktopTest, public ::testing::WithParamInterface<TitleCase> {};

// capacitiesSeen records the capacity each title read asked for, and exactly one read per call is
// expected.
TEST_P(ReadWindowTitleTest, ReadsNoFurtherThanTheBuffer) {
  simulated::Window window;
  window.title = GetParam().title;
  window.announcedLength = GetParam().announced;
  window.titleWrite = GetParam().write;
  const HWND handle = Desktop().Add(window);
  TitleBuffer buffer;
  const TitleBytes title = ReadWindowTitle(handle, buffer);
  EXPECT_EQ(std::string(title.bytes, title.length), GetParam().expected) << GetParam().what;
  ASSERT_EQ(Desktop().capacitiesSeen.size(), 1u);
  EXPECT_EQ(Desktop().capacitiesSeen[0], GetParam().expectedCapacity) << GetParam().what;
}

using simulated::TitleWrite;
// The capacity is the announced length plus one for the NUL, and a negative length is taken as
// zero, giving 1. When no NUL is written, the title is the whole capacity: the buffer's blanks if
// nothing was written, the filler if it was. A 255-byte title still fits the fixed buffer of 256,
// while 256 bytes needs 257. INT_MAX is cut down to kLongestTitleRead + 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadWindowTitleTest,
    ::testing::Values(TitleCase{"as announced", "abc", std::nullopt, TitleWrite::Whole, "abc", 4},
                      TitleCase{"no title", "", std::nullopt, TitleWrite::Whole, "", 1},
                      TitleCase{"shorter than announced", "abc", 10, TitleWrite::Whole, "abc", 11},
                      TitleCase{"longer than announced", "abcdef", 2, TitleWrite::Whole, "ab", 3},
                      TitleCase{"nothing written", "abc", 3, TitleWrite::Nothing, "    ", 4},
                      TitleCase{"no NUL written", "abc", 3, TitleWrite::FillWithoutNul, "XXXX", 4},
                      TitleCase{"negative length", "abc", -7, TitleWrite::Whole, "", 1},
                      TitleCase{"fills the fixed buffer", std::string(255, 'a'), std::nullopt, TitleWrite::Whole,
                                std::string(255, 'a'), 256},
                      TitleCase{"one byte past the fixed buffer", std::string(256, 'b'), std::nullopt,
                                TitleWrite::Whole, std::string(256, 'b'), 257},
                      TitleCase{"past the fixed buffer, nothing written", "abc", 300, TitleWrite::Nothing,
                                std::string(301, ' '), 301},
                      TitleCase{"absurd length", "abc", INT_MAX, TitleWrite::Whole, "abc", kLongestTitleRead + 1},
                      TitleCase{"absurd length, no NUL", "abc", INT_MAX, TitleWrite::FillWithoutNul,
                                std::string(kLongestTitleRead + 1, 'X'), kLongestTitleRead + 1}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Even with INT_MAX announced, the read is capped and the title ends at its NUL, so the window is
// still found.
TEST_F(SearchWalkTest, AbsurdLengthDoesNotHideTheTarget) {
  simulated::Window window;
  window.title = kCuiWeiZhan;
  window.announcedLength = INT_MAX;
  const HWND handle = Desktop().Add(window);
  EXPECT_EQ(FindTargetWindow(T(kCuiWeiZhan), Text()), handle);
}

}  // namespace
