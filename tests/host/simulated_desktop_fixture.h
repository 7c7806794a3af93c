#pragma once

#include <gtest/gtest.h>

#include <string>

#include "runtime/core/event_gate.h"
#include "runtime/core/platform_function.h"
#include "runtime/core/text.h"
#include "simulated_desktop.h"
#include "tests/common/text_bytes.h"
#include "ui/program_texts.h"

// Every test starts on an empty simulated desktop with nothing bound and the event gate open,
// as it is while the program runs.
class SimulatedDesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    simulated::ResetDesktop();
    OpenEventGate();
  }
  void TearDown() override {
    ReleaseBoundLibraries();
    CloseEventGate();
  }

  static simulated::Desktop& Desktop() { return simulated::TheDesktop(); }
};

inline const std::string kCuiWeiZhan = kWatchedTitleKeyword;  // 翠微栈
