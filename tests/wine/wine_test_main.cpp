// The main of every test under Wine: all of them read and write titles as code-page-936 bytes,
// so none runs in another code page.
#include <gtest/gtest.h>

#include "tests/support/code_page.h"

namespace {

class CodePage936 : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_TRUE(UsesCodePage936()) << kCodePage936Advice << "; this is " << GetACP(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new CodePage936);
  return RUN_ALL_TESTS();
}
