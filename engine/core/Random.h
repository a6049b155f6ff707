#pragma once
// The engine's global uniform random generator. Everything that "draws at random" without its own
// generator uses this one; it runs on the main thread. Tests may seed it for repeatable draws.
#include <cstdint>

namespace engine {

class Random {
public:
  // Restarts the sequence from `seed`.
  static void InitState(uint32_t seed);
  // An integer in [min, max), the upper bound excluded; `min` when the range is empty.
  static int32_t Range(int32_t min, int32_t max);
  // A float in [min, max], both bounds included.
  static float Range(float min, float max);
  // A float in [0, 1], both bounds included.
  static float value();
};

}  // namespace engine
