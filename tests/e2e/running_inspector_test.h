#pragma once

#include <gtest/gtest.h>

#include "inspector_process.h"
#include "inspector_under_test.h"

// The real inspector started for each test, its window and five boxes found. Each file names
// it after itself (`using RefreshTest = RunningInspectorTest;`): CTest knows a test by its
// suite and name alone, which must differ between the programs of a build.
class RunningInspectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(inspector_.WaitForMainWindow(std::chrono::seconds(30))) << "no main window";
    ASSERT_TRUE(inspector_.WaitForEditBoxes(std::chrono::seconds(10))) << "five edit boxes not found at their places";
  }

  void ExpectShows(HWND target, const char* when, milliseconds deadline = std::chrono::seconds(5)) {
    BoxTexts shown;
    const BoxTexts expected = ExpectedBoxes(target);
    EXPECT_TRUE(inspector_.WaitForBoxes(expected, deadline, &shown))
        << when << ": expected " << Describe(expected) << ", shown " << Describe(shown);
  }

  InspectorProcess inspector_{InspectorUnderTest()};
};
