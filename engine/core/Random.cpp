#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}
}  // namespace

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

int32_t Random::Range(int32_t min, int32_t max) {
  if (max <= min) return min;
  // The width can exceed int32 (e.g. [-2^31, 2^31 - 1)), so draw in 64 bits.
  std::uniform_int_distribution<int64_t> dist(min, int64_t(max) - 1);
  return int32_t(dist(Generator()));
}

float Random::value() {
  // Every 32-bit draw maps onto [0, 1] with both ends reachable.
  return float(double(Generator()()) / double(std::mt19937::max()));
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

}  // namespace engine
