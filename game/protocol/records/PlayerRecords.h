#pragma once
// Server records about the players at a table: seats, status flags, avatars, balances, profiles.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/QelPacket.h"

namespace PelorinGames::Rummy {

// One seated player. The player model keeps the latest record per table and user id, and the seats are built
// from it.
struct SM_UPDATE_PLAYER : QelPacket {
  std::optional<std::string> name;  // player name
  int64_t userId = 0;               // player id; equal to the local player's id for the local seat
  int32_t seat = 0;        // seat number; a negative seat for the local player closes the table on the client
  bool isPlaying = false;  // the player takes part in the running game
  int32_t avatarId = 0;    // avatar id
  int32_t vipCategory = 0;
  int32_t tournamentChips = 0;  // tournament chips
  int32_t tournamentRank = 0;   // tournament rank

  SM_UPDATE_PLAYER() { _id = "p237"; }

  static constexpr auto Fields() {
    using S = SM_UPDATE_PLAYER;
    return Json::Extend<QelPacket>(Json::Field("f1", "name", &S::name),
                                   Json::Field("f2", "userId", &S::userId),
                                   Json::Field("f3", "seat", &S::seat),
                                   Json::Field("f4", "isPlaying", &S::isPlaying),
                                   Json::Field("f5", "avatarId", &S::avatarId),
                                   Json::Field("f6", "vipCategory", &S::vipCategory),
                                   Json::Field("f7", "tournamentChips", &S::tournamentChips),
                                   Json::Field("f8", "tournamentRank", &S::tournamentRank));
  }
};

// All seated players at once; each element is handled like a single SM_UPDATE_PLAYER.
struct SM_UPDATE_PLAYER_COMBINED : QelPacket {
  std::optional<std::vector<SM_UPDATE_PLAYER>> playetDetails;  // the seated players

  SM_UPDATE_PLAYER_COMBINED() { _id = "p238"; }

  static constexpr auto Fields() {
    using S = SM_UPDATE_PLAYER_COMBINED;
    return Json::Extend<QelPacket>(Json::Field("f1", "playetDetails", &S::playetDetails));
  }
};

// Read and dispatched; nothing reads its member.
struct SM_UPDATE_NEW_PLAYER : QelPacket {
  int64_t userId = 0;

  SM_UPDATE_NEW_PLAYER() { _id = "p236"; }

  static constexpr auto Fields() {
    using S = SM_UPDATE_NEW_PLAYER;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId));
  }
};

// The player is new; it starts the first-time tutorial. An empty text also yields this record with its
// defaults.
struct SM_RECORD_NEW_PLAYER : QelPacket {
  SM_RECORD_NEW_PLAYER() { _id = "p228"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// A player leaves a seat.
struct SM_REMOVE_PLAYER : QelPacket {
  int64_t userId = 0;        // player id
  bool permanently = false;  // the seat is cleared for good (ignored for the local player)

  SM_REMOVE_PLAYER() { _id = "p149"; }

  static constexpr auto Fields() {
    using S = SM_REMOVE_PLAYER;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId),
                                   Json::Field("f2", "permanently", &S::permanently));
  }
};

