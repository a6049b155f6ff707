/*
 * Extends the base table's handling of joins, new games and new deals, and listens to two
 * tournament signals from creation until destruction. The overrides let the base act first,
 * because they then read the seat, status or cards it has dealt with. The tournament handlers drop
 * records for other tables, check that the news concerns this table's session or the local player,
 * and then share one way of making that player active.
 */
#include "game/table/screen/UiTablePoints.h"

#include "engine/core/GameObject.h"
#include "framework/ui/UiItem.h"
#include "game/cards/UiCard.h"
#include "game/table/UiPlayer.h"
#include "game/table/UiPlayerDiscardedCards.h"

namespace PelorinGames::Rummy {

using Networking::SocketModelBase;

void UiTablePoints::OnCreate() {
  UiTable::OnCreate();
  ListenToTable(true);
}

void UiTablePoints::OnDestroy() {
  // Listening stops before the base is torn down, so no tournament signal arrives at a table that
  // is partly destroyed.
  ListenToTable(false);
  UiTable::OnDestroy();
}

void UiTablePoints::ListenToTable(bool add) {
  // A repeated call with the same value is ignored, so a listener is not added twice, and a
  // destroy without a create removes nothing.
  if (add == mListening) return;
  mListening = add;
  mSigTournamentPrize.Listen(
      add, Networking::SigTournamentPrize::Listener(this, &UiTablePoints::OnTournamentPrize, "OnTournamentPrize"));
  mSigTournamentPromotedPlayersList.Listen(
      add, Networking::SigTournamentPromotedPlayersList::Listener(this, &UiTablePoints::OnPromotedaPlayerListReceived,
                                                                  "OnPromotedaPlayerListReceived"));
}

void UiTablePoints::OnAddPlayerIntoTheTable(const SM_UPDATE_PLAYER& record) {
  UiTable::OnAddPlayerIntoTheTable(record);
  // The seat is looked up after the base call, so a player whom that call seats can be found.
  UiPlayer* seat = SeatedPlayer(record.userId);
  if (seat == nullptr) return;
  const SocketModelBase* session = Session();
  if (session != nullptr && session->_TableDetail && session->_TableDetail->isGameInProgress) seat->SetGameInProgress();
  // The status is read after the game-in-progress call, so the test sees whatever status that call
  // leaves behind.
  if (seat->mPlayerStatus() == PlayerStatus::Waiting && mUiPlayerDiscardedCards)
    mUiPlayerDiscardedCards->RemovePlayer(record.userId);
}

void UiTablePoints::OnBeginNewGame(const SM_BEGIN_NEW_GAME& record) {
  UiTable::OnBeginNewGame(record);
  ShowWildJokerToWaitingPlayer();
}

void UiTablePoints::OnBeginNewDeal(const SM_BEGIN_NEW_DEAL& record) {
  UiTable::OnBeginNewDeal(record);
  ShowWildJokerToWaitingPlayer();
}

void UiTablePoints::ShowWildJokerToWaitingPlayer() {
  if (LocalStatus() == PlayerStatus::Waiting && mCloseDeckWildJokerCard)
    mCloseDeckWildJokerCard->gameObject()->SetActive(true);
}

void UiTablePoints::ReturnLocalPlayerToPlay() {
  // The two steps are independent: a missing closed deck does not stop the status signal.
  if (mClosedDeckCards) mClosedDeckCards->SetVisibility(false);
  if (mSigSetLocalPlayerStatus) mSigSetLocalPlayerStatus->Dispatch(mTableID(), PlayerStatus::Active);
}

void UiTablePoints::OnTournamentPrize(const SM_TOURNAMENT_PRIZE& record) {
  if (record.tableID != mTableID()) return;
  const SocketModelBase* session = Session();
  if (session != nullptr && session->_isTournament) ReturnLocalPlayerToPlay();
}

void UiTablePoints::OnPromotedaPlayerListReceived(const SM_LIST_OF_PROMOTED_PLAYERS& record) {
  // Without the local player's data there is no id to compare with, so the list is ignored.
  if (record.tableID != mTableID() || !record.promotedPlayers || !mPlayerModel || !mPlayerModel->initData) return;
  const int64_t localId = mPlayerModel->initData->playerId;
  for (const PROMOTED_PLAYERS_PD& entry : *record.promotedPlayers) {
    if (entry.playerId != localId) continue;
    ReturnLocalPlayerToPlay();
    return;  // once, however often the list names the player
  }
}

}  // namespace PelorinGames::Rummy
