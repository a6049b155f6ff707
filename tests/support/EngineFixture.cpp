/*
 * Builds an engine on a manual clock over folders in the fixture's temporary directory, and drives
 * it frame by frame. Time in the engine moves by the steps a test asks for, while StepUntil
 * measures its limit in real time.
 */
#include "support/EngineFixture.h"

#include <chrono>
#include <thread>

namespace testsupport {

EngineFixture::EngineFixture() { StartEngine(); }

EngineFixture::~EngineFixture() { mEngine.reset(); }

void EngineFixture::StartEngine() {
  mClock = std::make_shared<engine::ManualClock>();
  engine::EngineConfig config;
  config.persistentDataPath = mDir.Path() / "data";
  config.contentPath = mDir.Path() / "content";
  config.clock = mClock;
  mEngine = std::make_unique<engine::Engine>(config);
}

void EngineFixture::Step(double seconds) { mEngine->Step(seconds); }

void EngineFixture::RunFor(double seconds, double frame) {
  // The small margin absorbs rounding in the sum: 0.1 s at 1/30 s runs three frames, not a fourth.
  for (double t = 0; t + 1e-9 < seconds; t += frame) Step(frame);
}

bool EngineFixture::StepUntil(const std::function<bool()>& done, double frame) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    Step(frame);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void EngineFixture::Restart() {
  // Ends the old engine first; assignment alone would build the new one while the old still used
  // the folder.
  mEngine.reset();
  StartEngine();
}

}  // namespace testsupport
