#pragma once
// A table's socket component: the one place where the table's connection events meet the frame.
//
// It hooks the events of the table's current connection object (re-hooked on every SigSocketReady)
// and keeps them, with the connection they came from, in one queue in arrival order; every frame
// the pump takes one entry: a received text goes to the message dispatch (SigSocketCommunication),
// an error becomes SigSocketError, a close clears the session's established and logged-in flags and,
// while the table is wanted and no reconnection runs, starts one. Entries of a replaced connection
// object are dropped: they never change the current connection's state (and the replaced object
// itself is freed when the new one is hooked).
//
// Limits: a received text over kMaxFrameBytes, or one more than kMaxQueuedTexts texts waiting,
// drops the connection as abnormal (1006), which leads to the reconnection.
//
// It also sends the join request when the server greets the connection (SM_INIT), runs the
// reconnect task (wait for the internet, replace the connection, retry with a back-off from 3 s to
// 30 s, and after kMaxReconnectAttempts attempts a "could not reconnect" dialog that quits the
// table), drops the connection when the device goes offline, and asks for the full game state after
// more than 3 s in the background (measured on the engine's monotonic clock).
//
// The engine raises connection events on the main thread, so the queue needs no lock. Main thread only.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "engine/net/WebSocket.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/Injectable.h"
#include "framework/services/ConnectivityMonitor.h"
#include "game/core/SessionModels.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Networking {

class SocketManager : public VantrelGames::BaseBehaviour {
public:
  static constexpr std::size_t kMaxFrameBytes = 1024u * 1024u;
  static constexpr std::size_t kMaxQueuedTexts = 512;
  static constexpr double kFirstRetrySeconds = 3.0;
  static constexpr double kLongestRetrySeconds = 30.0;
  static constexpr int32_t kMaxReconnectAttempts = 8;
  static constexpr double kBackgroundSecondsForFullState = 3.0;

  int64_t mIndex = -1;

  void OnCreate() override;
  void OnDestroy() override;
  // The pump.
  void OnUpdate() override;
  void OnPause(bool paused) override;

  // Sets the table id and names the node "Socket_Instance_<id>".
  void SetTableIdOnCreate(int64_t tableId);
  // Listener of SigSocketReady: hooks the session's current connection object for its own table.
  void AddListeners(int64_t tableId);
  // Unhooks the connection object this component is hooked to.
  void RemoveListeners();
  // The table has a session that has not been torn down.
  bool IsSocketAvailable() const;
  void ReconnectAbnormalClose();
  // Listener of SigSocketInit: the join request, or the close path under the play-similar pop-up.
  void OnSocketInit(const Rummy::SM_INIT& record);
  // None (logged) when the player's data, the table's start data or the session is missing.
  std::optional<Rummy::CM_JOIN_TABLE_INSTANCE_V3> GetJoinTableData() const;
  void OnNetworkStateChange(VantrelGames::ConnectivityMonitor::Status status);
  // Listener of SigReConnect.
  void OnReconnectReqsted(int64_t tableId);

  // The seconds the reconnect task waits after its attempt number `attempt` (1, 2, ...).
  static double RetryDelay(int32_t attempt);
  int32_t ReconnectAttempts() const { return mReconnectAttempts; }
  bool IsReconnectRunning() const { return co_reconnect.IsRunning(); }
  std::size_t QueuedEntries() const { return mQueue.size(); }

private:
  struct Entry {
    enum class Kind { Text, Error, Close };
    Kind kind = Kind::Text;
    uint64_t connection = 0;
    std::string text;  // the received text, or the close reason
    uint16_t code = 0;
  };

  void OnOpen(engine::WebSocket& socket);
  void OnText(engine::WebSocket& socket, const std::string& text);
  void OnError(engine::WebSocket& socket, const std::string& message);
  void OnClose(engine::WebSocket& socket, uint16_t code, const std::string& reason);
  void Hook(const std::shared_ptr<engine::WebSocket>& socket);
  void Unhook();
  void Handle(Entry& entry);
  void OnConnectionClosed(const Entry& entry);
  // Drops the current connection as abnormal after a limit was passed.
  void DropOverLimit(engine::WebSocket& socket, const std::string& why);
  bool IsCurrent(uint64_t connection) const;
  void HideLoadingCursor(SocketModelBase* session);
  void StartReconnect();
  engine::Task ReconnectWithDelay();
  void GiveUpReconnecting();
  SocketModelBase* Session() const;
  // The session's socket component is this one (or none yet): another left over for the same
  // table id acts on nothing.
  bool Serves(const SocketModelBase& session) const;

  std::deque<Entry> mQueue;
  std::size_t mQueuedTexts = 0;
  std::deque<std::string> closeMessageList;
  std::shared_ptr<engine::WebSocket> mHooked;
  double mMinimisedTime = 0.0;  // engine clock seconds when the app went to the background
  bool isLoadingActive = false;
  engine::TaskHandle co_reconnect;
  int32_t mReconnectAttempts = 0;
  bool mListening = false;

  VantrelGames::IOC::InjectModel<SocketDataModel> mSocketModel{this};
  VantrelGames::IOC::InjectModel<Rummy::PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectModel<Rummy::GameDataModel> mGameDataModel{this};
  VantrelGames::IOC::InjectSignal<SigSocketReady> mSigSocketReady{this};
  VantrelGames::IOC::InjectSignal<SigSocketInit> mSigSocketInit{this};
  VantrelGames::IOC::InjectSignal<SigSocketCommunication> mSigSocketCommunication{this};
  VantrelGames::IOC::InjectSignal<SigSocketError> mSigSocketError{this};
  VantrelGames::IOC::InjectSignal<SigClientRequest> mSigClientRequest{this};
  VantrelGames::IOC::InjectSignal<SigReConnect> mSigReConnect{this};
  VantrelGames::IOC::InjectSignal<SigSocketConnection> mSigSocketConnection{this};
  VantrelGames::IOC::InjectSignal<Rummy::SigHangleUiOnDisconnectOrConnect> mSigHangleUiOnDisconnectOrConnect{this};
  VantrelGames::IOC::InjectSignal<Rummy::SigGetFullGameState> mSigGetFullGameState{this};
  VantrelGames::IOC::InjectSignal<Rummy::SigHideAllNotificationOfTable> mSigHideAllNotificationOfTable{this};
  VantrelGames::IOC::InjectSignal<SigSocketCloseAbnormal> mSigSocketCloseAbnormal{this};
  VantrelGames::IOC::InjectSignal<SigConnectionClosed> mSigConnectionClosed{this};
  VantrelGames::IOC::InjectSignal<Rummy::SigCloseAddGamePopup> mSigCloseAddGamePopup{this};
  VantrelGames::IOC::InjectSignal<Rummy::SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectSignal<Rummy::SigLoadDialogBox> mSigLoadDialogBox{this};
  VantrelGames::IOC::InjectSignal<SigSocketDisconnection> mSigSocketDisconnection{this};
  VantrelGames::IOC::InjectSignal<Rummy::SigOnGameQuit> mSigOnGameQuit{this};
};

}  // namespace PelorinGames::Networking
