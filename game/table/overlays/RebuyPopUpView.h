#pragma once
// What the point-tournament manager asks of the rebuy offer it loads from "rebuycustompopup" into the
// table's container: to start with the elimination record. The offer itself (its texts, countdown
// and answers) is one of the tournament screens; the table needs this much. Main thread only.
#include "framework/ui/UiBase.h"
#include "game/protocol/records/TournamentRecords.h"

namespace PelorinGames::Rummy {

class RebuyPopUpView : public VantrelGames::UiBase {
public:
  static constexpr const char* kAssetId = "rebuycustompopup";

  virtual void Init(const SM_ELIMINATED_FROM_TOURNAMENT& record) = 0;
};

}  // namespace PelorinGames::Rummy
