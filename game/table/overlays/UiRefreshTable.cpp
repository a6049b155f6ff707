/*
 * Runs a refresh as a small state machine over two flags. GetFullGameState raises
 * mAwaitingFullState, OnFullGameState trades it for mAwaitingUpdate, and OnUpdateTable clears that
 * and starts the closing task; OnTimeout clears both when the answer stays away. The session's
 * _isLoadingActive marks that a loading is up, and EndLoading lowers it together with the spinner.
 */
#include "game/table/overlays/UiRefreshTable.h"

#include <memory>
#include <optional>

#include "framework/content/UiLoadingScreen.h"
#include "game/core/AnalyticEvent.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/table/overlays/UiLoadingCursorRummy.h"

namespace PelorinGames::Rummy {

namespace {
constexpr const char* kFullGameStateReply = "p118";
constexpr float kFalseLoadingSeconds = 0.2f;
constexpr const char* kTimeoutCall = "OnRefreshTimeout";
using VantrelGames::AssetLoading::UiLoadingCursor;
}  // namespace

void UiRefreshTable::OnCreate() {
  UiBase::OnCreate();
  // Invoke finds the time-out by this name, so it is registered before the listeners below can
  // bring in a request.
  RegisterOperation(kTimeoutCall, [this] { OnTimeout(); });
  if (mSigGetFullGameState)
    mSigGetFullGameState->AddListener(SigGetFullGameState::Listener(this, &UiRefreshTable::GetFullGameState));
  if (mSigUpdateTable)
    mSigUpdateTable->AddListener(Networking::SigUpdateTable::Listener(this, &UiRefreshTable::OnUpdateTable));
  if (mSigFullGameState)
    mSigFullGameState->AddListener(Networking::SigFullGameState::Listener(this, &UiRefreshTable::OnFullGameState));
  if (mRefreshBtn) mRefreshBtn->_OnClick.Add(VantrelGames::CGClickEvent::Handler(this, &UiRefreshTable::OnRefreshBtnClick));
}

void UiRefreshTable::OnDestroy() {
  if (mSigGetFullGameState)
    mSigGetFullGameState->RemoveListener(SigGetFullGameState::Listener(this, &UiRefreshTable::GetFullGameState));
  if (mSigUpdateTable)
    mSigUpdateTable->RemoveListener(Networking::SigUpdateTable::Listener(this, &UiRefreshTable::OnUpdateTable));
  if (mSigFullGameState)
    mSigFullGameState->RemoveListener(Networking::SigFullGameState::Listener(this, &UiRefreshTable::OnFullGameState));
  if (mRefreshBtn)
    mRefreshBtn->_OnClick.Remove(VantrelGames::CGClickEvent::Handler(this, &UiRefreshTable::OnRefreshBtnClick));
  // The game's spinner goes with the table that installed it, once nothing shows it.
  UiLoadingCursorRummy::RemoveIfIdle();
  UiBase::OnDestroy();
}

void UiRefreshTable::OnRefreshBtnClick(VantrelGames::UiItem*) { OnRefreshGameClicked(); }

void UiRefreshTable::OnRefreshGameClicked() {
  if (mSigSendAnalyticsEvent)
    mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::GameTable_refreshicon_click, mTableId, std::nullopt);
  GetFullGameState(mTableId);
}

void UiRefreshTable::SetStatus(RefreshStatus status) {
  // Stored before the dispatch, so a listener that reads mRefreshStatus finds the new value.
  mRefreshStatus = status;
  if (mSigRefreshStatus) mSigRefreshStatus->Dispatch(status, mTableId);
}

void UiRefreshTable::SetButtonOn(bool on) {
  if (mRefreshBtn) mRefreshBtn->SetInteractive(on);
}

