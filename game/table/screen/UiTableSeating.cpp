// The table screen's seated players: one seat view per seated player (views of players who left
// are reused, never destroyed while the screen lives), the opponents placed in the numbered seat
// slots round the local player, and the seats reported to the screens around the table. Players
// come and go at any time, before a game and during one.
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/content/Template.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"
#include "game/cards/UiCard.h"
#include "game/table/GameExtensions.h"
#include "game/table/UiOpponentPlayerSeat.h"
#include "game/table/UiPlayer.h"
#include "game/table/screen/SeatViewCalls.h"
#include "game/table/screen/UiTable.h"

namespace PelorinGames::Rummy {

using Networking::SocketModelBase;
using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::TextForm;
using VantrelGames::VDebug;

namespace {

// A table never has more seats than this, whatever a record says.
constexpr size_t kMostSeats = 6;

// The search reads the seated list alone, so a view that is merely waiting for reuse is not found.
// A view removed without permanence stays in that list and is found again. Null handles are
// skipped; the result is null when nobody has the id.
UiPlayer* FindSeated(const std::vector<engine::Handle<UiPlayer>>& players, int64_t userId) {
  for (const auto& player : players)
    if (player && player->UserId() == userId) return player.Get();
  return nullptr;
}

}  // namespace

// Seats or refreshes one player. The steps run in order: model, view, seat arrangement, history,
// then the checks that concern the local player alone.
void UiTable::OnAddPlayerIntoTheTable(const SM_UPDATE_PLAYER& record) {
  SocketModelBase* session = Session();
  // In a tournament whose status is set, the record is dropped before the model or any view
  // changes.
  if (session != nullptr && session->_isTournament && session->_tournamentStatus != TournamentStatus::NONE) {
    if (VDebug::CanLog(Mask::Game)) engine::Log::Error("SM_UPDATE_PLAYER Return");
    return;
  }
  // The model learns of the player before a view is sought, so it has the record even when no view
  // is free.
  if (mPlayerModel) mPlayerModel->AddPlayer(record);
  const bool inProgress = session != nullptr && session->_TableDetail && session->_TableDetail->isGameInProgress;
  if (VDebug::CanLog(Mask::Game))
    engine::Log::Info("IsGameInprogress: " + TextForm::Of(inProgress) + "  Player:" + std::to_string(record.userId) +
                      " Isplaying:" + TextForm::Of(record.isPlaying));
  const bool isLocal = mPlayerModel && mPlayerModel->initData && record.userId == mPlayerModel->initData->playerId;

  UiPlayer* view = FindSeated(mActivePlayers, record.userId);
  if (view != nullptr) {
    // A seated view may have been switched off, so it is switched on again. Only a view already
    // seated during a running game takes the update path; a newly taken view goes through Init
    // even mid-game.
    view->gameObject()->SetActive(true);
    if (inProgress)
      SeatViewCalls::UpdatePlayerData(*view, record);
    else
      SeatViewCalls::Init(*view, record);
  } else {
    // The local player has one fixed view and never draws from the opponents' pool. The pool may
    // return null, and then the player is not added to the seated list.
    view = isLocal ? mLocalPlayer.Get() : GetEmptyPlayerSlot(mTransUiOpponentPlayersRef.Get());
    if (view != nullptr) {
      view->gameObject()->SetActive(true);
      SeatViewCalls::Init(*view, record);
      // The view must join the list before ArrangeSeats, which places and reports only what the
      // list holds.
      mActivePlayers.emplace_back(view);
    }
    ArrangeSeats();
  }
  if (view != nullptr && view->mPlayerStatus() != PlayerStatus::Waiting) {
    AddToHistory(view);
    ArrangeSeats();
  }

  if (!isLocal) return;
  // A negative seat for the local player shows the table as closed, and the full-table check is
  // skipped.
  if (record.seat < 0) {
    ShowTableClosed(mTableId);
    return;
  }
  int32_t numSeats = mTotalPlayerCount;
  if (session != nullptr && session->_TableDetail) numSeats = session->_TableDetail->numSeats;
  // The local player is already counted here. With 2 seats and 3 seated views, 2 < 3 reports a
  // full table; with exactly 2 views nothing is shown.
  if (numSeats < int32_t(mActivePlayers.size())) ShowTableFull(mTableId);
}

// An inactive game object marks a view as free. The local view is passed over even when inactive,
// so it can't be handed to an opponent.
UiPlayer* UiTable::GetEmptyPlayerSlot(engine::Transform* parent) {
  for (const auto& player : mUiPlayers) {
    if (!player || player.Get() == mLocalPlayer.Get() || player->gameObject()->activeSelf()) continue;
    // Activating the view claims it: the next call skips it.
    player->gameObject()->SetActive(true);
    player->SetParent(parent);
    return player.Get();
  }
  // Views are bounded by the most seats a table has, whatever the records say: a table of fewer
  // seats still seats the players the server names, so that a full table is seen and reported.
  const size_t seats = kMostSeats;
  if (mUiPlayers.size() >= seats) {
    engine::Log::Error(fmt::format("Table {0}: every one of its {1} seat views is taken", mTableId, seats));
    return nullptr;
  }
  if (!mUiPlayerTemplate) return nullptr;
  engine::GameObject* copy =
      engine::CopyObject(*mUiPlayerTemplate->gameObject(), parent != nullptr ? parent->gameObject() : nullptr);
  UiPlayer* view = copy != nullptr ? copy->GetComponent<UiPlayer>() : nullptr;
  if (view == nullptr) return nullptr;
  copy->SetName(mUiPlayerTemplate->gameObject()->GetName());
  copy->SetActive(true);
  view->SetParent(parent);
  // The table id is set before the caller runs Init on the new view.
  SeatViewCalls::SetTableId(*view, mTableId);
  // Listing the view here makes it reusable later; putting it among the seated players is left to
  // the caller.
  mUiPlayers.emplace_back(view);
  return view;
}

void UiTable::OnUpdatePlayers(const SM_UPDATE_PLAYER_COMBINED& record) {
  // A missing list counts as empty, which unseats everyone but the local player.
  const std::vector<SM_UPDATE_PLAYER> entries = record.playetDetails.value_or(std::vector<SM_UPDATE_PLAYER>{});
  for (SM_UPDATE_PLAYER entry : entries) {
    // Each entry is a copy, so it can take the combined record's table id before it is handled as
    // a single record.
    entry.tableID = record.tableID;
    OnAddPlayerIntoTheTable(entry);
  }
  // Every seated player the list leaves out, also several of them.
  std::vector<engine::Handle<UiPlayer>> kept;
  for (const auto& player : mActivePlayers) {
    if (!player) continue;
    const bool listed = std::any_of(entries.begin(), entries.end(),
                                    [&player](const SM_UPDATE_PLAYER& e) { return e.userId == player->UserId(); });
    if (listed) {
      kept.push_back(player);
      continue;
    }
    if (player.Get() == mLocalPlayer.Get()) {
      // The local player stays seated; while waiting it only leaves the history.
      if (player->mPlayerStatus() == PlayerStatus::Waiting) RemoveFromHistory(player->UserId());
      kept.push_back(player);
      continue;
    }
    RemoveFromHistory(player->UserId());
    SeatViewCalls::RemoveFromTable(*player);
  }
  // With three seated and one left out, 2 != 3 and the seats are arranged again. The additions
  // above have already arranged theirs.
  const bool changed = kept.size() != mActivePlayers.size();
  mActivePlayers = std::move(kept);
  if (changed) ArrangeSeats();
}

// Without the permanent flag the player's view is reset but stays in the seated list, so a later
// record for the same id reuses it.
void UiTable::OnRemovePlayerFromTheTable(const SM_REMOVE_PLAYER& record) {
  UiPlayer* player = FindSeated(mActivePlayers, record.userId);
  if (player != nullptr) {
    if (player == mLocalPlayer.Get()) {
      ResetTableData();
      const SocketModelBase* session = Session();
      const bool stays = session != nullptr && (session->_isPlaySimilarTablePopupShown || session->_isPlaySimilarTableSelected ||
                                                session->_isTournament || session->_isLastGameSelected);
      // Any one of these session flags keeps the closed message away; without a session it is
      // shown.
      if (!stays) ShowTableClosed(mTableId);
    }
    SeatViewCalls::ResetData(*player);
    if (record.permanently && player != mLocalPlayer.Get()) {
      std::erase_if(mActivePlayers, [player](const engine::Handle<UiPlayer>& p) { return p.Get() == player; });
      SeatViewCalls::RemoveFromTable(*player);
    }
    // The id comes from the record, so this does not depend on the view that was just reset.
    RemoveFromHistory(record.userId);
  }
  ArrangeSeats();
}

void UiTable::OnPlayerAway(const SM_PLAYER_AWAY& record) {
  // Other players' away records are ignored here.
  if (!mLocalPlayer || record.userId != mLocalPlayer->UserId()) return;
  SocketModelBase* session = Session();
  if (session != nullptr) session->isPlayerAway = record.isAway;
  if (record.isAway) {
    HideHistory();
    // A card in mid-drag is released before its handle is cleared, so the drag does not outlive
    // the player's absence.
    if (UiCard* dragged = mDraggableCard.Get()) {
      engine::PointerEventData ended;
      dragged->OnEndDrag(ended);
      dragged->SetDragEnd();
    }
    mDraggableCard = nullptr;
    if (mCreateNewCardGroupIcon) mCreateNewCardGroupIcon->SetVisibility(false);
    return;
  }
  // On return the auto-drop toggle appears only in a running game, outside the local turn and any
  // declaration, for an active player whose missed-turn count is not 3. Without a session it stays
  // as it was.
  const bool running = session != nullptr && session->_GameStateEnum == GameStateEnum::RUNNING;
  const bool localTurn = mCurrentPlayer && mCurrentPlayer.Get() == mLocalPlayer.Get();
  if (running && !localTurn && !mDeclaringCards && mLocalPlayer->mPlayerStatus() == PlayerStatus::Active &&
      record.consecutiveTurnsMissedCount != 3 && mToggleAutoDropBtn)
    mToggleAutoDropBtn->SetVisibility(true);
}

void UiTable::OnUpdateTableInfo(const SM_UPDATE_TABLE& record) {
  // This count is the fallback for the full-table check when the session has no table detail.
  mTotalPlayerCount = record.numSeats;
  if (mGameDataModel) {
    // Using find leaves the map unchanged when this table has no start data.
    const auto start = mGameDataModel->gameStartData.find(mTableId);
    if (start != mGameDataModel->gameStartData.end()) start->second.numPlayers = record.numSeats;
  }
  // During a game the dealer mark, game state and auto-drop toggle are left alone.
  if (record.isGameInProgress) return;
  for (const auto& player : mActivePlayers)
    if (player) SeatViewCalls::RemoveDealer(*player);
  if (mSigChangeGameState) mSigChangeGameState->Dispatch(mTableId, GameStateEnum::INITIALIZED);
  ChangeAutoDropToggleButton(false);
}

// Null handles are filtered out, and players keep the order of the seated list. The signal goes
// out on every call, even when nothing moved, and its list includes the local player if seated.
void UiTable::ArrangeSeats() {
  std::vector<IPlayerSeat*> players;
  std::vector<engine::Handle<UiPlayer>> reported;
  for (const auto& player : mActivePlayers)
    if (player) {
      players.push_back(player.Get());
      reported.push_back(player);
    }
  std::vector<UiOpponentPlayerSeat*> slots;
  for (const auto& slot : mUiOpponentPlayerSeats)
    if (slot) slots.push_back(slot.Get());
  GameExtensions::ArrangeSeatsOfOpponent(players, slots);
  if (mSigOnTotalPlayersIntheTable) mSigOnTotalPlayersIntheTable->Dispatch(reported, mTableId);
}

}  // namespace PelorinGames::Rummy
