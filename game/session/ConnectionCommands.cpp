/*
 * Opens, uses and tears down the connection of one table and reacts to what the server says about
 * it. Each command finds the table's session in the shared SocketDataModel by id and works through
 * its socket and flags, so the commands affect one another only through that session and the
 * signals they dispatch. A connection attempt stores a new socket, requests go out while it is
 * open, and login results update the login and loading flags. A server close ends either in the
 * teardown of CmdDisconnectionHandler, reached by signal, or in a reconnection.
 */
#include "game/session/ConnectionCommands.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/WebSocket.h"
#include "framework/content/UiLoadingScreen.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"
#include "framework/net/SocketLogText.h"
#include "game/protocol/ConnectionCloseReason.h"
#include "game/protocol/NetworkCommands.h"
#include "game/protocol/ObfuscationModel.h"
#include "game/session/OutgoingRecords.h"
#include "game/session/ServerAddress.h"
#include "game/session/SessionLog.h"
#include "game/session/SocketManager.h"
#include "game/session/TableDialogs.h"

namespace PelorinGames::Networking {
namespace {

using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::VDebug;
using VantrelGames::AssetLoading::UiLoadingCursor;

constexpr int32_t kPlayerReconnected = 36;  // the analytics event of a restored connection

// The wire id -> readable name table of the log lines: the whole message catalogue.
const ObfuscationModel& Readable() {
  // Built on the first call and kept for the life of the process, so later log lines reuse the
  // same table.
  static const std::unique_ptr<const ObfuscationModel> model = [] {
    auto m = std::make_unique<ObfuscationModel>();
    for (const NetworkCommands::Entry& e : NetworkCommands::kAll) m->obfuscatedPair.emplace(e.id, e.name);
    return m;
  }();
  return *model;
}

bool IsOpen(const SocketModelBase& session) {
  // The pointer is tested first because a session can exist without a socket. A socket that is
  // still connecting or already closing also counts as not open.
  return session._webSocket && session._webSocket->State() == engine::WebSocketState::Open;
}

}  // namespace

void CmdClientRequestToServer::Execute() {
  SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(mTableIndex.Get()) : nullptr;
  const std::shared_ptr<const Rummy::QelPacket>& record = mTransferObj.Get();
  if (session == nullptr || record == nullptr || !IsOpen(*session)) {
    Release();  // nothing to send on: dropped
    return;
  }
  WrittenRecord written;
  // Writing comes before any change to the session, so a record that cannot be written leaves no
  // entry waiting for a reply.
  if (!OutgoingRecords::Write(*record, written)) {
    VDebug::LogError(fmt::format("No record type for request {0} on table {1}; not sent", record->_id, mTableIndex.Get()),
                     Mask::Networking, Priority::High);
    Release();
    return;
  }
  const std::string& replyId = mResponseCmd.Get();
  // The entry is stored before the send, so it is already in place when the reply arrives. It
  // takes a copy of the wire text, which the send below moves away; in the opposite order the
  // entry would hold a moved-from string.
  if (!replyId.empty() && OutgoingRecords::IsServerMessageId(replyId) && !session->_packetList.contains(replyId))
    session->_packetList.Set(replyId, PendingRequest{record, written.wire});
  session->_webSocket->SendAsync(std::move(written.wire));
  if (VDebug::CanLog(Mask::Networking)) {
    engine::Log::Info(fmt::format("[{0}] [{1}] Sending request to server {2}", LocalTimeOfDay(), mTableIndex.Get(),
                                  Readable().ParseObfuscatedToReadable(written.log, record->_id)));
  }
  Release();
}

void CmdConnectionHandler::Execute() {
  const int64_t tableId = mTableId.Get();
  SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  std::string why;
  if (session == nullptr) {
    VDebug::LogException(fmt::format("Table id not found {0}", tableId), Priority::High);
  } else if (!ServerAddress::IsAllowed(mMainURL.Get(), why)) {
    VDebug::LogError(fmt::format("Table {0} does not connect: {1}", tableId, why), Mask::Networking, Priority::High);
  } else {
    session->_webSocket = engine::WebSocket::Create(mMainURL.Get());
    // The login belonged to the previous connection; only CmdLoginSuccess sets the flag again.
    session->_isLoggedIn = false;
    // Dispatched after the new socket is in the session and before it starts connecting: the
    // signal carries just the table id, and handlers attached after the start could miss the first
    // events.
    if (mSigSocketReady) mSigSocketReady->Dispatch(tableId);
    session->_webSocket->ConnectAsync();
    if (VDebug::CanLog(Mask::Networking))
      engine::Log::Info(fmt::format("CmdConnectionHanlder {0} : {1} => Executed!  {2}",
                                    VantrelGames::Socket::SocketLogText(mMainURL.Get()), tableId, LocalTimeOfDay()));
  }
  Release();
}

void CmdErrorHandler::Execute() {
  VDebug::LogError("Error!", Mask::Networking, Priority::High);
  SocketModelBase* session = mSocketModel ? mSocketModel->_socketValue.Find(mTableId.Get()) : nullptr;
  // Only the socket is closed. The session's flags and socket component stay, unlike in
  // CmdDisconnectionHandler, because the reconnection still needs them.
  if (session != nullptr && session->_webSocket) session->_webSocket->CloseAsync(engine::WebSocketCloseCode::Abnormal);
  Release();
}

void CmdDisconnectionHandler::Execute() {
  const int64_t tableId = mTableID.Get();
  if (VDebug::CanLog(Mask::Networking))
    engine::Log::Info(fmt::format("Closing socket connection to {0} : {1}",
                                  mSocketDataModel ? mSocketDataModel->_tableCount : 0, tableId));
  SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  // The destroyed flag makes the teardown run once. It is set before SigResetTable goes out, so a
  // repeated or nested disconnect for the same table stops at this test.
  if (session != nullptr && !session->_isSocketDestroyed) {
    if (IsOpen(*session)) session->_webSocket->CloseAsync(engine::WebSocketCloseCode::Normal);
    // Torn down for good, even in the middle of a reconnection: nothing may reconnect it later.
    session->_connectionEstablished = false;
    session->_isLoggedIn = false;
    session->_isReconnecting = false;
    session->_isSocketDestroyed = true;
    if (mSigResetTable) mSigResetTable->Dispatch(tableId);
    if (session->_socketInstance) {
      if (VDebug::CanLog(Mask::Networking)) engine::Log::Info("RemoveSocketManagerInstance");
      engine::Engine::Current().Destroy(session->_socketInstance->gameObject());
    }
    session->_socketInstance = {};
  }
  Release();
}

void CmdConnectionCloseHandler::ShowCloseDialog(int64_t tableId, SocketModelBase& session, const char* header,
                                                const char* message) {
  // Disconnecting comes first, so the connection goes down even when no dialog can be loaded or
  // the player never confirms it.
  if (mSigSocketDisconnection) mSigSocketDisconnection->Dispatch(tableId);
  if (!mSigLoadDialogBox) return;
  TableDialogRequest request;
  request.tableId = tableId;
  request.header = header;
  request.message = message;
  request.priority = 2;
  request.action = TableDialogRequest::Action::Server;
  request.parent = session._parentTransform;
  request.showBackButton = false;
  // The table is quit only when the player confirms.
  request.onOk = [quit = mSigOnGameQuit.Shared(), tableId] {
    if (quit) quit->Dispatch(tableId);
  };
  TableDialogs::Show(*mSigLoadDialogBox, std::move(request));
}

// The order of the tests decides the outcome: a chosen similar table comes first, then missing
// funds in a cash game, and only then the server's reason. A server restart on a table with a
// similar table selected thus closes that table and does not reconnect it.
void CmdConnectionCloseHandler::Execute() {
  const Rummy::SM_CONNECTION_CLOSED& record = mSM_CONNECTION_CLOSED.Get();
  const int64_t tableId = record.tableID;
  SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  if (session == nullptr) {
    Release();
    return;
  }
  if (session->_isPlaySimilarTableSelected) {
    if (VDebug::CanLog(Mask::Networking)) {
      engine::Log::Info("sModelBase._isSocketClosed : " + VantrelGames::TextForm::Of(session->_isSocketClosed));
      engine::Log::Info("sModelBase._isPlaySimilarTable : " +
                        VantrelGames::TextForm::Of(session->_isPlaySimilarTableSelected));
    }
    // A table that is not active gets the dialog and is quit on confirmation; the active one is
    // disconnected and quit at once, without a question.
    if (!session->_isActiveTable) {
      ShowCloseDialog(tableId, *session, "table_closed_header", "table_closed_message");
    } else {
      if (mSigSocketDisconnection) mSigSocketDisconnection->Dispatch(tableId);
      if (mSigOnGameQuit) mSigOnGameQuit->Dispatch(tableId);
    }
    Release();
    return;
  }
  // Both flags are needed. This path only disconnects: it shows no dialog and does not quit the
  // table.
  if (session->_isNotEnoughFund && session->_isCashGame) {
    if (mSigSocketDisconnection) mSigSocketDisconnection->Dispatch(tableId);
    Release();
    return;
  }
  using R = ConnectionCloseReason;
  const std::string reason = record.reason.value_or("");
  if (!record.reason) {
    ShowCloseDialog(tableId, *session, "table_closed_header", "table_closed_message");
  } else if (reason == R::END_OF_HANDLING || reason == R::ERROR) {
    // Being away wins over the last-game choice, so a player to whom both apply sees the
    // missed-turn message.
    if (session->_localPlayerStatus == Rummy::PlayerStatus::Away)
      ShowCloseDialog(tableId, *session, "table_closed_header", "table_closed_turn_miss_message");
    else if (session->_isLastGameSelected)
      ShowCloseDialog(tableId, *session, "removetable_header", "last_game_chosen_message");
    else
      ShowCloseDialog(tableId, *session, "table_closed_header", "table_closed_message");
  } else if (reason == R::SOMEBODY_LOGGED_IN_ON_ACC) {
    ShowCloseDialog(tableId, *session, "multi_login_header", "multi_login_message");
  } else if ((reason == R::SERVER_RESTART || reason == R::TIMED_OUT_IDLE) && !session->_isPlaySimilarTablePopupShown) {
    session->_isReconnecting = true;  // every way into the reconnection marks it
    // SigSocketDisconnection is deliberately absent on this branch: its teardown would clear
    // _isReconnecting and mark the session destroyed.
    if (mSigSocketCloseAbnormal) mSigSocketCloseAbnormal->Dispatch(tableId);
  } else {
    // Takes unknown reasons, and also a restart or idle time-out that arrives while the
    // similar-table popup is shown.
    ShowCloseDialog(tableId, *session, "table_closed_header", "table_closed_message");
  }
  Release();
}

void CmdLoginSuccess::Execute() {
  const int64_t tableId = mSM_LOGIN_SUCCESS.Get().tableID;
  SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  if (session == nullptr) {
    VDebug::LogException(fmt::format("table id not found {0}", tableId), Priority::High);
  } else {
    session->_isLoggedIn = true;
    // The loading flag separates a restored connection from a plain login, which sends no event.
    // Clearing it keeps a second login message from reporting the same reconnection again.
    if (session->_isLoadingActive) {
      if (mSigSendAnalyticsEvent)
        mSigSendAnalyticsEvent->Dispatch(static_cast<Rummy::AnalyticEvent>(kPlayerReconnected), tableId, std::nullopt);
      session->_isLoadingActive = false;
      UiLoadingCursor::Show(false);
    }
  }
  Release();
}

void CmdLoginFail::Execute() {
  const int64_t tableId = mSM_LOGIN_FAILED.Get().tableID;
  SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  if (session == nullptr) {
    VDebug::LogException(fmt::format("table id not found {0}", tableId), Priority::High);
  } else {
    session->_isLoggedIn = false;
    // Ends the loading state as a successful login does, but without the analytics event; the
    // socket is left as it is.
    if (session->_isLoadingActive) {
      session->_isLoadingActive = false;
      UiLoadingCursor::Show(false);
    }
  }
  Release();
}

}  // namespace PelorinGames::Networking
