#pragma once
// The expert tip the table shows: its message, the card it is about, and what it highlights (the
// open deck's top card, hand cards one by one, and whole groups of the hand by index). Owned by the
// table while the tip is up. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace PelorinGames::Rummy {

class UiCard;

struct ExpertTipData {
  std::string GroupName;
  int32_t ExpertTipsOpenDeckCardId = -1;
  engine::Handle<UiCard> ExpertTipCard;
  std::string message;
  std::vector<int32_t> ExpertTipsHandCards;
  std::vector<int32_t> ExpertTipsGroup;
  // The notification that shows the message; empty until shown.
  std::string MessageID;
};

}  // namespace PelorinGames::Rummy
