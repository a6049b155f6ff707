#pragma once
// What the last-deal command asks of the screen it loads: the screen's component takes the
// server's last-hand history through Init. The last-deal screens implement it; the command finds
// it on the loaded node and leaves a node without one as it is. Main thread only.
#include "game/protocol/records/ResultRecords.h"

namespace PelorinGames::Rummy {

class ILastDealScreen {
public:
  virtual ~ILastDealScreen() = default;
  virtual void Init(const SM_LAST_HAND_HISTORY& record) = 0;
};

}  // namespace PelorinGames::Rummy
