#pragma once
// What the sit-and-go prize fly-out shows and for how long.
#include <cstdint>

namespace PelorinGames::Rummy {

struct PrizeFlyOutAnimParameters {
  int32_t Prize = 0;
  int32_t AnimTime = 0;    // seconds of the fly-out
  int32_t ResultTime = 0;  // seconds the result stays
};

}  // namespace PelorinGames::Rummy
