#pragma once
// A development stand-in for the tournament ranking: when it starts it fabricates the ranking pages
// of `DataCount` players, `numberofItemsinPage` to a page, with the local player at
// `currentPlayerPos`, and logs "DATA ADDED !!!!!". Entry k has position k, rank k + 1, user id k and
// k × 100 chips; the local player's avatar is 1, the others' 2. OnGetData stamps a table id on a
// page. Nothing else reads these records. Main thread only.
#include <cstdint>
#include <vector>

#include "framework/ioc/ComponentBases.h"
#include "game/protocol/records/SubRecords.h"
#include "game/protocol/records/TournamentRecords.h"

namespace PelorinGames::Rummy {

class RanklSimulation : public VantrelGames::BaseBehaviour {
public:
  int32_t currentPlayerPos = 15;
  int32_t DataCount = 50;
  int32_t numberofItemsinPage = 20;

  void OnStart() override;
  // The page `page` with `tableId` stamped on it; null for a page that was not made.
  const SM_TOURNAMENT_RANKING* OnGetData(int64_t tableId, int32_t page);

  const RANKING_ENTRY_PD& CurrentPlayer() const { return currentPlayer; }
  const std::vector<SM_TOURNAMENT_RANKING>& Pages() const { return mRankingData; }

private:
  RANKING_ENTRY_PD currentPlayer;
  std::vector<SM_TOURNAMENT_RANKING> mRankingData;
};

}  // namespace PelorinGames::Rummy
