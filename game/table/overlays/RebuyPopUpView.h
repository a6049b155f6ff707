#pragma once
// What the point-tournament manager asks of the rebuy offer it loads ("rebuycustompopup"): to start
// from the elimination record. The offer itself is one of the tournament screens. Main thread only.
#include "framework/ioc/ComponentBases.h"
#include "game/protocol/records/TournamentRecords.h"

namespace PelorinGames::Rummy {

class RebuyPopUpView : public VantrelGames::BaseBehaviour {
public:
  virtual void Init(const SM_ELIMINATED_FROM_TOURNAMENT& record) = 0;
};

}  // namespace PelorinGames::Rummy
