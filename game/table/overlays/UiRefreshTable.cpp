#include "game/table/overlays/UiRefreshTable.h"

#include <memory>
#include <optional>

#include "framework/content/UiLoadingScreen.h"
#include "game/core/AnalyticEvent.h"
#include "game/protocol/records/ClientRequests.h"

namespace PelorinGames::Rummy {

namespace {
constexpr const char* kFullGameStateReply = "p118";
constexpr float kFalseLoadingSeconds = 0.2f;
}  // namespace

void UiRefreshTable::OnRefreshGameClicked() {
  if (mSigSendAnalyticsEvent)
    mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::GameTable_refreshicon_click, mTableId, std::nullopt);
  GetFullGameState(mTableId);
}

void UiRefreshTable::GetFullGameState(int64_t tableId) {
  if (tableId != mTableId || !mSocketDataModel) return;
  Networking::SocketModelBase* session = mSocketDataModel->_socketValue.Find(tableId);
  if (session == nullptr) return;
  if (session->_connectionEstablished) {
    mRefreshStatus = RefreshStatus::Processing;
    if (mSigRefreshStatus) mSigRefreshStatus->Dispatch(RefreshStatus::Processing, tableId);
    if (session->_isLoadingActive) return;
    session->_isLoadingActive = true;
    VantrelGames::AssetLoading::UiLoadingCursor::Show(true);
    if (mRefreshBtn) mRefreshBtn->SetInteractive(false);
    if (mSigClientRequest)
      mSigClientRequest->Dispatch(kFullGameStateReply, std::make_shared<CM_GET_FULL_GAME_STATE>(), tableId);
    return;
  }
  if (session->_tournamentStatus == TournamentStatus::LOOSE || session->_tournamentStatus == TournamentStatus::ROUND_LOOSE) {
    if (!session->_isLoadingActive) {
      session->_isLoadingActive = true;
      VantrelGames::AssetLoading::UiLoadingCursor::Show(true);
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
  Networking::SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  if (session != nullptr && session->_isLoadingActive) {
    session->_isLoadingActive = false;
    VantrelGames::AssetLoading::UiLoadingCursor::Show(false);
  }
}

}  // namespace PelorinGames::Rummy
