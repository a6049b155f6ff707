#pragma once
// Frame time of the running engine.
#include <chrono>
#include <cstdint>

namespace engine {

class Time {
public:
  // Game time: the sum of scaled frame durations since start.
  static double time();
  // The sum of unscaled frame durations since start.
  static double unscaledTime();
  // Game time (scaled) since the active scene was put in place; game time itself before any load.
  static double timeSinceSceneLoad();
  // Seconds of real time since the engine started, read from the clock now.
  static double realtimeSinceStartup();
  // Duration of the last frame, scaled and unscaled.
  static float deltaTime();
  static float unscaledDeltaTime();
  static int64_t frameCount();
  static float timeScale();
  static void setTimeScale(float scale);
  // Longest frame duration the engine reports (longer frames are cut to it); 0 for no limit.
  static float maximumDeltaTime();
  static void setMaximumDeltaTime(float seconds);
  // The local wall-clock time from the engine's clock.
  static std::chrono::system_clock::time_point wallClock();
};

}  // namespace engine
