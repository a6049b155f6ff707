/*
 * Adds identity masking, a drop effect and a bonus banner to the base seat. Masking is worked out
 * from the table's state, the local player's status and this seat's own status when Init runs,
 * when the game state changes and when a seat of the table changes status. On tables without
 * masking both signals are ignored, so there it is Init that puts the normal view in place.
 */
#include "game/table/UiOpponentPlayer.h"

#include "engine/core/GameObject.h"
#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"
#include "framework/ui/Notification.h"
#include "framework/ui/UiItem.h"

namespace PelorinGames::Rummy {

using VantrelGames::UiItem;
using VantrelGames::Locale::Localization;

void UiOpponentPlayer::OnCreate() {
  UiPlayer::OnCreate();
  // The base OnCreate already sets the Active status and dispatches its signal; subscribing after
  // it keeps this seat from reacting to that first one.
  ListenOpponent(true);
}

void UiOpponentPlayer::OnDestroy() {
  ListenOpponent(false);
  UiPlayer::OnDestroy();
}

void UiOpponentPlayer::ListenOpponent(bool add) {
  if (add == mListeningOpponent) return;
  mListeningOpponent = add;
  // Adding and removing both build the listener from the same object and method, so neither has to
  // be stored.
  const auto state = SigChangeGameState::Listener(this, &UiOpponentPlayer::OnChangeGameState);
  const auto status = SigOnPlayerStatusUpdate::Listener(this, &UiOpponentPlayer::OnAnyPlayerStatusUpdate);
  if (mSigChangeGameState) add ? mSigChangeGameState->AddListener(state) : mSigChangeGameState->RemoveListener(state);
  if (mSigOnPlayerStatusUpdate)
    add ? mSigOnPlayerStatusUpdate->AddListener(status) : mSigOnPlayerStatusUpdate->RemoveListener(status);
}

bool UiOpponentPlayer::MaskingEnabled() const {
  const Networking::SocketModelBase* session = Session();
  return session && session->_TableDetail && session->_TableDetail->tableMaskingEnabled;
}

void UiOpponentPlayer::Init(const SM_UPDATE_PLAYER& record) {
  // For a record of this table the base Init then sets Active, and the signal of that change runs
  // the masking test again with the new status.
  SetAvatarMasking(MaskingEnabled() && CanMasking(TableState()));
  UiPlayer::Init(record);
  // Chips and rank come from the model's entry, not from the record; the base Init has already set
  // the user id looked up here. An unknown player gets 0 for both.
  const SM_UPDATE_PLAYER* player = mPlayerModel ? mPlayerModel->GetPlayerData(mTableId, UserId()) : nullptr;
  SetRankChipsInfo(player ? player->tournamentChips : 0, player ? player->tournamentRank : 0);
}

void UiOpponentPlayer::SendBonusMsg(float seconds) {
  if (!mSigSendNotification) return;
  VantrelGames::Notification notice;
  notice.Message = Localization::Format("msg_otherplayerbonustime",
                                        {VantrelGames::PlaceholderText::EscapeRichText(mPlayerName)});
  notice.ActionType = VantrelGames::NotificationHideAction::Timer;
  notice.ShowTime = seconds;
  notice.Priority = 2;
  notice.ShowImmediately = true;
  notice.Type = 0;
  notice.Position = VantrelGames::NotificationPosition::Default;
  notice.Parent = gameObject()->GetParent();
  // Kept so that HideBonusMessage can withdraw the banner before its own time runs out.
  mBonusMsgID = notice.ID;
  mSigSendNotification->Dispatch(notice, mTableId);
}

void UiOpponentPlayer::SetPlayerStatus(PlayerStatus status) {
  UiPlayer::SetPlayerStatus(status);
  // Has to follow the base call, which writes the status name into the same label.
  if (status == PlayerStatus::WrongShow)
    if (UiItem* text = mTxtPlayerStaus.Get()) text->SetText("Lost");
  if (UiItem* blur = blurImage.Get()) {
    if (status == PlayerStatus::Active) {
      blur->SetVisibility(false);
    } else {
      blur->SetVisibility(true);
      // A second Dropped in a row, say from a drop record and then a status record, finds the flag
      // set and does not replay the animations.
      if (status == PlayerStatus::Dropped && !isDroppedAnimDone) {
        blur->PlayAnim("BlurIn");
        if (UiItem* background = DroppedBG.Get()) background->PlayAnim("CirclePulse");
        if (UiItem* icon = mImgPlayerStatus.Get()) icon->PlayAnim("DroppedCardPulse");
        isDroppedAnimDone = true;
      }
    }
  }
  if (status != PlayerStatus::Dropped) isDroppedAnimDone = false;
}

bool UiOpponentPlayer::CanMasking(GameStateEnum state) const {
  switch (state) {
    case GameStateEnum::INITIALIZED:
    case GameStateEnum::TOSS_IN_PROGRESS:
    case GameStateEnum::GAME_END_RESULT_SCREEN:
    case GameStateEnum::GAME_OVER: return true;
    // A Points deal still hides the opponent at this stage; the other variants go on to the
    // waiting test below.
    case GameStateEnum::DEAL_STARTED: {
      const GameStartData* start = StartData();
      if (start && start->gameVariant == GameVariant::Points) return true;
      break;
    }
    default: break;
  }
  // Reached by the states that do not settle the matter, such as RUNNING: one waiting player,
  // local or opponent, is enough to mask.
  const Networking::SocketModelBase* session = Session();
  return (session && session->_localPlayerStatus == PlayerStatus::Waiting) || mPlayerStatus() == PlayerStatus::Waiting;
}

void UiOpponentPlayer::SetAvatarMasking(bool on) {
  if (engine::GameObject* normal = mContainer.Get()) normal->SetActive(!on);
  if (engine::GameObject* masked = mMaskedContainer.Get()) masked->SetActive(on);
  if (engine::GameObject* mark = mMaskedStatusContainer.Get(); mark && on)
    mark->SetActive(mPlayerStatus() == PlayerStatus::Waiting);
}

void UiOpponentPlayer::OnChangeGameState(int64_t tableId, GameStateEnum state) {
  if (tableId == mTableId && MaskingEnabled()) SetAvatarMasking(CanMasking(state));
}

// The seat that changed is not looked at, because the local player's status counts as much as this
// seat's own.
void UiOpponentPlayer::OnAnyPlayerStatusUpdate(int64_t tableId, engine::Handle<IPlayerSeat>) {
  if (tableId == mTableId && MaskingEnabled()) SetAvatarMasking(CanMasking(TableState()));
}

}  // namespace PelorinGames::Rummy
