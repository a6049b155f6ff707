#include "game/table/overlays/ResultScreenManager.h"

#include "framework/core/VDebug.h"
#include "framework/localisation/Localization.h"
#include "framework/ui/Notification.h"
#include "game/table/UiPlayer.h"

namespace PelorinGames::Rummy {

using VantrelGames::Locale::Localization;

namespace {
constexpr int32_t kDeclareNoticePriority = 1;
constexpr int32_t kDeclareNoticeType = 2;
}  // namespace

void ResultScreenManager::Init(int64_t tableId, engine::GameObject* tableNode, UiPlayer* localPlayer) {
  mTableId = tableId;
  mTableNode = tableNode;
  mLocalPlayer = localPlayer;
  Listen(true);
}

void ResultScreenManager::OnDestroy() {
  Listen(false);
  BaseBehaviour::OnDestroy();
}

void ResultScreenManager::Listen(bool add) {
  if (add == mListening) return;
  mListening = add;
  const auto wire = [add](auto& signal, const auto& listener) {
    if (!signal) return;
    if (add)
      signal->AddListener(listener);
    else
      signal->RemoveListener(listener);
  };
  wire(mSigAllDeclare, Networking::SigAllDeclare::Listener(this, &ResultScreenManager::OnAllDeclare));
  wire(mSigShowDeclarationNotification,
       SigShowDeclarationNotification::Listener(this, &ResultScreenManager::OnShowDeclarationNotification));
}

void ResultScreenManager::OnAllDeclare(SM_ALL_DECLARE record) {
  if (record.tableID != mTableId) return;
  const int64_t localId = mPlayerModel && mPlayerModel->initData ? mPlayerModel->initData->playerId : 0;
  if (record.userId == localId || !mLocalPlayer) return;
  const PlayerStatus status = mLocalPlayer->mPlayerStatus();
  if (status != PlayerStatus::Active && status != PlayerStatus::Away) return;
  std::string name = mPlayerModel ? mPlayerModel->GetPlayerName(mTableId, record.userId) : std::string();
  if (name.empty()) name = std::to_string(record.userId);
  ShowDeclarationNotice(name, record.timeLeft, record.timeLeft);
}

void ResultScreenManager::OnShowDeclarationNotification(std::string name, std::tuple<int64_t, int64_t, int64_t> times) {
  const auto [timeLeft, totalTime, tableId] = times;
  if (tableId != mTableId) return;
  ShowDeclarationNotice(name, timeLeft, totalTime);
}

void ResultScreenManager::ShowDeclarationNotice(const std::string& name, int64_t timeLeft, int64_t totalTime) {
  mDeclarationByOtherPlayer = !name.empty();
  if (mSigPlayStep) mSigPlayStep->Dispatch(mDeclarationByOtherPlayer ? FTUEStep::DeclareOpp : FTUEStep::DeclareYou, Node());
  std::string text;
  if (!mDeclarationByOtherPlayer) {
    text = Localization::Get("group_and_declare_message");
  } else {
    const bool old = mGameDataModel && mGameDataModel->DesignType == DesignType::Old;
    // The name is a value of the text, never part of its format.
    text = Localization::Format(old ? "group_and_declare_message_with_userId" : "rich_group_and_declare_message_with_userId",
                                {name});
  }
  if (mLocalPlayer) mLocalPlayer->OnDeclareExtraTime(float(timeLeft / 1000), float(totalTime / 1000));

  VantrelGames::Notification notification;
  notification.ActionType = VantrelGames::NotificationHideAction::ButtonClick;
  notification.Priority = kDeclareNoticePriority;
  notification.Type = kDeclareNoticeType;
  notification.Position = VantrelGames::NotificationPosition::Default;
  notification.ShowImmediately = true;
  notification.Message = text;
  notification.ButtonText = Localization::Get("declare_button_text");
  const engine::Handle<ResultScreenManager> self(this);
  notification.ButtonCallback = [self] {
    if (self) self->OnDeclareBtnClicked();
  };
  notification.Parent = gameObject();
  mDeclareNoticeId = notification.ID;
  if (mSigSendNotification) mSigSendNotification->Dispatch(notification, mTableId);

  if (mLocalPlayer)
    mLocalPlayer->OnTimerEndCallback = [self](UiPlayer* seat) {
      ResultScreenManager* manager = self.Get();
      if (manager == nullptr || seat == nullptr || !seat->IsLocalPlayer()) return;
      if (manager->mSigHideNotification) manager->mSigHideNotification->Dispatch(manager->mDeclareNoticeId, manager->mTableId);
    };
}

void ResultScreenManager::OnDeclareBtnClicked() {
  VantrelGames::VDebug::Log("group_and_declare_message: OnDeclareBtnClicked", VantrelGames::Mask::Game,
                            VantrelGames::Priority::Low);
  if (mSigCardArrangementDeclared) mSigCardArrangementDeclared->Dispatch(mTableId, mDeclarationByOtherPlayer);
}

}  // namespace PelorinGames::Rummy
