// The real program's first refresh, timed where both moments are exact: in its own process, as
// its created-event handler and its first tick's handler begin. From another process only looks
// bound them, each waiting on the program's thread, and on a busy machine too loosely for the
// millisecond (tests/e2e/refresh_e2e_test.cpp shows what a user sees instead).
#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <optional>

#include "app/inspector.h"
#include "main_window_fixture.h"
#include "runtime/core/platform_function.h"
#include "runtime/window/form_loader.h"

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point createdAt;
std::optional<Clock::time_point> firstTickAt;

void NoteThenStartTheTimer() {
  createdAt = Clock::now();
  OnMainWindowCreated();
}

void NoteThenRefresh() {
  if (!firstTickAt) firstTickAt = Clock::now();
  RefreshDisplay();
}

const EventBinding kNotingBindings[] = {
    {kCreatedHandlerName, &NoteThenStartTheTimer},
    {kPeriodicHandlerName, &NoteThenRefresh},
};

TEST(FirstRefreshTest, ComesNoSoonerThan300MsAfterTheCreatedEvent) {
  firstTickAt.reset();
  InitialiseFormRuntime(MainFormDescription(), kNotingBindings, static_cast<int>(std::size(kNotingBindings)));
  LoadMainWindow();
  const bool ticked = ProcessUntil([] { return firstTickAt.has_value(); }, 5000);
  DestroyWindow(MainForm().window);
  ForgetQuitMessage();
  ReleaseBoundLibraries();
  ASSERT_TRUE(ticked) << "no tick within 5 s";
  const std::chrono::duration<double, std::milli> sinceCreated = *firstTickAt - createdAt;
  EXPECT_GE(sinceCreated.count(), 300.0) << "ms from the created event to the first tick";
}

}  // namespace
