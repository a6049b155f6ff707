#pragma once
// A running engine on a manual clock with its data folder in a fresh temporary folder.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace testsupport {

class EngineFixture : public ::testing::Test {
protected:
  EngineFixture();
  ~EngineFixture() override;

  // Advances the clock and runs one frame.
  void Step(double seconds = 1.0 / 30.0);
  // Runs frames of `frame` seconds until `seconds` have passed.
  void RunFor(double seconds, double frame = 1.0 / 30.0);
  // Runs frames, with a short real wait between them for loopback servers, until `done` holds;
  // false after thirty seconds of real time (generous: the suite runs in parallel on a loaded machine).
  bool StepUntil(const std::function<bool()>& done, double frame = 1.0 / 30.0);
  // Ends the engine and starts a new one on the same data folder (a restart of the program).
  void Restart();

  engine::Engine& E() { return *mEngine; }
  engine::ManualClock& Clock() { return *mClock; }

  LogCapture mLogs;
  TempDir mDir;
  std::shared_ptr<engine::ManualClock> mClock;
  std::unique_ptr<engine::Engine> mEngine;

private:
  void StartEngine();
};

}  // namespace testsupport
