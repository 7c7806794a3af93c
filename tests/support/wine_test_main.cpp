// The main of every test under Wine: all of them read and write titles as code-page-936 bytes,
// so none runs in another code page; what the support code could not do for a test fails
// that test, where it happened, instead of ending the run; and a filter that selects no test
// fails the run, so that a mistyped name cannot pass.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/code_page.h"
#include "tests/support/support_failure.h"

namespace {

class CodePage936 : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_TRUE(UsesCodePage936()) << kCodePage936Advice << "; this is " << GetACP(); }
};

void FailTheRunningTest(const std::string& what) { ADD_FAILURE() << what; }

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new CodePage936);
  SetSupportFailureReport(FailTheRunningTest);
  const int result = RUN_ALL_TESTS();
  if (::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
    std::fprintf(stderr, "No test matches --gtest_filter=%s\n", GTEST_FLAG_GET(filter).c_str());
    return 1;
  }
  return result;
}
