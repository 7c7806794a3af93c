// The main of every test under Wine: all of them read and write titles as code-page-936 bytes,
// so none runs in another code page; and what the support code could not do for a test fails
// that test, where it happened, instead of ending the run.
#include <gtest/gtest.h>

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
  return RUN_ALL_TESTS();
}
