#pragma once
// One table's session: its connection and the flags through which the socket component, the
// connection monitor and the commands coordinate, the requests waiting for a reply, and the game
// facts that the table screen and the screens around it share. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/net/WebSocket.h"
#include "framework/core/InsertionOrderedMap.h"
#include "game/core/TableStates.h"
#include "game/protocol/QelPacket.h"
#include "game/protocol/records/ConnectionRecords.h"
#include "game/protocol/records/PlayerRecords.h"
#include "game/protocol/records/TournamentRecords.h"

namespace PelorinGames::Networking {

// The table's socket component (declared with the component that hooks the connection).
class SocketManager;

// A request sent and still waiting for its reply. The record is kept behind its base, so that the
// send path can send it again without knowing its type: `text` is what went on the wire.
struct PendingRequest {
  std::shared_ptr<const Rummy::QelPacket> record;
  std::string text;
};

class SocketModelBase {
public:
  std::optional<std::string> _tableName;
  std::shared_ptr<engine::WebSocket> _webSocket;
  engine::Handle<engine::GameObject> _parentTransform;
  engine::Handle<SocketManager> _socketInstance;
  std::optional<Rummy::SM_UPDATE_TABLE> _TableDetail;
  // Last status record per player, by user id.
  VantrelGames::InsertionOrderedMap<int64_t, Rummy::SM_UPDATE_PLAYER_STATUS> savedPlayerStatus;
  Rummy::PlayerStatus _localPlayerStatus = Rummy::PlayerStatus::Active;
  int64_t _HandId = 0;
  int64_t _gameId = 0;
  bool _connectionEstablished = false;
  // The server accepted the join on the current connection (SM_LOGIN_SUCCESS); a new connection
  // attempt, a refused join and a closed connection clear it.
  bool _isLoggedIn = false;
  bool _isSocketClosed = false;
  bool _isReconnecting = false;
  bool _isSocketDestroyed = false;
  bool _isTableRemoved = false;
  bool _isPlaySimilarTableSelected = false;
  bool _isPlaySimilarTablePopupShown = false;
  bool _isLastGameSelected = false;
  bool _isLoadingActive = false;
  bool _isNotEnoughFund = false;
  bool _isCashGame = false;
  bool _isActiveTable = false;
  bool _isSwitchOnDropEnabled = false;
  int32_t _switchTableReason = 0;
  int32_t _CurrentDeal = 0;
  bool _fromSwitch = false;
  bool _isForceDropSelected = false;
  int64_t _WinnerID = 0;
  bool _isTournament = false;
  Rummy::TournamentStatus _tournamentStatus = Rummy::TournamentStatus::NONE;
  std::optional<Rummy::SM_TOURNAMENT_INFO> _TOURNAMENT_INFO;
  float _buyInFee = -1.0f;  // -1 until a rejoin offer arrives
  std::optional<std::string> _buyInResult;
  int32_t _tournamentRoundNumber = 0;
  int64_t _tournamentID = 0;  // the host's start data id (64-bit; the game start record's is 32-bit)
  bool _isGameTimedOut = false;
  std::optional<std::string> _tournamentWinMessage;
  int32_t _tournamentPosition = 0;
  bool _prmotedPopupShown = false;
  bool _OnRefocusConnect = false;
  Rummy::GameStateEnum _GameStateEnum = Rummy::GameStateEnum::NONE;
  Rummy::GameLogGameStates _GameLogGameStates = Rummy::GameLogGameStates::WAITING_TO_JOIN_GAME;
  bool isExpertTipsAvailable = false;
  bool isPlayerAway = false;
  // Requests waiting for their reply, by the id of the expected reply, in the order they were sent.
  VantrelGames::InsertionOrderedMap<std::string, PendingRequest> _packetList;
};

}  // namespace PelorinGames::Networking
