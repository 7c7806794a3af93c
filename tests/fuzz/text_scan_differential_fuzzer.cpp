// The fast text operations against the byte-by-byte reference on arbitrary bytes: NULs inside,
// lead bytes at the end, trail bytes that look like capitals, any alignment, and haystacks
// repeated across the scan's blocks. The first bytes choose the needle's length, the alignment
// and the length the haystack is repeated up to. A few KiB crosses every block boundary the
// scan has; longer inputs only slow the fuzzer down (a huge title is a host test instead).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/common/reference_text_scan.h"
#include "winquery/text_scan.h"

namespace {

constexpr std::size_t kRepetitionStep = 16;  // the haystack is repeated up to data[2] steps: 4 KiB at most

void Require(bool condition) {
  if (!condition) std::abort();
}

// The bytes at an offset from a fresh allocation, so that both start on any alignment.
class Placed {
 public:
  Placed(const std::string& bytes, std::size_t offset) : storage_(offset + bytes.size()), offset_(offset) {
    if (!bytes.empty()) std::memcpy(Bytes(), bytes.data(), bytes.size());
  }
  char* Bytes() { return storage_.data() + offset_; }
  std::size_t Length() const { return storage_.size() - offset_; }

 private:
  std::vector<char> storage_;
  std::size_t offset_;
};

std::string Lowered(const std::string& bytes) {
  std::string lowered(bytes.size(), '\0');
  ReferenceLowerAsciiCapitals(bytes.data(), &lowered[0], bytes.size());
  return lowered;
}

void CheckLowering(const std::string& bytes, std::size_t offset) {
  const std::string expected = Lowered(bytes);
  Placed placed(bytes, offset);
  LowerAsciiCapitals(placed.Bytes(), placed.Length());
  Require(std::string(placed.Bytes(), placed.Length()) == expected);
}

void CheckFinding(const std::string& haystack, const std::string& needle, std::size_t offset) {
  Placed placed(haystack, offset);
  const long long found = FindOnCharacterBoundary(placed.Bytes(), placed.Length(), needle.data(), needle.size());
  Require(found == ReferenceFindOnCharacterBoundary(haystack.data(), haystack.size(), needle.data(), needle.size()));
}

// The search skips a title that cannot hold the lowered needle; it must never skip one that does.
void CheckMayHold(const std::string& haystack, const std::string& loweredNeedle) {
  const bool holds = ReferenceFindOnCharacterBoundary(Lowered(haystack).data(), haystack.size(), loweredNeedle.data(),
                                                      loweredNeedle.size()) != -1;
  Require(!holds || MayHoldLoweredNeedle(haystack.data(), haystack.size(), loweredNeedle.data(), loweredNeedle.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const std::size_t offset = data[1] % 16;
  const std::size_t repeatedLength = data[2] * kRepetitionStep;
  const std::string rest(reinterpret_cast<const char*>(data + 3), size - 3);
  const std::size_t needleSize = data[0] < rest.size() ? data[0] : rest.size();
  const std::string needle = rest.substr(0, needleSize);
  const std::string unit = rest.substr(needleSize);
  std::string haystack = unit;
  while (!unit.empty() && haystack.size() + unit.size() <= repeatedLength) haystack += unit;

  CheckLowering(needle, offset);
  CheckLowering(haystack, offset);
  CheckFinding(haystack, needle, offset);
  // As the search uses them: both lowered first, the needle also found in its own haystack.
  CheckFinding(Lowered(haystack), Lowered(needle), offset);
  CheckFinding(haystack + needle, needle, offset);
  CheckMayHold(haystack, Lowered(needle));
  CheckMayHold(haystack + needle, Lowered(needle));
  return 0;
}
