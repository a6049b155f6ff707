// Timing code sections on the manual clock: scoped and static measurements and their log lines.
#include "framework/diagnostics/ExecutionTimer.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

using VantrelGames::RuntimeTools::ExecutionTimer;

class ExecutionTimerTest : public testsupport::EngineFixture {
protected:
  // Measurements are static and outlive a test, so they are reset on both sides of it; a span left
  // running could otherwise answer to the same name in the next test.
  ExecutionTimerTest() { ExecutionTimer::Reset(); }
  ~ExecutionTimerTest() override { ExecutionTimer::Reset(); }
};

TEST_F(ExecutionTimerTest, APausedSpanIsNotCounted) {
  ExecutionTimer::Start("deal");
  RunFor(1.5, 0.5);
  ExecutionTimer::Pause();
  RunFor(10.0, 0.5);
  // Starting a paused name again resumes it: 1.5 s before the pause plus 0.5 s after it gives the
  // logged 2s. A restart would log 0.5 s, and counting the pause would log 12 s.
  ExecutionTimer::Start("deal");
  RunFor(0.5, 0.5);
  ExecutionTimer::End("deal");
  EXPECT_TRUE(mLogs.Contains("Execution Timer : deal - (2s)"));
  // Ended and forgotten.
  ExecutionTimer::End("deal");
  EXPECT_TRUE(mLogs.Contains("Execution Timer : Test not found - deal"));
}

TEST_F(ExecutionTimerTest, AScopedMeasurementEndsWithItsScopeInMilliseconds) {
  {
    ExecutionTimer timer("layout", true);
    // The line is written when the timer leaves its scope, so the check has to stand after the
    // closing brace. Two frames of 0.125 s make 250 ms.
    RunFor(0.25, 0.125);
  }
  EXPECT_TRUE(mLogs.Contains("Execution Timer : layout - (250ms)"));
}

TEST_F(ExecutionTimerTest, CallsWithoutAMeasurementOnlyLog) {
  ExecutionTimer::Pause();
  ExecutionTimer::Pause("nothing");
  ExecutionTimer::End();
  ExecutionTimer::End("never");
  for (const char* line : {"Execution Timer : Stoped - It was never started", "Execution Timer : Paused - nothing",
                           "Execution Timer : Ended - It wasn't Started", "Execution Timer : Test not found - never"})
    EXPECT_TRUE(mLogs.Contains(line)) << line;
}

}  // namespace
