#include "game/table/overlays/UiRefreshTable.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "framework/content/UiLoadingScreen.h"
#include "game/core/AnalyticEvent.h"
#include "game/protocol/records/ClientRequests.h"

namespace PelorinGames::Rummy {

namespace {

// The reply the full-state request waits for (SM_FULL_GAME_STATE).
constexpr const char* kFullGameStateReply = "p118";
constexpr const char* kTimeoutCall = "OnRefreshTimeout";

using VantrelGames::AssetLoading::UiLoadingCursor;

}  // namespace

void UiRefreshTable::OnCreate() {
  UiItem::OnCreate();
  RegisterOperation(kTimeoutCall, [this] { OnTimeout(); });
  if (mSigGetFullGameState)
    mSigGetFullGameState->AddListener(SigGetFullGameState::Listener(this, &UiRefreshTable::GetFullGameState));
  if (mSigUpdateTable)
    mSigUpdateTable->AddListener(Networking::SigUpdateTable::Listener(this, &UiRefreshTable::OnUpdateTable));
  if (mSigFullGameState)
    mSigFullGameState->AddListener(Networking::SigFullGameState::Listener(this, &UiRefreshTable::OnFullGameState));
  _OnClick.Add(VantrelGames::CGClickEvent::Handler(this, &UiRefreshTable::OnClicked));
}

void UiRefreshTable::OnDestroy() {
  if (mSigGetFullGameState)
    mSigGetFullGameState->RemoveListener(SigGetFullGameState::Listener(this, &UiRefreshTable::GetFullGameState));
  if (mSigUpdateTable)
    mSigUpdateTable->RemoveListener(Networking::SigUpdateTable::Listener(this, &UiRefreshTable::OnUpdateTable));
  if (mSigFullGameState)
    mSigFullGameState->RemoveListener(Networking::SigFullGameState::Listener(this, &UiRefreshTable::OnFullGameState));
  _OnClick.Remove(VantrelGames::CGClickEvent::Handler(this, &UiRefreshTable::OnClicked));
  UiItem::OnDestroy();
}

Networking::SocketModelBase* UiRefreshTable::Session() const {
  return mSocketDataModel ? mSocketDataModel->_socketValue.Find(mTableID) : nullptr;
}

void UiRefreshTable::OnClicked(VantrelGames::UiItem*) { OnRefreshGameClicked(); }

void UiRefreshTable::OnRefreshGameClicked() {
  if (mSigSendAnalyticsEvent)
    mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::GameTable_refreshicon_click, mTableID, std::nullopt);
  GetFullGameState(mTableID);
}

void UiRefreshTable::SetStatus(RefreshStatus status) {
  mRefreshStatus = status;
  if (mSigRefreshStatus) mSigRefreshStatus->Dispatch(status, mTableID);
}

void UiRefreshTable::StartLoading(Networking::SocketModelBase& session) {
  session._isLoadingActive = true;
  UiLoadingCursor::Show(true);
}

void UiRefreshTable::EndLoading() {
  Networking::SocketModelBase* session = Session();
  if (session == nullptr || !session->_isLoadingActive) return;
  session->_isLoadingActive = false;
  UiLoadingCursor::Show(false);
}

void UiRefreshTable::GetFullGameState(int64_t tableId) {
  if (tableId != mTableID) return;
  Networking::SocketModelBase* session = Session();
  if (session == nullptr) return;
  if (session->_connectionEstablished) {
    SetStatus(RefreshStatus::Processing);
    if (session->_isLoadingActive) return;
    StartLoading(*session);
    SetInteractive(false);
    mAwaitingFullState = true;
    mAwaitingUpdate = false;
    CancelInvoke(kTimeoutCall);
    Invoke(kTimeoutCall, kTimeout);
    if (mSigClientRequest)
      mSigClientRequest->Dispatch(kFullGameStateReply, std::make_shared<const CM_GET_FULL_GAME_STATE>(), mTableID);
    return;
  }
  if (session->_tournamentStatus == TournamentStatus::LOOSE || session->_tournamentStatus == TournamentStatus::ROUND_LOOSE) {
    if (!session->_isLoadingActive) StartLoading(*session);
    StartTask(KickAfterFalseLoading());
  }
}

void UiRefreshTable::OnFullGameState(const SM_FULL_GAME_STATE& record) {
  if (record.tableID != mTableID || !mAwaitingFullState) return;
  mAwaitingFullState = false;
  mAwaitingUpdate = true;
}

void UiRefreshTable::OnUpdateTable(const SM_UPDATE_TABLE& record) {
  if (record.tableID != mTableID) return;
  // An update sent before the full state answers nothing of this refresh.
  if (mAwaitingFullState) return;
  mAwaitingUpdate = false;
  StartTask(EnableRefreshButton());
}

engine::Task UiRefreshTable::EnableRefreshButton() {
  co_await engine::WaitSeconds(kCursorOffDelay);
  CancelInvoke(kTimeoutCall);
  EndLoading();
  if (mRefreshStatus == RefreshStatus::Processing) SetStatus(RefreshStatus::Completed);
  co_await engine::WaitSeconds(kButtonOnDelay);
  SetInteractive(true);
}

engine::Task UiRefreshTable::KickAfterFalseLoading() {
  co_await engine::WaitSeconds(kKickDelay);
  if (mSigConnectionClosed) {
    SM_CONNECTION_CLOSED kick;
    kick.reason = "KICK";
    kick.tableID = mTableID;
    mSigConnectionClosed->Dispatch(kick);
  }
  EndLoading();
}

void UiRefreshTable::OnTimeout() {
  if (!mAwaitingFullState && !mAwaitingUpdate) return;
  mAwaitingFullState = false;
  mAwaitingUpdate = false;
  EndLoading();
  if (mRefreshStatus == RefreshStatus::Processing) SetStatus(RefreshStatus::None);
  SetInteractive(true);
}

}  // namespace PelorinGames::Rummy