// Read and dispatched; no listener acts on it.
struct SM_RESEAT_PLAYERS : QelPacket {
  SM_RESEAT_PLAYERS() { _id = "p150"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// A seated player's status flags.
struct SM_UPDATE_PLAYER_STATUS : QelPacket {
  int64_t userId = 0;               // player id
  bool dropped = false;             // the player dropped
  bool isPlayerAway = false;        // the player is away
  bool isDisconencted = false;      // the player is disconnected
  bool dropOnTurnSelected = false;  // the player chose to drop on the next turn
  bool autoDropSelected = false;
  bool isDroppedOnBadDeclare = false;       // the player was dropped for a wrong declaration
  bool lastGameSelected = false;            // the player chose to leave after this game
  int32_t consecutiveTurnsMissedCount = 0;  // turns missed in a row
  int32_t dropOnMissedTurns = 0;            // missed turns after which the player is dropped

  SM_UPDATE_PLAYER_STATUS() { _id = "p239"; }

  static constexpr auto Fields() {
    using S = SM_UPDATE_PLAYER_STATUS;
    return Json::Extend<QelPacket>(
        Json::Field("f1", "userId", &S::userId),
        Json::Field("f3", "dropped", &S::dropped),
        Json::Field("f4", "isPlayerAway", &S::isPlayerAway),
        Json::Field("f5", "isDisconencted", &S::isDisconencted),
        Json::Field("f6", "dropOnTurnSelected", &S::dropOnTurnSelected),
        Json::Field("f7", "autoDropSelected", &S::autoDropSelected),
        Json::Field("f8", "isDroppedOnBadDeclare", &S::isDroppedOnBadDeclare),
        Json::Field("f9", "lastGameSelected", &S::lastGameSelected),
        Json::Field("f10", "consecutiveTurnsMissedCount", &S::consecutiveTurnsMissedCount),
        Json::Field("dropOnMissedTurns", "dropOnMissedTurns", &S::dropOnMissedTurns));
  }
};

// A player is away (missed turns) or back.
struct SM_PLAYER_AWAY : QelPacket {
  int64_t userId = 0;                       // player id
  bool isAway = false;                      // away (true) or back (false)
  int32_t consecutiveTurnsMissedCount = 0;  // turns missed in a row
  // missed turns after which the player is dropped; equal counts mean the player was dropped for missed
  // turns
  int32_t dropOnMissedTurns = 0;

  SM_PLAYER_AWAY() { _id = "p130"; }

  static constexpr auto Fields() {
    using S = SM_PLAYER_AWAY;
    return Json::Extend<QelPacket>(
        Json::Field("f1", "userId", &S::userId),
        Json::Field("f2", "isAway", &S::isAway),
        Json::Field("f3", "consecutiveTurnsMissedCount", &S::consecutiveTurnsMissedCount),
        Json::Field("dropOnMissedTurns", "dropOnMissedTurns", &S::dropOnMissedTurns));
  }
};

// Read and dispatched; nothing reads its member.
struct SM_PLAYER_AWAY_STATUS : QelPacket {
  int64_t userId = 0;

  SM_PLAYER_AWAY_STATUS() { _id = "p131"; }

  static constexpr auto Fields() {
    using S = SM_PLAYER_AWAY_STATUS;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId));
  }
};

// Read and dispatched; nothing reads its member.
struct SM_PLAYER_ACTIVE : QelPacket {
  int64_t userId = 0;

  SM_PLAYER_ACTIVE() { _id = "p129"; }

  static constexpr auto Fields() {
    using S = SM_PLAYER_ACTIVE;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId));
  }
};

// A player's connection was lost or restored.
struct SM_PLAYER_DISCONNECTED : QelPacket {
  bool flag = false;   // true: disconnected; false: connected again
  int64_t userId = 0;  // player id

  SM_PLAYER_DISCONNECTED() { _id = "p225"; }

  static constexpr auto Fields() {
    using S = SM_PLAYER_DISCONNECTED;
    return Json::Extend<QelPacket>(Json::Field("f1", "flag", &S::flag),
                                   Json::Field("f2", "userId", &S::userId));
  }
};

// A player's avatar changed.
struct SM_UPDATE_AVATAR : QelPacket {
  int32_t playerId = 0;  // player id
  int32_t avatarId = 0;  // the new avatar id

  SM_UPDATE_AVATAR() { _id = "p235"; }

  static constexpr auto Fields() {
    using S = SM_UPDATE_AVATAR;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId),
                                   Json::Field("f2", "avatarId", &S::avatarId));
  }
};

// The local player's balances; the top bar shows the amounts not in play.
struct SM_UPDATE_PLAYER_BALANCE : QelPacket {
  float moneyCash = 0;     // cash balance; the top bar shows it less inPlayBalanceRupees
  int32_t moneyCoins = 0;  // coin balance; the top bar shows it less inPlayBalanceCoins
  int32_t moneyGold = 0;
  float inPlayBalanceRupees = 0;  // cash held at tables
  float depositBalanceRupees = 0;
  float withdrawalBalanceRupees = 0;
  int32_t inPlayBalanceCoins = 0;  // coins held at tables

  SM_UPDATE_PLAYER_BALANCE() { _id = "p167"; }

  static constexpr auto Fields() {
    using S = SM_UPDATE_PLAYER_BALANCE;
    return Json::Extend<QelPacket>(Json::Field("f1", "moneyCash", &S::moneyCash),
                                   Json::Field("f2", "moneyCoins", &S::moneyCoins),
                                   Json::Field("f3", "moneyGold", &S::moneyGold),
                                   Json::Field("f4", "inPlayBalanceRupees", &S::inPlayBalanceRupees),
                                   Json::Field("f5", "depositBalanceRupees", &S::depositBalanceRupees),
                                   Json::Field("f6", "withdrawalBalanceRupees", &S::withdrawalBalanceRupees),
                                   Json::Field("f7", "inPlayBalanceCoins", &S::inPlayBalanceCoins));
  }
};

