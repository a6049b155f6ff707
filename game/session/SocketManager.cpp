/*
 * Texts, errors and closes raised by a table's connection object are queued here, and OnUpdate
 * hands them on one per frame. Entries carry the id of their connection, so the pump can tell
 * those of a replaced connection from current ones. The session found through mIndex holds the
 * shared flags: _isReconnecting keeps a close from raising a second reconnection, and
 * _connectionEstablished ends the retry task. SetTableIdOnCreate has to run before table signals
 * can match, and AddListeners claims the session before it hooks the events.
 */
#include "game/session/SocketManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceInfo.h"
#include "framework/content/UiLoadingScreen.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"
#include "framework/services/PlatformUtilities.h"
#include "game/session/SessionLog.h"
#include "game/session/TableDialogs.h"

namespace PelorinGames::Networking {
namespace {

using VantrelGames::ConnectivityMonitor;
using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::TextForm;
using VantrelGames::VDebug;
using VantrelGames::AssetLoading::UiLoadingCursor;

using OpenHandler = engine::Delegate<void(engine::WebSocket&)>;
using TextHandler = engine::Delegate<void(engine::WebSocket&, const std::string&)>;
using CloseHandler = engine::Delegate<void(engine::WebSocket&, uint16_t, const std::string&)>;

// Analytics events of the background and the return.
constexpr int32_t kWindowRefocused = 61;
constexpr int32_t kWindowMinimised = 64;

// Searches the enum's value and name pairs; a platform with no listed name gives "NONE".
std::string PlatformName(VantrelGames::PlatformUtilities::Platform platform) {
  for (const auto& [value, name] : JsonEnumNames(platform))
    if (value == platform) return std::string(name);
  return "NONE";
}

}  // namespace

void SocketManager::OnCreate() {
  BaseBehaviour::OnCreate();
  mListening = true;
  if (mSigSocketReady) mSigSocketReady->AddListener({this, &SocketManager::AddListeners, "AddListeners"});
  if (mSigSocketInit) mSigSocketInit->AddListener({this, &SocketManager::OnSocketInit, "OnSocketInit"});
  if (mSigReConnect) mSigReConnect->AddListener({this, &SocketManager::OnReconnectReqsted, "OnReconnectReqsted"});
  // Connectivity changes carry no table id, so the component of every open table receives them and
  // judges by its own session.
  ConnectivityMonitor::AddListener({this, &SocketManager::OnNetworkStateChange, "OnNetworkStateChange"});
}

void SocketManager::OnDestroy() {
  // Set only by OnCreate, so a component that was never created has no listeners to take back and
  // leaves the session alone.
  if (mListening) {
    ConnectivityMonitor::RemoveListener({this, &SocketManager::OnNetworkStateChange, "OnNetworkStateChange"});
    if (SocketModelBase* session = Session()) {
      HideLoadingCursor(session);
      // Another component may have claimed the same session; clearing the handle without this test
      // would cut that one off.
      if (session->_socketInstance.Get() == this) session->_socketInstance = {};
      if (mSigHideAllNotificationOfTable) mSigHideAllNotificationOfTable->Dispatch(mIndex);
    }
    // HideLoadingCursor above clears this flag together with the session's. It is still set here
    // when the session has gone or its own flag was already cleared, and the cursor this component
    // showed must not outlive it.
    if (isLoadingActive) {
      isLoadingActive = false;
      UiLoadingCursor::Show(false);
    }
    RemoveListeners();
    if (mSigSocketReady) mSigSocketReady->RemoveListener({this, &SocketManager::AddListeners, "AddListeners"});
    if (mSigSocketInit) mSigSocketInit->RemoveListener({this, &SocketManager::OnSocketInit, "OnSocketInit"});
    if (mSigReConnect) mSigReConnect->RemoveListener({this, &SocketManager::OnReconnectReqsted, "OnReconnectReqsted"});
  }
  BaseBehaviour::OnDestroy();
}

// Looks the session up afresh on each call. The result is null without a model or an entry for
// mIndex, so callers test it and do not keep it across a wait.
SocketModelBase* SocketManager::Session() const {
  return mSocketModel ? mSocketModel->_socketValue.Find(mIndex) : nullptr;
}

// Until this runs mIndex is -1 and the listeners that compare a table id with it ignore the real
// tables' signals.
void SocketManager::SetTableIdOnCreate(int64_t tableId) {
  mIndex = tableId;
  gameObject()->SetName("Socket_Instance_" + std::to_string(tableId));
}

bool SocketManager::Serves(const SocketModelBase& session) const {
  return !session._socketInstance || session._socketInstance.Get() == this;
}

bool SocketManager::IsSocketAvailable() const {
  const SocketModelBase* session = Session();
  return session != nullptr && !session->_isSocketDestroyed;
}

// ---- connection objects ----

void SocketManager::AddListeners(int64_t tableId) {
  if (tableId != mIndex) return;
  SocketModelBase* session = Session();
  if (session == nullptr || !Serves(*session)) return;
  // From here on Serves is false for any other component with the same table id, so only this one
  // answers the session's signals.
  session->_socketInstance = engine::Handle<SocketManager>(this);
  Hook(session->_webSocket);
}

// Moves the handlers from the old connection object to the new one. A null socket just unhooks.
// The early return matters because adding the handlers a second time to the same object would
// queue its events twice.
void SocketManager::Hook(const std::shared_ptr<engine::WebSocket>& socket) {
  if (socket == mHooked) return;  // a repeated ready signal changes nothing
  Unhook();
  mHooked = socket;
  if (!mHooked) return;
  mHooked->onOpen.Add(OpenHandler(this, &SocketManager::OnOpen, "OnOpen"));
  mHooked->onMessage.Add(TextHandler(this, &SocketManager::OnText, "OnText"));
  mHooked->onError.Add(TextHandler(this, &SocketManager::OnError, "OnError"));
  mHooked->onClose.Add(CloseHandler(this, &SocketManager::OnClose, "OnClose"));
}

// Each Remove is given the same target, method and name as the matching Add in Hook; a handler
// added there needs its counterpart here, or it stays on the old object with a pointer to this
// component.
void SocketManager::Unhook() {
  if (!mHooked) return;
  mHooked->onOpen.Remove(OpenHandler(this, &SocketManager::OnOpen, "OnOpen"));
  mHooked->onMessage.Remove(TextHandler(this, &SocketManager::OnText, "OnText"));
  mHooked->onError.Remove(TextHandler(this, &SocketManager::OnError, "OnError"));
  mHooked->onClose.Remove(CloseHandler(this, &SocketManager::OnClose, "OnClose"));
  // The replaced object is freed once nothing else holds it: its connection goes without events.
  mHooked.reset();
}

void SocketManager::RemoveListeners() { Unhook(); }

// Compares with the session's connection, not with mHooked, so entries of the old object become
// stale as soon as the session holds a new one, even before the ready signal hooks it.
bool SocketManager::IsCurrent(uint64_t connection) const {
  const SocketModelBase* session = Session();
  return session != nullptr && session->_webSocket && session->_webSocket->Id() == connection;
}

void SocketManager::OnOpen(engine::WebSocket& socket) {
  if (VDebug::CanLog(Mask::Networking)) engine::Log::Info(fmt::format("SocketOpen => {0}", socket.Id()));
}

void SocketManager::OnText(engine::WebSocket& socket, const std::string& text) {
  // The limit itself is allowed: a text of 1048576 bytes is queued, one of 1048577 drops the
  // connection.
  if (text.size() > kMaxFrameBytes) {
    DropOverLimit(socket, fmt::format("a frame of {0} bytes", text.size()));
    return;
  }
  // With 512 texts waiting, the next one is not queued and drops the connection.
  if (mQueuedTexts >= kMaxQueuedTexts) {
    DropOverLimit(socket, fmt::format("more than {0} texts waiting", kMaxQueuedTexts));
    return;
  }
  mQueue.push_back(Entry{Entry::Kind::Text, socket.Id(), text, 0});
  ++mQueuedTexts;
}

void SocketManager::OnError(engine::WebSocket& socket, const std::string& message) {
  if (VDebug::CanLog(Mask::Networking)) engine::Log::Info(fmt::format("SocketError => {0}:{1}", message, socket.Id()));
  // Errors and closes are not counted in mQueuedTexts, so a queue full of texts cannot keep them
  // out.
  mQueue.push_back(Entry{Entry::Kind::Error, socket.Id(), {}, 0});
}

void SocketManager::OnClose(engine::WebSocket& socket, uint16_t code, const std::string& reason) {
  std::string note = fmt::format("SocketClose => {0}:{1} :: {2}", reason, engine::CloseCodeName(code), mIndex);
  if (VDebug::CanLog(Mask::Networking)) engine::Log::Error(note);
  // The note is kept apart from the queue entry: the pump logs it a second time with the time of
  // day, whether or not the close still concerns the current connection.
  closeMessageList.push_back(std::move(note));
  mQueue.push_back(Entry{Entry::Kind::Close, socket.Id(), reason, code});
}

void SocketManager::DropOverLimit(engine::WebSocket& socket, const std::string& why) {
  VDebug::LogError(fmt::format("Table {0}: {1}; the connection is dropped", mIndex, why), Mask::Networking,
                   Priority::High);
  // What this connection queued is no longer handed on.
  const uint64_t id = socket.Id();
  // Only texts go. Error and close entries stay queued, since the close is what leads to the
  // reconnection.
  std::erase_if(mQueue, [id](const Entry& e) { return e.kind == Entry::Kind::Text && e.connection == id; });
  // Counted again rather than set to zero, because texts of another connection may still be
  // waiting. With 500 from this connection and 12 from an older one, 12 remain.
  mQueuedTexts = static_cast<std::size_t>(
      std::count_if(mQueue.begin(), mQueue.end(), [](const Entry& e) { return e.kind == Entry::Kind::Text; }));
  socket.CloseAsync(engine::WebSocketCloseCode::Abnormal);
}

// ---- the pump ----

void SocketManager::OnUpdate() {
  try {
    if (!mQueue.empty()) {
      // The entry leaves the queue, and the count is lowered, before it is handled. Handlers may
      // then change the queue freely, and an entry whose handler throws is not tried again in the
      // next frame.
      Entry entry = std::move(mQueue.front());
      mQueue.pop_front();
      if (entry.kind == Entry::Kind::Text) --mQueuedTexts;
      Handle(entry);
    }
    if (!closeMessageList.empty() && VDebug::CanLog(Mask::Networking)) {
      engine::Log::Info(closeMessageList.front() + "Logged  Time:" + LocalTimeOfDay());
      closeMessageList.pop_front();
    }
  } catch (const std::exception& ex) {
    // An exception from a signal's listener ends only this frame's work; the next frame goes on
    // with the following entry.
    VDebug::LogException(std::string("Exception Message:") + ex.what() + "\n", Priority::High);
  }
}

void SocketManager::Handle(Entry& entry) {
  if (!IsCurrent(entry.connection)) return;  // a replaced connection changes nothing
  switch (entry.kind) {
    case Entry::Kind::Text:
      if (mSigSocketCommunication) mSigSocketCommunication->Dispatch(entry.text, mIndex);
      return;
    case Entry::Kind::Error:
      if (mSigSocketError) mSigSocketError->Dispatch(mIndex);
      return;
    case Entry::Kind::Close:
      OnConnectionClosed(entry);
      return;
  }
}

void SocketManager::OnConnectionClosed(const Entry&) {
  SocketModelBase* session = Session();
  if (session == nullptr) return;
  // The flags fall for every close of the current connection, also one the client asked for; only
  // the reconnection below depends on who wanted it.
  session->_connectionEstablished = false;
  session->_isLoggedIn = false;
  // Any close the client did not ask for, whatever its code, reconnects a table that is still wanted.
  if (!session->_isSocketClosed && !session->_isSocketDestroyed && !session->_isReconnecting) {
    // Set before the signal goes out, so that a further close, such as the one the retry task
    // causes itself, does not raise it again.
    session->_isReconnecting = true;
    ReconnectAbnormalClose();
  }
}

// Only announces the loss. The retry task starts when SigReConnect comes back for this table, or
// when the device goes online while _isReconnecting is set.
void SocketManager::ReconnectAbnormalClose() {
  if (VDebug::CanLog(Mask::Networking)) engine::Log::Info("ReconnectAbnormalClose");
  if (IsSocketAvailable() && mSigSocketCloseAbnormal) mSigSocketCloseAbnormal->Dispatch(mIndex);
}

// ---- joining ----

void SocketManager::OnSocketInit(const Rummy::SM_INIT& record) {
  if (record.tableID != mIndex) return;
  SocketModelBase* session = Session();
  if (session == nullptr || !Serves(*session)) return;
  // The server's greeting refills the attempts, not the mere opening of a socket: a connection
  // that opens but is never greeted still uses up the limit.
  mReconnectAttempts = 0;
  if (!session->_isPlaySimilarTablePopupShown) {
    if (std::optional<Rummy::CM_JOIN_TABLE_INSTANCE_V3> join = GetJoinTableData(); join && mSigClientRequest)
      mSigClientRequest->Dispatch(std::string(), std::make_shared<const Rummy::CM_JOIN_TABLE_INSTANCE_V3>(std::move(*join)),
                                  mIndex);
    return;
  }
  // Under the play-similar pop-up the table is not joined again. The reconnection is ended and a
  // closed record made here, with the idle time-out as its reason, is sent out as if the server
  // had closed the table.
  HideLoadingCursor(session);
  session->_isReconnecting = false;
  Rummy::SM_CONNECTION_CLOSED closed;
  closed.tableID = mIndex;
  closed.reason = "TIMED_OUT_IDLE";
  if (mSigConnectionClosed) mSigConnectionClosed->Dispatch(closed);
}

std::optional<Rummy::CM_JOIN_TABLE_INSTANCE_V3> SocketManager::GetJoinTableData() const {
  const Rummy::InitData* init = mPlayerModel && mPlayerModel->initData ? &*mPlayerModel->initData : nullptr;
  const Rummy::GameStartData* start = nullptr;
  if (mGameDataModel) {
    const auto it = mGameDataModel->gameStartData.find(mIndex);
    if (it != mGameDataModel->gameStartData.end()) start = &it->second;
  }
  const SocketModelBase* session = Session();
  if (!mPlayerModel || init == nullptr || !mGameDataModel || start == nullptr || session == nullptr) {
    // A true value in this line means the piece is missing. When all four read false, it was the
    // session that was not found.
    VDebug::LogException(fmt::format("Player model {0} InitData {1} GameDataModel {2}", TextForm::Of(!mPlayerModel),
                                     TextForm::Of(init == nullptr), TextForm::Of(!mGameDataModel)) +
                             fmt::format(" GameStartData {0}", TextForm::Of(start == nullptr)),
                         Priority::High);
    return std::nullopt;
  }
  Rummy::CM_JOIN_TABLE_INSTANCE_V3 join;
  join.playerId = init->playerId;
  join.authToken = init->authToken;
  join.tableInstanceId = start->tableInstanceId;
  // The platform reports no graphics-device id; the decimal text stands for "none".
  join.machineUID = "0";
  join.isSpectator = false;
  join.userDeviceType = init->userDeviceType;
  join.apkVersion = init->apkVersion;
  join.osVersion = init->osVersion;
  join.latitude = init->latitude;
  join.longitude = init->longitude;
  join.deviceName = engine::DeviceInfo::deviceName();
  join.osName = PlatformName(VantrelGames::PlatformUtilities::GetCurrentPlatform());
  join.fromSwitch = session->_fromSwitch;
  // A player who is away at a non-tournament table always joins with true. At a tournament, or
  // when present, the session's stored choice is sent.
  join.lastGameSelected = session->isPlayerAway && !session->_isTournament ? true : session->_isLastGameSelected;
  return join;
}

// ---- background and connectivity ----

void SocketManager::OnPause(bool paused) {
  if (VDebug::CanLog(Mask::Networking)) engine::Log::Info("Paused : " + TextForm::Of(paused));
  if (!IsSocketAvailable()) return;
  // IsSocketAvailable has just proved that the session exists, so it can be dereferenced.
  SocketModelBase& session = *Session();
  if (paused) {
    mMinimisedTime = engine::Time::realtimeSinceStartup();
    if (session._connectionEstablished && mSigSendAnalyticsEvent)
      mSigSendAnalyticsEvent->Dispatch(static_cast<Rummy::AnalyticEvent>(kWindowMinimised), mIndex, std::nullopt);
    return;
  }
  const double away = engine::Time::realtimeSinceStartup() - mMinimisedTime;
  if (VDebug::CanLog(Mask::Networking)) engine::Log::Info(fmt::format("Was in BG for {0} sec", away));
  // Strictly more than the limit: 3.0 seconds away asks for nothing, 3.5 seconds asks for the full
  // state. Without an established connection there is nobody to ask, and the branch below only
  // leaves a mark in the session.
  if (away > kBackgroundSecondsForFullState && session._connectionEstablished &&
      !session._isPlaySimilarTablePopupShown) {
    if (VDebug::CanLog(Mask::Networking)) engine::Log::Info(fmt::format("[{0}] Requsted Full Game State ...", mIndex));
    if (mSigHideAllNotificationOfTable) mSigHideAllNotificationOfTable->Dispatch(mIndex);
    if (mSigGetFullGameState) mSigGetFullGameState->Dispatch(mIndex);
  }
  if (!session._connectionEstablished) {
    session._OnRefocusConnect = true;
    return;
  }
  if (mSigSendAnalyticsEvent)
    mSigSendAnalyticsEvent->Dispatch(static_cast<Rummy::AnalyticEvent>(kWindowRefocused), mIndex, std::nullopt);
}

void SocketManager::OnNetworkStateChange(ConnectivityMonitor::Status status) {
  if (VDebug::CanLog(Mask::Networking))
    VDebug::Log(fmt::format("Connectivity Monitor Status :  {0}", static_cast<int32_t>(status)), Mask::Networking,
                Priority::Low);
  SocketModelBase* session = Session();
  if (session == nullptr || session->_isSocketDestroyed) return;
  if (status == ConnectivityMonitor::Status::Online) {
    // Restarting the task cuts short a back-off wait, so the next attempt comes at once instead of
    // up to 30 seconds later. The attempts already made still count.
    if (session->_isReconnecting) StartReconnect();
  } else if (status == ConnectivityMonitor::Status::Offline) {
    // A loading cursor that is already showing means that the table is being connected, so the
    // socket is left alone. Otherwise the close comes back through the queue and starts the usual
    // reconnection.
    if (!session->_isLoadingActive && session->_webSocket)
      session->_webSocket->CloseAsync(engine::WebSocketCloseCode::Abnormal);
  }
}

// ---- reconnection ----

void SocketManager::OnReconnectReqsted(int64_t tableId) {
  if (tableId != mIndex) return;
  SocketModelBase* session = Session();
  if (session == nullptr || session->_isSocketDestroyed || !Serves(*session)) return;
  if (mSigHangleUiOnDisconnectOrConnect) mSigHangleUiOnDisconnectOrConnect->Dispatch(tableId, false);
  if (mSigHideAllNotificationOfTable) mSigHideAllNotificationOfTable->Dispatch(tableId);
  session->_connectionEstablished = false;
  session->_isReconnecting = true;
  if (VDebug::CanLog(Mask::Networking)) engine::Log::Info("OnReconnectReqsted ");
  // The cursor is shown once per session flag, so repeated requests during one outage do not show
  // it again. The component's own flag records that it has to be hidden at the latest in
  // OnDestroy.
  if (!session->_isLoadingActive) {
    session->_isLoadingActive = true;
    UiLoadingCursor::Show(true);
    isLoadingActive = true;
    if (mSigCloseAddGamePopup) mSigCloseAddGamePopup->Dispatch();
  }
  StartReconnect();
}

void SocketManager::StartReconnect() {
  // At most one retry task runs per table; two would each replace the other's connection and use
  // up the attempts twice as fast.
  StopTask(co_reconnect);
  co_reconnect = StartTask(ReconnectWithDelay());
}

// Doubles the first delay for each earlier attempt and caps it: attempts 1 to 4 wait 3, 6, 12 and
// 24 seconds, and attempt 5 would reach 48 and gets 30. The loop stops once the cap is passed, so
// a large number costs nothing.
double SocketManager::RetryDelay(int32_t attempt) {
  double delay = kFirstRetrySeconds;
  for (int32_t i = 1; i < attempt && delay < kLongestRetrySeconds; ++i) delay *= 2.0;
  return std::min(delay, kLongestRetrySeconds);
}

engine::Task SocketManager::ReconnectWithDelay() {
  while (true) {
    co_await engine::WaitUntil([] { return ConnectivityMonitor::pIsInternetAvailable(); });
    // Fetched again in every round, because the table may have been removed while the task waited.
    SocketModelBase* session = Session();
    if (session == nullptr || session->_isSocketDestroyed) {
      VDebug::LogException(fmt::format("Table id not found {0}", mIndex), Priority::High);
      co_return;
    }
    // This flag is the task's only sign of success; this component clears it but does not set it.
    if (session->_connectionEstablished) {
      if (VDebug::CanLog(Mask::Networking))
        engine::Log::Info(fmt::format("WebSocketState {0}  _connectionEstablished {1}  Logged  Time: {2}",
                                      session->_webSocket ? engine::ToString(session->_webSocket->State()) : "None",
                                      TextForm::Of(true), LocalTimeOfDay()));
      co_await engine::NextFrame();
      co_return;
    }
    // Tested after the last wait, so the eighth attempt also gets its 30 seconds. An undisturbed
    // run waits 165 seconds in all before it gives up.
    if (mReconnectAttempts >= kMaxReconnectAttempts) {
      GiveUpReconnecting();
      co_return;
    }
    // The close event this causes starts nothing new: _isReconnecting is set, and once the session
    // holds a new connection the entry counts as stale.
    if (session->_webSocket) session->_webSocket->CloseAsync(engine::WebSocketCloseCode::Normal);
    if (VDebug::CanLog(Mask::Networking))
      engine::Log::Info("Reconnecting Reqsted Frame no:- " + std::to_string(engine::Time::frameCount()));
    // Raised before the wait below, so the first attempt is number 1 and waits 3 seconds.
    ++mReconnectAttempts;
    if (mSigSocketConnection)
      mSigSocketConnection->Dispatch(mGameDataModel ? mGameDataModel->GetCombinedUrl(mIndex) : std::string(), mIndex);
    co_await engine::WaitSeconds(RetryDelay(mReconnectAttempts));
  }
}

void SocketManager::GiveUpReconnecting() {
  VDebug::LogError(fmt::format("Table {0} could not reconnect after {1} attempts", mIndex, mReconnectAttempts),
                   Mask::Networking, Priority::High);
  SocketModelBase* session = Session();
  // The id, the session's node and the dialog signal are copied out first, because no member may
  // be touched after the disconnection signal.
  const int64_t tableId = mIndex;
  TableDialogRequest request;
  request.tableId = tableId;
  request.header = "failed_to_connect_header";
  request.message = "failed_to_connect_msg";
  request.priority = 2;
  request.action = TableDialogRequest::Action::Server;
  if (session != nullptr) {
    HideLoadingCursor(session);
    request.parent = session->_parentTransform;
  }
  request.showBackButton = false;
  // Holds the quit signal and the id by value and not this component, which is gone by the time
  // the player presses OK.
  request.onOk = [quit = mSigOnGameQuit.Shared(), tableId] {
    if (quit) quit->Dispatch(tableId);
  };
  // The connection is given up for good (this component goes with it), then the player is told.
  std::shared_ptr<Rummy::SigLoadDialogBox> dialogs = mSigLoadDialogBox.Shared();
  if (mSigSocketDisconnection) mSigSocketDisconnection->Dispatch(tableId);
  if (dialogs) TableDialogs::Show(*dialogs, std::move(request));
}

// Does nothing unless the session's flag is set, so repeated calls hide the cursor once. Both
// flags fall together, which keeps OnDestroy from hiding it again.
void SocketManager::HideLoadingCursor(SocketModelBase* session) {
  if (session != nullptr && session->_isLoadingActive) {
    session->_isLoadingActive = false;
    UiLoadingCursor::Show(false);
    isLoadingActive = false;
  }
}

}  // namespace PelorinGames::Networking
