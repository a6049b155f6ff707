#pragma once
// Server records of the session around the game: connection and join, refusals and closing, the
// table's configuration, leaving and switching tables, waiting for players.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/QelPacket.h"
#include "game/protocol/records/SubRecords.h"

namespace PelorinGames::Rummy {

// The first message on a new connection; it marks the connection established and sets the server clock, and
// the client answers it with the join request.
struct SM_INIT : QelPacket {
  int64_t serverTime = 0;  // the server's time in milliseconds; it sets the server clock

  SM_INIT() { _id = "SM_INIT"; }

  static constexpr auto Fields() {
    using S = SM_INIT;
    return Json::Extend<QelPacket>(Json::Field("f1", "serverTime", &S::serverTime));
  }
};

// The join request was accepted.
struct SM_LOGIN_SUCCESS : QelPacket {
  SM_LOGIN_SUCCESS() { _id = "p196"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// The join request was refused. The client also builds one itself, with the reason "COULDNT_JOIN_TABLE", when
// the table is full.
struct SM_LOGIN_FAILED : QelPacket {
  std::optional<std::string> reason;  // reason text

  SM_LOGIN_FAILED() { _id = "p195"; }

  static constexpr auto Fields() {
    using S = SM_LOGIN_FAILED;
    return Json::Extend<QelPacket>(Json::Field("f1", "reason", &S::reason));
  }
};

// Declared for the machine id; the dispatch has no entry for it.
struct SM_MACHINE_UID : QelPacket {
  std::optional<std::string> machineUid;  // machine id text

  SM_MACHINE_UID() { _id = "p197"; }

  static constexpr auto Fields() {
    using S = SM_MACHINE_UID;
    return Json::Extend<QelPacket>(Json::Field("f1", "machineUid", &S::machineUid));
  }
};

// The server closes the session. The client also builds one itself to close a table locally, with the reasons
// "END_OF_HANDLING", "KICK" and "TIMED_OUT_IDLE".
struct SM_CONNECTION_CLOSED : QelPacket {
  // close reason: "NOT_AUTHED", "END_OF_HANDLING", "ERROR", "ENCRYPTION_ERROR", "SOMEBODY_LOGGED_IN_ON_ACC",
  // "SERVER_RESTART", "INCOMPATIBLE", "KICK", "BAN" or "TIMED_OUT_IDLE"
  std::optional<std::string> reason;

  SM_CONNECTION_CLOSED() { _id = "SM_CONNECTION_CLOSED"; }

  static constexpr auto Fields() {
    using S = SM_CONNECTION_CLOSED;
    return Json::Extend<QelPacket>(Json::Field("reason", "reason", &S::reason));
  }
};

// The table has no free seat.
struct SM_TABLE_FULL : QelPacket {
  SM_TABLE_FULL() { _id = "p234"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// The player's balance does not cover the table.
struct SM_NOT_ENOUGH_FUNDS : QelPacket {
  // 0 cash (the not-enough-cash screen); any other value chips (the not-enough-chips dialog)
  int32_t currencyType = 0;

  SM_NOT_ENOUGH_FUNDS() { _id = "p224"; }

  static constexpr auto Fields() {
    using S = SM_NOT_ENOUGH_FUNDS;
    return Json::Extend<QelPacket>(Json::Field("f1", "currencyType", &S::currencyType));
  }
};

// The table's configuration and state. The session keeps the latest one per table as its table details, and
// many screens read it from there.
struct SM_UPDATE_TABLE : QelPacket {
  std::optional<std::string> tableName;  // table name, shown in the top bar and the game information
  int64_t tableId = 0;                   // table id; readers compare it with their own table
  bool isVipTable = false;
  int32_t numSeats = 0;  // number of seats
  // number of deals in a deals game; a deals table starts each player's score at 80 times this number
  int32_t numRounds = 0;
  int32_t currentRound = 0;
  bool isGameInProgress = false;  // a game is running
  // value of one point in a points game; the drop message multiplies it by the drop points
  float pointsRummyValue = 0;
  int32_t gameVariant = 0;  // 0 points, 1 pool, 2 deals, 3 deals sit-and-go, 4 knock-out
  bool isloadtesterTable = false;
  int32_t currencyType = 0;  // 0 cash, 1 practice chips
  int32_t handType = 0;
  int32_t poolPoints = 0;      // pool limit of a pool game (a pool of 61 shows a one-time information pop-up)
  int32_t numDecks = 0;        // number of card decks
  int32_t firstDropScore = 0;  // points charged for a drop during the first round of turns
  int32_t midDropScore = 0;    // points charged for a drop after the first round of turns
  int32_t fullDropScore = 0;   // points charged for a full drop
  bool isTournament = false;   // the table belongs to a tournament
  int64_t turnTime = 0;        // turn time in milliseconds
  int64_t bonusTime = 0;       // bonus time in milliseconds
  double entryFee = 0;         // entry fee; -1 means entry by ticket ("txt_ticket")
  double prize = 0;            // prize shown in the top bar
  std::optional<std::string> tournamentPrize;  // tournament prize text for the game information
  // switching to another table is offered while the player waits for a game
  bool switchOnWaitEnabled = false;
  // milliseconds after which the switch button shows while the player waits; at least 0.5 seconds
  int32_t switchTableInitiationTime = 0;
  bool lastGameSwitchEnabled = false;  // the settings offer the last-game option
  bool bestDeclareEnabled = false;     // the result screen offers the best-declare view
  // the table's identity is masked in the top bar, game information and support form
  bool tableMaskingEnabled = false;
  bool bestGroupEnabled = false;         // the best-group button and its settings item are offered
  int32_t bestGroupVisibilityDelay = 0;  // seconds before the best-group button shows
  bool showNewPracticeGameWinnerPopup = false;
  std::optional<ClientProperties> clientProperties;  // presentation options

  SM_UPDATE_TABLE() { _id = "p240"; }

  static constexpr auto Fields() {
    using S = SM_UPDATE_TABLE;
    return Json::Extend<QelPacket>(
        Json::Field("f1", "tableName", &S::tableName),
        Json::Field("f2", "tableId", &S::tableId),
        Json::Field("f3", "isVipTable", &S::isVipTable),
        Json::Field("f4", "numSeats", &S::numSeats),
        Json::Field("f5", "numRounds", &S::numRounds),
        Json::Field("f6", "currentRound", &S::currentRound),
        Json::Field("f7", "isGameInProgress", &S::isGameInProgress),
        Json::Field("f8", "pointsRummyValue", &S::pointsRummyValue),
        Json::Field("f9", "gameVariant", &S::gameVariant),
        Json::Field("f10", "isloadtesterTable", &S::isloadtesterTable),
        Json::Field("f11", "currencyType", &S::currencyType),
        Json::Field("f12", "handType", &S::handType),
        Json::Field("f13", "poolPoints", &S::poolPoints),
        Json::Field("f14", "numDecks", &S::numDecks),
        Json::Field("f15", "firstDropScore", &S::firstDropScore),
        Json::Field("f16", "midDropScore", &S::midDropScore),
        Json::Field("f17", "fullDropScore", &S::fullDropScore),
        Json::Field("f18", "isTournament", &S::isTournament),
        Json::Field("f19", "turnTime", &S::turnTime),
        Json::Field("f20", "bonusTime", &S::bonusTime),
        Json::Field("f21", "entryFee", &S::entryFee),
        Json::Field("f22", "prize", &S::prize),
        Json::Field("f23", "tournamentPrize", &S::tournamentPrize),
        Json::Field("f24", "switchOnWaitEnabled", &S::switchOnWaitEnabled),
        Json::Field("f25", "switchTableInitiationTime", &S::switchTableInitiationTime),
        Json::Field("f26", "lastGameSwitchEnabled", &S::lastGameSwitchEnabled),
        Json::Field("f27", "bestDeclareEnabled", &S::bestDeclareEnabled),
        Json::Field("f28", "tableMaskingEnabled", &S::tableMaskingEnabled),
        Json::Field("f29", "bestGroupEnabled", &S::bestGroupEnabled),
        Json::Field("f30", "bestGroupVisibilityDelay", &S::bestGroupVisibilityDelay),
        Json::Field("f31", "showNewPracticeGameWinnerPopup", &S::showNewPracticeGameWinnerPopup),
        Json::Field("f32", "clientProperties", &S::clientProperties));
  }
};

// The table's default timers; read and dispatched, and nothing reads its members.
struct SM_UPDATE_TABLE_TIMERS : QelPacket {
  int32_t defaultTurnTime = 0;
  int32_t defaultBonusTime = 0;
  int32_t defaultFinishTime = 0;
  int32_t defaultViewResultTime = 0;
  int32_t defaultViewResultTime1 = 0;

  SM_UPDATE_TABLE_TIMERS() { _id = "p241"; }

  static constexpr auto Fields() {
    using S = SM_UPDATE_TABLE_TIMERS;
    return Json::Extend<QelPacket>(Json::Field("f1", "defaultTurnTime", &S::defaultTurnTime),
                                   Json::Field("f2", "defaultBonusTime", &S::defaultBonusTime),
                                   Json::Field("f3", "defaultFinishTime", &S::defaultFinishTime),
                                   Json::Field("f4", "defaultViewResultTime", &S::defaultViewResultTime),
                                   Json::Field("f5", "defaultViewResultTime1", &S::defaultViewResultTime1));
  }
};

// Read and dispatched; nothing reads its member.
struct SM_ALLOW_SEATING : QelPacket {
  bool flag = false;

  SM_ALLOW_SEATING() { _id = "p222"; }

  static constexpr auto Fields() {
    using S = SM_ALLOW_SEATING;
    return Json::Extend<QelPacket>(Json::Field("f1", "flag", &S::flag));
  }
};

// Read and dispatched; nothing reads its member.
struct SM_RESPONSE_STANDUP : QelPacket {
  bool flag = false;

  SM_RESPONSE_STANDUP() { _id = "p229"; }

  static constexpr auto Fields() {
    using S = SM_RESPONSE_STANDUP;
    return Json::Extend<QelPacket>(Json::Field("f1", "flag", &S::flag));
  }
};

// The server confirms that the player left. When the connection is not open, the client builds one itself,
// with closeTable and forceDropSelected true, instead of sending the leave request.
struct SM_LEAVE_TABLE_ACKNOWLEDGEMENT : QelPacket {
  int32_t playerId = 0;            // the player who left
  bool closeTable = false;         // the client closes the table and its connection
  bool forceDropSelected = false;  // the player left with a forced drop; kept in the session

  SM_LEAVE_TABLE_ACKNOWLEDGEMENT() { _id = "p223"; }

  static constexpr auto Fields() {
    using S = SM_LEAVE_TABLE_ACKNOWLEDGEMENT;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId),
                                   Json::Field("f2", "closeTable", &S::closeTable),
                                   Json::Field("f3", "forceDropSelected", &S::forceDropSelected));
  }
};

// Move to another table: the client files the table's start data again under the new table id with the new
// server address, quits the old table and creates the new one.
struct SM_SWITCH_TABLE : QelPacket {
  std::optional<std::string> ip;  // address of the game server of the new table
  int32_t port = 0;
  int64_t tableId = 0;  // the new table instance id

  SM_SWITCH_TABLE() { _id = "p165"; }

  static constexpr auto Fields() {
    using S = SM_SWITCH_TABLE;
    return Json::Extend<QelPacket>(Json::Field("f1", "ip", &S::ip),
                                   Json::Field("f2", "port", &S::port),
                                   Json::Field("f3", "tableId", &S::tableId));
  }
};

// Waiting for more players to join; the dispatch does not read the record and dispatches only the table id.
struct SM_WAITING_ON_PLAYERS : QelPacket {
  SM_WAITING_ON_PLAYERS() { _id = "p243"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// Read and dispatched; nothing reads its members.
struct SM_WAITING_ON_NEW_GAME : QelPacket {
  int64_t timeDifference = 0;
  bool hasRejoined = false;

  SM_WAITING_ON_NEW_GAME() { _id = "p242"; }

  static constexpr auto Fields() {
    using S = SM_WAITING_ON_NEW_GAME;
    return Json::Extend<QelPacket>(Json::Field("f1", "timeDifference", &S::timeDifference),
                                   Json::Field("f2", "hasRejoined", &S::hasRejoined));
  }
};

// Read and dispatched; no listener acts on it.
struct SM_GAME_IN_PROGRESS : QelPacket {
  SM_GAME_IN_PROGRESS() { _id = "p120"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

using ConnectionRecordTypes = RecordTypes<SM_INIT,
                                          SM_LOGIN_SUCCESS,
                                          SM_LOGIN_FAILED,
                                          SM_MACHINE_UID,
                                          SM_CONNECTION_CLOSED,
                                          SM_TABLE_FULL,
                                          SM_NOT_ENOUGH_FUNDS,
                                          SM_UPDATE_TABLE,
                                          SM_UPDATE_TABLE_TIMERS,
                                          SM_ALLOW_SEATING,
                                          SM_RESPONSE_STANDUP,
                                          SM_LEAVE_TABLE_ACKNOWLEDGEMENT,
                                          SM_SWITCH_TABLE,
                                          SM_WAITING_ON_PLAYERS,
                                          SM_WAITING_ON_NEW_GAME,
                                          SM_GAME_IN_PROGRESS>;

}  // namespace PelorinGames::Rummy
