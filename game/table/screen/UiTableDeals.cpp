/*
 * Narrows the pool-and-deal table to the rules of a deals game. The record handlers let the base
 * class apply the record first and then adjust what is shown, so they read the seats, hand and
 * status the base left behind. Seat changes lead to UpdateWaitingMessage, table details also to
 * LoadKnockOutPopUp, and turn, draw and discard records to ShowDrop and ShowAutoDrop. Whether a
 * drop is on offer rests on the size of mActivePlayers and on the knock-out flag in the session's
 * stored table detail. Turn and bonus-time records are ignored whole, base handling included,
 * while the connection is down.
 */
#include "game/table/overlays/UiWaitingScreen.h"
#include "game/table/screen/UiTableDeals.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "framework/localisation/Localization.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiToggleItem.h"
#include "game/core/GameUtilities.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/table/UiPlayer.h"
#include "game/table/overlays/TableOverlay.h"
#include "game/table/screen/SnGManagerView.h"

namespace PelorinGames::Rummy {

using Networking::SocketModelBase;
using VantrelGames::Locale::Localization;

namespace {
// A hand between turns; one more card is the own turn's draw.
constexpr size_t kHandBetweenTurns = 13;

// Away counts with Active for refreshing the auto-drop toggle; the drop button at the start of the
// own turn asks for Active alone.
bool ActiveOrAway(PlayerStatus status) { return status == PlayerStatus::Active || status == PlayerStatus::Away; }
}  // namespace

void UiTableDeals::Init(int64_t tableId, int32_t totalPlayers, const std::vector<UiCard*>& cards) {
  UiTablePoolAndDeal::Init(tableId, totalPlayers, cards);
  const GameStartData* start = StartData();
  // Start data can be missing and the manager may not be set on the template; in both cases the
  // table runs on without it.
  if (start != nullptr && start->gameVariant == GameVariant::Deal_SnG && _SnGManager)
    _SnGManager->Init(tableId, start->gameVariant);
}

void UiTableDeals::OnUpdateTableInfo(const SM_UPDATE_TABLE& record) {
  UiTablePoolAndDeal::OnUpdateTableInfo(record);
  // Three rounds give 3 * 80 = 240. UiTable::OnUpdatePlayerScore shows this value in place of the
  // server's score between games.
  mInitialScoreValue = record.numRounds * kScorePerDeal;
  UpdateWaitingMessage();
  LoadKnockOutPopUp(record);
}

void UiTableDeals::OnWaitingPlayers(int64_t tableId) {
  UiTablePoolAndDeal::OnWaitingPlayers(tableId);
  UpdateWaitingMessage();
  const SocketModelBase* session = Session();
  // This call brings just a table id, so the pop-up is judged by the stored detail; before one is
  // stored, the next OnUpdateTableInfo decides.
  if (session != nullptr && session->_TableDetail) LoadKnockOutPopUp(*session->_TableDetail);
}

void UiTableDeals::OnAddPlayerIntoTheTable(const SM_UPDATE_PLAYER& record) {
  UiTablePoolAndDeal::OnAddPlayerIntoTheTable(record);
  UpdateWaitingMessage();
}

void UiTableDeals::OnRemovePlayerFromTheTable(const SM_REMOVE_PLAYER& record) {
  UiTablePoolAndDeal::OnRemovePlayerFromTheTable(record);
  UpdateWaitingMessage();
}

// ---- the waiting message ----

void UiTableDeals::UpdateWaitingMessage() {
  UiWaitingScreen* waiting = mUiWaitingScreen.Get();
  if (waiting == nullptr) return;
  // With 6 seats and 4 players this gives 2. The size is cast to a signed type first, so a surplus
  // of players comes out negative and hides the screen instead of wrapping to a huge number.
  const int32_t missing = mTotalPlayers() - static_cast<int32_t>(mActivePlayers.size());
  if (missing <= 0 || IsTournamentTable()) {
    waiting->Hide();
    return;
  }
  waiting->Show();
  waiting->SetMessage(Localization::Format("waiting_for_others_dealrummy", {std::to_string(missing)}));
}

// ---- the knock-out pop-up ----

bool UiTableDeals::IsKnockOut(const SM_UPDATE_TABLE* record) const {
  if (record != nullptr) return static_cast<GameVariant>(record->gameVariant) == GameVariant::KNOCK_OUT;
  const SocketModelBase* session = Session();
  if (session != nullptr && session->_TableDetail)
    return static_cast<GameVariant>(session->_TableDetail->gameVariant) == GameVariant::KNOCK_OUT;
  const GameStartData* start = StartData();
  return start != nullptr && start->gameVariant == GameVariant::KNOCK_OUT;
}

bool UiTableDeals::IsDropKnockOut(const SM_UPDATE_TABLE* record) const {
  // The record decides just the variant. The drop flag comes from the session's stored detail even
  // when a record is passed, so the answer is false until a detail with client properties is
  // stored.
  if (!IsKnockOut(record)) return false;
  const SocketModelBase* session = Session();
  return session != nullptr && session->_TableDetail && session->_TableDetail->clientProperties &&
         session->_TableDetail->clientProperties->dropButtonEnabledKnockOut;
}

void UiTableDeals::LoadKnockOutPopUp(const SM_UPDATE_TABLE& record) {
  // Due while the game has not started, once per table, and unless the stored setting suppresses
  // it; OnKnockOutInfoPopUpShown hands that setting's setter to the "don't show again" offer.
  const bool due = IsKnockOut(&record) && !isKnockOutInfoShown && !GameUtilities::IsKnockOutPopUpShow() &&
                   !record.isGameInProgress;
  if (!due) return;
  // Set before the request: OnUpdateTableInfo and OnWaitingPlayers both come here, and the second
  // would otherwise ask again while the dialog is still loading.
  isKnockOutInfoShown = true;
  RequestInfoPopUp("msg_KnockOut", "header_KnockOut",
                   [this](engine::Handle<UiRummyDialogBox> box) { OnKnockOutInfoPopUpShown(box); });
}

void UiTableDeals::OnKnockOutInfoPopUpShown(engine::Handle<UiRummyDialogBox> box) {
  OfferDontShowAgain(box, &GameUtilities::SetIsKnockOutPopUpShow);
}

// ---- dropping ----

bool UiTableDeals::mIsMoreThanTwoPlayers() const { return mActivePlayers.size() > 2; }

bool UiTableDeals::Connected() const {
  const SocketModelBase* session = Session();
  return session != nullptr && session->_connectionEstablished;
}

// Two players at a drop-enabled knock-out may drop but get no auto-drop; three there get the same.
// Three players at another table get both, two get neither.
bool UiTableDeals::DropAllowed() const { return mIsMoreThanTwoPlayers() || IsDropKnockOut(nullptr); }
bool UiTableDeals::AutoDropAllowed() const { return mIsMoreThanTwoPlayers() && !IsDropKnockOut(nullptr); }

void UiTableDeals::ShowDrop(bool shown) {
  if (mDropBtn) mDropBtn->SetVisibility(shown);
}
void UiTableDeals::ShowAutoDrop(bool shown) {
  if (mToggleAutoDropBtn) mToggleAutoDropBtn->SetVisibility(shown);
}

void UiTableDeals::OnPlayerTurnBegin(const SM_PLAYER_TURN_BEGIN& record) {
  if (!Connected()) return;
  UiTablePoolAndDeal::OnPlayerTurnBegin(record);
  if (IsLocalUser(record.userId)) {
    if (!mDeclaringCards && LocalStatus() == PlayerStatus::Active) {
      ShowDrop(DropAllowed());
      // Overrides the line above: 14 cards mean that the turn's card is already drawn, and the
      // drop is offered just before the draw.
      if (mHandCards.size() > kHandBetweenTurns) ShowDrop(false);
    }
  } else if (ActiveOrAway(LocalStatus())) {
    ShowAutoDrop(AutoDropAllowed());
  }
}

void UiTableDeals::OnAddBonusTimer(const SM_PLAYER_TURN_BONUS_TIME& record) {
  if (!Connected()) return;
  UiTablePoolAndDeal::OnAddBonusTimer(record);
  const bool local = IsLocalUser(record.userId);
  // Exactly 13 cards mean the draw is still to come. An open finish dialog keeps the button away,
  // since OnFinishBtnClicked has just hidden it.
  if (!mDeclaringCards && local && mHandCards.size() == kHandBetweenTurns && !mFinishDialogBox) ShowDrop(DropAllowed());
  if (local && mHandCards.size() > kHandBetweenTurns) ShowDrop(false);
  if (!local && ActiveOrAway(LocalStatus())) ShowAutoDrop(AutoDropAllowed());
}

void UiTableDeals::OnDrewCardFromClosedDeck(const SM_DREW_FROM_CLOSED& record) {
  UiTablePoolAndDeal::OnDrewCardFromClosedDeck(record);
  if (IsLocalUser(record.userId)) {
    ShowAutoDrop(false);
    ShowDrop(false);
  } else if (ActiveOrAway(LocalStatus())) {
    ShowAutoDrop(AutoDropAllowed());
  }
}

void UiTableDeals::OnDrewCardFromOpen(const SM_DREW_FROM_OPEN& record) {
  UiTablePoolAndDeal::OnDrewCardFromOpen(record);
  // A drawer without a seat here is treated like the local player: both controls go.
  if (IsLocalUser(record.userId) || SeatedPlayer(record.userId) == nullptr) {
    ShowDrop(false);
    ShowAutoDrop(false);
    return;
  }
  ShowDrop(false);
  if (LocalStatus() == PlayerStatus::Active) ShowAutoDrop(AutoDropAllowed());
}

void UiTableDeals::OnDiscaredToFaceUp(const SM_DISCARD_TO_FACE_UP& record) {
  UiTablePoolAndDeal::OnDiscaredToFaceUp(record);
  if (ActiveOrAway(LocalStatus())) ShowAutoDrop(mIsMoreThanTwoPlayers());
}

void UiTableDeals::OnPlayerAway(const SM_PLAYER_AWAY& record) {
  UiTablePoolAndDeal::OnPlayerAway(record);
  // Just the local player's return is handled here; going away, or another player's change, leaves
  // the toggle as the base left it.
  if (record.isAway || !IsLocalUser(record.userId)) return;
  const bool onTurn = mCurrentPlayer && mCurrentPlayer->IsLocalPlayer();
  if (TableState() == GameStateEnum::RUNNING && !onTurn && !mDeclaringCards && LocalStatus() == PlayerStatus::Active &&
      record.consecutiveTurnsMissedCount != 3)
    ShowAutoDrop(mIsMoreThanTwoPlayers());
}

// UiTable::LayInFinishSlot asks this when another player's card goes into the finish slot, so the
// toggle follows the deals rule there too.
bool UiTableDeals::AutoDropOffered() const { return UiTablePoolAndDeal::AutoDropOffered() && AutoDropAllowed(); }

void UiTableDeals::ChangeAutoDropToggleButton(bool isOn) {
  if (mIsMoreThanTwoPlayers()) UiTablePoolAndDeal::ChangeAutoDropToggleButton(isOn);
}

}  // namespace PelorinGames::Rummy
