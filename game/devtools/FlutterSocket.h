#pragma once
// The development lobby client: plays the host app's part in development builds. It logs a test
// user (from the development data file) into the lobby server over its own WebSocket, subscribes
// to the table configurations and the tournaments, hands what the lobby sends to the development
// lobby screens through signals, and, when a table is opened, feeds the game the host messages
// the host app would send ("Init", "GameStart", ...) on SigOnFlutterMessage, the path host
// messages take.
//
// The connection goes through the engine's WebSocket client (wss with TLS 1.2 or later, verified;
// plain ws to this machine only). Inbound frames wait in a bounded queue: one is taken off under
// the lock each frame and handled after the lock is released. A flood past the bound closes the
// connection; a frame over 1 MiB is refused. Sent and received frames are logged in their
// redacted form; pings are never logged.
//
// The screens reach it through `instance`.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/net/WebSocket.h"
#include "engine/ui/Dropdown.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/FrameworkSignals.h"
#include "game/core/DevelopmentData.h"
#include "game/core/DevelopmentLobbyRecords.h"
#include "game/core/HostRecords.h"
#include "game/protocol/records/LeaderboardRecords.h"
#include "game/session/GameSignals.h"

namespace PelorinGames::Rummy {

class FlutterSocket : public VantrelGames::BaseBehaviour {
public:
  static constexpr std::size_t kMaxFrameBytes = std::size_t{1} << 20;
  // Frames waiting at once past which the lobby is flooding: the connection is closed.
  static constexpr std::size_t kMaxQueuedFrames = 256;
  static constexpr double kPingSeconds = 2.0;
  static constexpr const char* kPingFrame = R"({"type": "cm-rp"})";

  // The component, set when it is created.
  static inline engine::Handle<FlutterSocket> instance;

  UserDataScriptableObject userData;
  ServerDataScriptableObject serverData;
  LobbyClientData lobbyData;
  // The test users' drop-down: filled with their names when the component starts; a choice
  // connects that user.
  engine::Handle<engine::Dropdown> dropDown;
  std::string mainServerURl;
  std::string gameServerURL;
  std::shared_ptr<engine::WebSocket> webSocket;
  std::map<int32_t, GameInfo> gameInfoDict;
  std::string gsAuthTokenID;
  int32_t userdId = 0;
  int32_t noOfPlayer = 6;
  GameVariant _GameVariant = GameVariant::Deal;
  std::string currency = "RUPEES";
  int64_t tableConfigID = 0;
  bool multiTableEnabled = false;
  std::optional<SM_RUMMY_FENDROW_CONFIG> fendrowConfig;

  // Loads the development data file (RUMMY_DEV_DATA or the default name) and claims `instance`.
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  // Stores the chosen user's index as "userid", closes the connection there is, and connects.
  void OnSelectionChange(int32_t index);
  void OnConnectForEditor();
  void Close();
  void SendData(const std::string& frame);
  void SubscribeConfigs();
  void OnFetchTableIDFromFlutterForEditor(int64_t configId, int32_t players, GameVariant gv, const std::string& tableCurrency);
  void OnFetchTableFormMyJoinedGames(int64_t tableID, int32_t players, GameVariant gv, const std::string& gameServerIP,
                                     bool isBgTable);
  void OnJoinTournamet(int32_t entryFee, const std::string& entryFeeType, bool isSpecificTicket, int32_t tournamentId);
  void TakeSeat(int32_t tournamentID, bool isRapid, GameVariant gv);
  void ReloadChips();
  void Subscribe_LB_List();
  void Subscribe_LB_Indivisual(int32_t leaderboardId);
  void LB_OptIn(int32_t leaderboardId);
  // The five host messages that open a table: "Init", "GameStart", "RummyFendrowConfig",
  // "AvatarList", "GameLog".
  void Play(int64_t tableId, const std::string& gameServerIP, bool isBgTable, bool isTournament, GameVariant gv,
            int64_t tournamentID);

  // The selected user's name, for the drop-down ("" when there is none).
  const UserData* SelectedUser() const;
  std::size_t QueuedFrames();

private:
  // Sends the frame in the JSON object model's indented form; a frame that does not parse is
  // logged by its length and not sent.
  void SendRewritten(const std::string& frame);
  void Handle(const std::string& text);
  void Forward(const std::string& type, const std::string& text);
  void OnSocketOpen(engine::WebSocket& socket);
  void OnSocketMessage(engine::WebSocket& socket, const std::string& text);
  void OnSocketError(engine::WebSocket& socket, const std::string& what);
  void OnSocketClose(engine::WebSocket& socket, uint16_t code, const std::string& reason);

  VantrelGames::IOC::InjectSignal<SigCreateFlutterLobby> mSigCreateFlutterLobby{this};
  VantrelGames::IOC::InjectSignal<SigTournamentsLobby> mSigTournamentsLobby{this};
  VantrelGames::IOC::InjectSignal<SigJoinTournamentsResult> mSigJoinTournamentsResult{this};
  VantrelGames::IOC::InjectSignal<SigMyJoinedGames> mSigMyJoinedGames{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::FlutterWidget::SigOnFlutterMessage> mSigOnFlutterMessage{this};

  std::mutex mLockObject;  // guards mList
  std::deque<std::string> mList;
  std::string mLoginFrame;
  bool mPinging = false;
  double mNextPing = 0;
  // Connections closed by Close, kept until their close handshake has ended.
  std::vector<std::shared_ptr<engine::WebSocket>> mClosing;
};

}  // namespace PelorinGames::Rummy