// Declared; the dispatch has no entry for it. It is also nested in SM_PLAYER_PROFILE.
struct SM_BUDDY_STATUS : QelPacket {
  int32_t senderId = 0;
  int32_t receiverId = 0;
  int32_t buddyStatus = 0;

  SM_BUDDY_STATUS() { _id = "p005"; }

  static constexpr auto Fields() {
    using S = SM_BUDDY_STATUS;
    return Json::Extend<QelPacket>(Json::Field("f1", "senderId", &S::senderId),
                                   Json::Field("f2", "receiverId", &S::receiverId),
                                   Json::Field("f3", "buddyStatus", &S::buddyStatus));
  }
};

// A player's profile, shown in the player-information pop-up.
struct SM_PLAYER_PROFILE : QelPacket {
  int64_t userId = 0;  // player id
  int32_t experiencePoints = 0;
  int32_t level = 0;                 // level
  std::optional<std::string> title;  // rank title, shown in title case
  int32_t newXP = 0;   // experience needed for the next level; the progress bar shows prevXP divided by newXP
  int32_t prevXP = 0;  // experience reached
  int32_t totalCashGamesPlayed = 0;            // cash games played
  int32_t totalFreeGamesPlayed = 0;            // practice games played
  std::optional<SM_BUDDY_STATUS> buddyStatus;  // nested SM_BUDDY_STATUS

  SM_PLAYER_PROFILE() { _id = "p226"; }

  static constexpr auto Fields() {
    using S = SM_PLAYER_PROFILE;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId),
                                   Json::Field("f2", "experiencePoints", &S::experiencePoints),
                                   Json::Field("f3", "level", &S::level),
                                   Json::Field("f4", "title", &S::title),
                                   Json::Field("f5", "newXP", &S::newXP),
                                   Json::Field("f6", "prevXP", &S::prevXP),
                                   Json::Field("f7", "totalCashGamesPlayed", &S::totalCashGamesPlayed),
                                   Json::Field("f8", "totalFreeGamesPlayed", &S::totalFreeGamesPlayed),
                                   Json::Field("f9", "buddyStatus", &S::buddyStatus));
  }
};

// Extends SM_PLAYER_PROFILE with balance members. Read and dispatched; nothing reads its own members.
struct SM_PLAYER_PROFILE_PRIVATE : SM_PLAYER_PROFILE {
  bool isCashPlayer = false;
  float moneyCash = 0;
  int32_t moneyCoins = 0;
  int32_t moneyGold = 0;

  SM_PLAYER_PROFILE_PRIVATE() { _id = "p227"; }

  static constexpr auto Fields() {
    using S = SM_PLAYER_PROFILE_PRIVATE;
    return Json::Extend<SM_PLAYER_PROFILE>(Json::Field("a1", "isCashPlayer", &S::isCashPlayer),
                                           Json::Field("a2", "moneyCash", &S::moneyCash),
                                           Json::Field("a3", "moneyCoins", &S::moneyCoins),
                                           Json::Field("a4", "moneyGold", &S::moneyGold));
  }
};

using PlayerRecordTypes = RecordTypes<SM_UPDATE_PLAYER,
                                      SM_UPDATE_PLAYER_COMBINED,
                                      SM_UPDATE_NEW_PLAYER,
                                      SM_RECORD_NEW_PLAYER,
                                      SM_REMOVE_PLAYER,
                                      SM_RESEAT_PLAYERS,
                                      SM_UPDATE_PLAYER_STATUS,
                                      SM_PLAYER_AWAY,
                                      SM_PLAYER_AWAY_STATUS,
                                      SM_PLAYER_ACTIVE,
                                      SM_PLAYER_DISCONNECTED,
                                      SM_UPDATE_AVATAR,
                                      SM_UPDATE_PLAYER_BALANCE,
                                      SM_BUDDY_STATUS,
                                      SM_PLAYER_PROFILE,
                                      SM_PLAYER_PROFILE_PRIVATE>;

}  // namespace PelorinGames::Rummy
