/*
 * Drives the fatal-error path on the simulated desktop. Each test runs an action that must end the
 * process, catches the simulated exit, and compares the text of the single box with the runtime
 * heading, a blank line and the expected message. The cases cover allocation failures, events
 * raised and second failures while the box is up, and overlong messages.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "runtime/core/fatal_error.h"
#include "runtime/core/memory.h"
#include "runtime/core/runtime_texts.h"
#include "simulated_desktop_fixture.h"

namespace {

class FatalErrorTest : public SimulatedDesktopTest {
 protected:
  // Runs the action and returns the text of the one box. The end of the process arrives as a
  // thrown ProcessExit, so an action that returns normally means the program went on, and the test
  // fails.
  template <typename Action>
  std::string BoxTextOf(Action action) {
    try {
      action();
    } catch (const simulated::ProcessExit& exit) {
      EXPECT_EQ(exit.code, 0xFFFFFFFFu);
      EXPECT_EQ(Desktop().messageBoxes.size(), 1u);
      return Desktop().messageBoxes.empty() ? "" : Desktop().messageBoxes[0].text;
    }
    ADD_FAILURE() << "expected the program to end";
    return "";
  }

  static std::string WithHeading(const std::string& message) {
    return std::string(kRuntimeErrorHeading) + "\n\n" + message;
  }
};

// 分配 N 字节内存失败!
std::string AllocationMessage(const std::string& count) {
  return "\xB7\xD6\xC5\xE4 " + count + " \xD7\xD6\xBD\xDA\xC4\xDA\xB4\xE6\xCA\xA7\xB0\xDC!";
}

TEST_F(FatalErrorTest, FailedAllocationNamesTheRequestedSize) {
  const std::size_t impossible = SIZE_MAX / 2;
  EXPECT_EQ(BoxTextOf([&] { AllocateBytes(impossible); }), WithHeading(AllocationMessage(std::to_string(impossible))));
}

TEST_F(FatalErrorTest, ASmallRequestTheAllocatorInPlaceRefusesIsFatalToo) {
  static const Allocator refusing = {[](std::size_t) -> void* { return nullptr; }, kSystemAllocator.release};
  UseAllocator(refusing);
  const std::string text = BoxTextOf([] { AllocateBytes(16); });
  // Put back right after the action, so that later tests in the same process allocate through the
  // system allocator again.
  UseAllocator(kSystemAllocator);
  EXPECT_EQ(text, WithHeading(AllocationMessage("16")));
}

TEST_F(FatalErrorTest, TextTooLongForItsNulIsAnAllocationFailure) {
  // SIZE_MAX bytes leave no room for the NUL, and the failure reports the length that was asked
  // for.
  EXPECT_EQ(BoxTextOf([] { Text::WithLength(SIZE_MAX); }), WithHeading(AllocationMessage(std::to_string(SIZE_MAX))));
}

TEST_F(FatalErrorTest, NoEventReachesProgramCodeWhileTheBoxIsShown) {
  static int handlerRuns = 0;
  handlerRuns = 0;
  // The hook runs while the simulated box is up, and the event it raises must be dropped rather
  // than reach program code.
  Desktop().whileMessageBoxShown = [] { RaiseEvent([] { ++handlerRuns; }); };
  BoxTextOf([] { ReportFatalError("x"); });
  EXPECT_EQ(handlerRuns, 0);
}

// A failure inside the box's own message loop, as when a paint behind the box runs out of
// memory: the process ends with -1 there and then, and the first box stays the only one.
struct SecondReportCase {
  const char* name;
  void (*report)();
};

// Test lists and CTest show a case by its description rather than its bytes.
void PrintTo(const SecondReportCase& c, std::ostream* os) { *os << c.name; }

class SecondReportTest : public FatalErrorTest, public ::testing::WithParamInterface<SecondReportCase> {};

TEST_P(SecondReportTest, EndsTheProcessWithoutASecondBox) {
  // These are static because the lambdas below capture nothing and can reach only static storage.
  static void (*secondReport)() = nullptr;
  static bool returnedFromSecondReport = false;
  secondReport = GetParam().report;
  returnedFromSecondReport = false;
  Desktop().whileMessageBoxShown = [] {
    secondReport();
    returnedFromSecondReport = true;
  };
  EXPECT_EQ(BoxTextOf([] { ReportFatalError("first"); }), WithHeading("first"));
  // If this is still false, the second report ended the process inside the hook instead of
  // returning.
  EXPECT_FALSE(returnedFromSecondReport);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SecondReportTest,
    ::testing::Values(SecondReportCase{"Message", [] { ReportFatalError("second"); }},
                      SecondReportCase{"Allocation", [] { AllocateBytes(SIZE_MAX / 2); }},
                      SecondReportCase{"MissingExport", [] { ReportMissingExport("user32.dll", "GetWindowInfo"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The box's text is made in 512 bytes on the stack, its NUL included.
constexpr std::size_t kLongestBoxText = 511;

TEST_F(FatalErrorTest, OverlongMessageIsCutToTheRoomLeftAfterTheHeading) {
  const std::string longMessage(5000, 'm');
  // The room left is 511 bytes minus the heading and its two newlines; WithHeading("") measures
  // exactly that prefix.
  const std::string kept(kLongestBoxText - WithHeading("").size(), 'm');
  EXPECT_EQ(BoxTextOf([&] { ReportFatalError(longMessage.c_str()); }), WithHeading(kept));
}

}  // namespace
