/*
 * Fabricates a fixed set of ranking pages on start and then serves them by page index.
 */
#include "game/core/RanklSimulation.h"

#include "framework/core/VDebug.h"

namespace PelorinGames::Rummy {

void RanklSimulation::OnStart() {
  currentPlayer = RANKING_ENTRY_PD{};
  currentPlayer.avatarId = 1;
  currentPlayer.pos = currentPlayerPos;
  currentPlayer.rank = currentPlayerPos + 1;
  currentPlayer.chips = currentPlayerPos * 100;
  currentPlayer.userId = currentPlayerPos;

  // A page size of zero or less becomes 1, which keeps the division below valid.
  const int32_t perPage = numberofItemsinPage > 0 ? numberofItemsinPage : 1;
  // With 50 players and 20 to a page, 50 / 20 + 1 gives 3 pages holding 20, 20 and 10 entries.
  const int32_t pages = DataCount / perPage + 1;
  mRankingData.clear();
  int32_t k = 0;
  for (int32_t i = 0; i < pages; ++i) {
    SM_TOURNAMENT_RANKING page;
    page.page = i;
    page.totalPages = pages;
    page.currentPlayer = currentPlayer;
    std::vector<RANKING_ENTRY_PD> entries;
    // k runs on across pages, so page 1 starts at position 20.
    for (int32_t n = 0; n < perPage && k < DataCount; ++n, ++k) {
      RANKING_ENTRY_PD entry;
      entry.pos = k;
      entry.rank = k + 1;
      entry.userId = k;
      entry.chips = k * 100;
      entry.avatarId = k == currentPlayerPos ? 1 : 2;
      entries.push_back(entry);
    }
    page.entries = std::move(entries);
    mRankingData.push_back(std::move(page));
  }
  VantrelGames::VDebug::LogError("DATA ADDED !!!!!");
}

const SM_TOURNAMENT_RANKING* RanklSimulation::OnGetData(int64_t tableId, int32_t page) {
  if (page < 0 || page >= static_cast<int32_t>(mRankingData.size())) return nullptr;
  mRankingData[page].tableID = tableId;
  // The pointer leads into the stored pages: a later call for the same page restamps it, and
  // another OnStart invalidates it.
  return &mRankingData[page];
}

}  // namespace PelorinGames::Rummy