void UiRefreshTable::GetFullGameState(int64_t tableId) {
  if (tableId != mTableId || !mSocketDataModel) return;
  Networking::SocketModelBase* session = mSocketDataModel->_socketValue.Find(tableId);
  if (session == nullptr) return;
  if (session->_connectionEstablished) {
    SetStatus(RefreshStatus::Processing);
    if (session->_isLoadingActive) return;
    session->_isLoadingActive = true;
    // The game's cursor has to be in place before Show, or the spinner would go up in the
    // framework's look.
    UiLoadingCursorRummy::InstallForTable();
    UiLoadingCursor::Show(true);
    SetButtonOn(false);
    // The flags and the time-out are set before the request goes out, so that even an answer
    // arriving within the dispatch would find them ready.
    mAwaitingFullState = true;
    mAwaitingUpdate = false;
    // A time-out left from an earlier refresh would cut this one short: set at 0 s, it would fire
    // at 10 s, just 2 s into a refresh begun at 8 s.
    CancelInvoke(kTimeoutCall);
    Invoke(kTimeoutCall, kTimeout);
    if (mSigClientRequest)
      mSigClientRequest->Dispatch(kFullGameStateReply, std::make_shared<CM_GET_FULL_GAME_STATE>(), tableId);
    return;
  }
  if (session->_tournamentStatus == TournamentStatus::LOOSE || session->_tournamentStatus == TournamentStatus::ROUND_LOOSE) {
    // A loading already up has had its Show(true); a second one would not be matched by the single
    // Show(false) in EndLoading.
    if (!session->_isLoadingActive) {
      session->_isLoadingActive = true;
      UiLoadingCursor::Show(true);
    }
    StartTask(CloseAsKicked(tableId));
  }
}

engine::Task UiRefreshTable::CloseAsKicked(int64_t tableId) {
  co_await engine::WaitSeconds(kFalseLoadingSeconds);
  SM_CONNECTION_CLOSED closed;
  closed.tableID = tableId;
  closed.reason = "KICK";
  if (mSigConnectionClosed) mSigConnectionClosed->Dispatch(closed);
  EndLoading();
}

void UiRefreshTable::EndLoading() {
  Networking::SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(mTableId) : nullptr;
  // The closing task, the time-out and the kick all end here. Whichever comes second finds the
  // flag down and leaves alone a spinner that may be shown for something else.
  if (session == nullptr || !session->_isLoadingActive) return;
  session->_isLoadingActive = false;
  UiLoadingCursor::Show(false);
}

void UiRefreshTable::OnFullGameState(const SM_FULL_GAME_STATE& record) {
  if (record.tableID != mTableId || !mAwaitingFullState) return;
  mAwaitingFullState = false;
  mAwaitingUpdate = true;
}

void UiRefreshTable::OnUpdateTable(const SM_UPDATE_TABLE& record) {
  if (record.tableID != mTableId) return;
  // An update sent before the full state answers nothing of this refresh.
  if (mAwaitingFullState) return;
  mAwaitingUpdate = false;
  StartTask(EnableRefreshButton());
}

engine::Task UiRefreshTable::EnableRefreshButton() {
  co_await engine::WaitSeconds(kCursorOffDelay);
  CancelInvoke(kTimeoutCall);
  EndLoading();
  // Just Processing turns into Completed, so an update that comes with no refresh running leaves
  // the status as it was.
  if (mRefreshStatus == RefreshStatus::Processing) SetStatus(RefreshStatus::Completed);
  co_await engine::WaitSeconds(kButtonOnDelay);
  SetButtonOn(true);
}

void UiRefreshTable::OnTimeout() {
  // The answer may be complete while the closing task still waits. With the update at 9.9 s, this
  // call at 10 s finds both flags down and leaves the end to the task at 10.15 s.
  if (!mAwaitingFullState && !mAwaitingUpdate) return;
  mAwaitingFullState = false;
  mAwaitingUpdate = false;
  EndLoading();
  if (mRefreshStatus == RefreshStatus::Processing) SetStatus(RefreshStatus::None);
  SetButtonOn(true);
}

}  // namespace PelorinGames::Rummy
