#pragma once
// One row of the network-strength indicator: an inclusive range of round-trip values and the
// picture shown for a value inside it. The indicator walks its rows in order and shows the picture
// of the last row that holds the current value.
#include <cstdint>
#include <memory>

#include "engine/ui/Sprite.h"
#include "framework/data/ValueRange.h"

namespace PelorinGames::Rummy {

struct StrengthRange {
  VantrelGames::IntRange mRange;
  std::shared_ptr<engine::Sprite> mIcon;

  const std::shared_ptr<engine::Sprite>& pSprite() const { return mIcon; }
  // min <= value <= max.
  bool Contains(int32_t value) const { return value >= mRange._Min && value <= mRange._Max; }
};

}  // namespace PelorinGames::Rummy
