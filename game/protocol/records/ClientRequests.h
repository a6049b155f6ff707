#pragma once
// Client records that the client builds and sends to a table's game server. A builder creates the record
// (which sets its id), fills its members and sends it with SigClientRequest. Builders leave tableID at 0
// ("socketid" 0) except for the two pool-split requests, which carry the table.
//
// The join request carries the player's token: it is marked secret, so the log form of the record shows
// "***" in its place.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/QelPacket.h"
#include "game/protocol/records/SubRecords.h"

namespace PelorinGames::Rummy {

// Base of the join request: who joins. Never sent by itself, so its own id is its name.
struct CM_JOIN_BASE : QelPacket {
  int64_t playerId = 0;                  // the local player's id, from the host's "Init" data
  std::optional<std::string> authToken;  // the player's token, from the host's "Init" data

  CM_JOIN_BASE() { _id = "CM_JOIN_BASE"; }

  static constexpr auto Fields() {
    using S = CM_JOIN_BASE;
    return Json::Extend<QelPacket>(Json::Field("pid", "playerId", &S::playerId),
                                   Json::Field<Json::Secret>("at", "authToken", &S::authToken));
  }
};

// The join request, sent when SM_INIT arrives. No reply id.
struct CM_JOIN_TABLE_INSTANCE_V3 : CM_JOIN_BASE {
  int64_t tableInstanceId = 0;                // the table's instance id, from the table's "GameStart" data
  std::optional<std::string> machineUID;      // the device's graphics-device id, as decimal text
  std::optional<std::string> userDeviceType;  // the device type, from the host's "Init" data
  bool isSpectator = false;                   // always false
  std::optional<std::string> deviceName;      // the device's name
  std::optional<std::string> apkVersion;      // the app version, from the host's "Init" data
  std::optional<std::string> IMEI;            // never set, so left out
  std::optional<std::string> osName;          // the platform's name ("Android" on phones)
  std::optional<std::string> osVersion;       // the system version, from the host's "Init" data
  std::optional<std::string> browserName;     // never set, so left out
  std::optional<std::string> browserVersion;  // never set, so left out
  bool fromSwitch = false;                    // the table was opened by a table switch
  std::optional<std::string> latitude;        // from the host's "Init" data
  std::optional<std::string> longitude;       // from the host's "Init" data
  // true when the player is away at a table that is not a tournament's; otherwise the session's last-game
  // choice
  bool lastGameSelected = false;

  CM_JOIN_TABLE_INSTANCE_V3() { _id = "p194"; }

  static constexpr auto Fields() {
    using S = CM_JOIN_TABLE_INSTANCE_V3;
    return Json::Extend<CM_JOIN_BASE>(Json::Field("f1", "tableInstanceId", &S::tableInstanceId),
                                      Json::Field("f2", "machineUID", &S::machineUID),
                                      Json::Field("f3", "userDeviceType", &S::userDeviceType),
                                      Json::Field("f4", "isSpectator", &S::isSpectator),
                                      Json::Field("f5", "deviceName", &S::deviceName),
                                      Json::Field("f6", "apkVersion", &S::apkVersion),
                                      Json::Field("f7", "IMEI", &S::IMEI),
                                      Json::Field("f8", "osName", &S::osName),
                                      Json::Field("f9", "osVersion", &S::osVersion),
                                      Json::Field("f10", "browserName", &S::browserName),
                                      Json::Field("f11", "browserVersion", &S::browserVersion),
                                      Json::Field("f12", "fromSwitch", &S::fromSwitch),
                                      Json::Field("f13", "latitude", &S::latitude),
                                      Json::Field("f14", "longitude", &S::longitude),
                                      Json::Field("f15", "lastGameSelected", &S::lastGameSelected));
  }
};

// The player draws from the closed deck; answered by SM_DREW_FROM_CLOSED ("p112").
struct CM_DRAW_FROM_CLOSED_DECK : QelPacket {
  CM_DRAW_FROM_CLOSED_DECK() { _id = "p021"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// The player draws the open deck's card; answered by SM_ADD_CARD ("p101").
struct CM_DRAW_FROM_OPEN_DECK_NEW : QelPacket {
  int32_t cardId = 0;  // card id of the open deck's card

  CM_DRAW_FROM_OPEN_DECK_NEW() { _id = "p024"; }

  static constexpr auto Fields() {
    using S = CM_DRAW_FROM_OPEN_DECK_NEW;
    return Json::Extend<QelPacket>(Json::Field("f1", "cardId", &S::cardId));
  }
};

// The player discards a card to the open deck; answered by SM_DISCARD_TO_FACE_UP ("p111").
struct CM_DISCARD_TO_OPEN_DECK : QelPacket {
  int32_t cardId = 0;  // card id of the discarded card

  CM_DISCARD_TO_OPEN_DECK() { _id = "p019"; }

  static constexpr auto Fields() {
    using S = CM_DISCARD_TO_OPEN_DECK;
    return Json::Extend<QelPacket>(Json::Field("f1", "cardId", &S::cardId));
  }
};

// The player puts a card in the finish slot; answered by SM_SET_FINISH_SLOT ("p157").
struct CM_DISCARD_TO_FINISH_SLOT : QelPacket {
  int32_t cardId = 0;  // card id put in the finish slot

  CM_DISCARD_TO_FINISH_SLOT() { _id = "p018"; }

  static constexpr auto Fields() {
    using S = CM_DISCARD_TO_FINISH_SLOT;
    return Json::Extend<QelPacket>(Json::Field("f1", "cardId", &S::cardId));
  }
};

// The hand's grouping after the player rearranged it. No reply id.
struct CM_ASSIGN_CARDS_TO_GROUP : QelPacket {
  // the whole hand: every card with its group index and place, group by group
  std::optional<std::vector<CARD_GROUP_PD>> cardGroups;

  CM_ASSIGN_CARDS_TO_GROUP() { _id = "p009"; }

  static constexpr auto Fields() {
    using S = CM_ASSIGN_CARDS_TO_GROUP;
    return Json::Extend<QelPacket>(Json::Field("f1", "cardGroups", &S::cardGroups));
  }
};

// The declaration of the player who finished. No reply id.
struct CM_FINISHED_INITIAL_DECLARING : QelPacket {
  std::optional<std::vector<CARD_GROUP_PD>> cardGroups;  // the declared hand

  CM_FINISHED_INITIAL_DECLARING() { _id = "p028"; }

  static constexpr auto Fields() {
    using S = CM_FINISHED_INITIAL_DECLARING;
    return Json::Extend<QelPacket>(Json::Field("f1", "cardGroups", &S::cardGroups));
  }
};

// The player's declaration after another player finished. No reply id.
struct CM_FINISHED_DECLARING : QelPacket {
  std::optional<std::vector<CARD_GROUP_PD>> cardGroups;  // the declared hand

  CM_FINISHED_DECLARING() { _id = "p027"; }

  static constexpr auto Fields() {
    using S = CM_FINISHED_DECLARING;
    return Json::Extend<QelPacket>(Json::Field("f1", "cardGroups", &S::cardGroups));
  }
};

// The player confirmed a drop. No reply id.
struct CM_REQUEST_DROP : QelPacket {
  CM_REQUEST_DROP() { _id = "p077"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// The player toggled the auto-drop choice; answered by SM_DROP_CHECK_STATUS ("p114").
struct CM_DROP_CHECK : QelPacket {
  bool flag = false;  // the auto-drop choice

  CM_DROP_CHECK() { _id = "p026"; }

  static constexpr auto Fields() {
    using S = CM_DROP_CHECK;
    return Json::Extend<QelPacket>(Json::Field("f1", "flag", &S::flag));
  }
};

// The player asks for another table; answered by SM_SWITCH_TABLE ("p165").
struct CM_SWITCH_TABLE : QelPacket {
  int32_t switchTableReason = 0;  // 1 from the switch button; 0 from the drop dialog of a cash table

  CM_SWITCH_TABLE() { _id = "p220"; }

  static constexpr auto Fields() {
    using S = CM_SWITCH_TABLE;
    return Json::Extend<QelPacket>(Json::Field("f1", "switchTableReason", &S::switchTableReason));
  }
};

// The answer to SM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP, sent for the offer's table; answered by SM_SWITCH_TABLE
// ("p165").
struct CM_SWITCH_TABLE_DYNAMIC_POPUP_RESPONE : QelPacket {
  bool accepted = false;          // the player accepted the offer
  int32_t switchTableReason = 0;  // the switch reason of the offer's screen
  std::optional<std::string> ip;  // copied from the offer
  int64_t tableId = 0;            // copied from the offer

  CM_SWITCH_TABLE_DYNAMIC_POPUP_RESPONE() { _id = "p221"; }

  static constexpr auto Fields() {
    using S = CM_SWITCH_TABLE_DYNAMIC_POPUP_RESPONE;
    return Json::Extend<QelPacket>(Json::Field("f1", "accepted", &S::accepted),
                                   Json::Field("f2", "switchTableReason", &S::switchTableReason),
                                   Json::Field("f3", "ip", &S::ip),
                                   Json::Field("f4", "tableId", &S::tableId));
  }
};

// The player answered that they are back (after missed turns or auto-play); answered by SM_PLAYER_AWAY
// ("p130").
struct CM_PLAYER_BACK : QelPacket {
  CM_PLAYER_BACK() { _id = "p045"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// The player set or cleared the last-game choice; answered by SM_PLAYER_ON_LAST_GAME ("p140").
struct CM_LAST_GAME : QelPacket {
  bool flag = false;  // the last-game choice

  CM_LAST_GAME() { _id = "p039"; }

  static constexpr auto Fields() {
    using S = CM_LAST_GAME;
    return Json::Extend<QelPacket>(Json::Field("f1", "flag", &S::flag));
  }
};

// The in-game tips setting; sent when the setting changes and when SM_EXPERT_TIPS_AVAILABLE arrives.
struct CM_ENABLE_EXPERT_TIPS : QelPacket {
  bool enable = false;  // the stored in-game tips setting

  CM_ENABLE_EXPERT_TIPS() { _id = "p262"; }

  static constexpr auto Fields() {
    using S = CM_ENABLE_EXPERT_TIPS;
    return Json::Extend<QelPacket>(Json::Field<Json::KeepKeyInLogs>("f1", "enable", &S::enable));
  }
};

// Asks for the disconnection settings; answered by SM_DC_SETTINGS ("p258").
struct CM_REQUEST_DC_SETTINGS : QelPacket {
  CM_REQUEST_DC_SETTINGS() { _id = "p254"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// Saves the disconnection settings. No reply id.
struct CM_UPDATE_DC_SETTINGS : QelPacket {
  // one entry per game type, as edited on the disconnection-settings screen
  std::optional<std::vector<DC_SETTINGS_ENTRY_PD>> entries;

  CM_UPDATE_DC_SETTINGS() { _id = "p255"; }

  static constexpr auto Fields() {
    using S = CM_UPDATE_DC_SETTINGS;
    return Json::Extend<QelPacket>(Json::Field("f1", "entries", &S::entries));
  }
};

// Asks for the previous deal; answered by SM_LAST_HAND_HISTORY ("p126").
struct CM_REQUEST_LAST_HAND_HISTORY : QelPacket {
  CM_REQUEST_LAST_HAND_HISTORY() { _id = "p078"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// Asks for the best grouping of the hand during the game; answered by SM_BEST_HAND ("p105").
struct CM_SHOW_BEST_GROUP : QelPacket {
  CM_SHOW_BEST_GROUP() { _id = "p265"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// Asks for the best hand after a wrong declaration or from a final hand's best-declare button; answered by
// SM_BEST_HAND ("p105").
struct CM_SHOW_BEST_HAND : QelPacket {
  CM_SHOW_BEST_HAND() { _id = "p085"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// Asks for the hands declared so far; answered by SM_DECLARED_PLAYER_HAND_COMBINED ("p109").
struct CM_GET_DECLARED_PLAYER_HAND_COMBINED : QelPacket {
  CM_GET_DECLARED_PLAYER_HAND_COMBINED() { _id = "p033"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// Asks for the full game state; answered by SM_FULL_GAME_STATE ("p118").
struct CM_GET_FULL_GAME_STATE : QelPacket {
  CM_GET_FULL_GAME_STATE() { _id = "p209"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// Asks for the pool split's state; answered by SM_SPLIT_STATUS_COMBINED ("p257").
struct CM_GET_SPLIT_STATUS_COMBINED : QelPacket {
  CM_GET_SPLIT_STATUS_COMBINED() { _id = "p256"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// Proposes a pool split; sent with tableID set to the table; answered by SM_SPLIT_STATUS_COMBINED ("p257").
struct CM_REQUEST_POOL_SPLIT : QelPacket {
  int64_t userId = 0;  // the local player's id

  CM_REQUEST_POOL_SPLIT() { _id = "p175"; }

  static constexpr auto Fields() {
    using S = CM_REQUEST_POOL_SPLIT;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId));
  }
};

// Accepts a proposed pool split; sent with tableID set to the table; answered by SM_SPLIT_STATUS_COMBINED
// ("p257").
struct CM_PLAYER_RESPONSE_SPLIT_POOL : QelPacket {
  int64_t playerId = 0;  // the local player's id
  int32_t status = 0;    // 2 accepts

  CM_PLAYER_RESPONSE_SPLIT_POOL() { _id = "p172"; }

  static constexpr auto Fields() {
    using S = CM_PLAYER_RESPONSE_SPLIT_POOL;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId),
                                   Json::Field("f2", "status", &S::status));
  }
};

// The answer to SM_SHOW_PLAY_AGAIN; a refusal also leaves the table. No reply id.
struct CM_REQUEST_PLAY_AGAIN : QelPacket {
  bool accepted = false;  // the player accepted

  CM_REQUEST_PLAY_AGAIN() { _id = "p079"; }

  static constexpr auto Fields() {
    using S = CM_REQUEST_PLAY_AGAIN;
    return Json::Extend<QelPacket>(Json::Field("f1", "accepted", &S::accepted));
  }
};

// The answer to SM_SHOW_PLAY_AGAIN_SIMILAR_TABLE or to the missed-turns dialog of a result screen; a refusal
// also leaves the table.
struct CM_PLAY_AGAIN_SIMILAR_TABLE : QelPacket {
  bool accepted = false;  // the player accepted

  CM_PLAY_AGAIN_SIMILAR_TABLE() { _id = "p213"; }

  static constexpr auto Fields() {
    using S = CM_PLAY_AGAIN_SIMILAR_TABLE;
    return Json::Extend<QelPacket>(Json::Field("f1", "accepted", &S::accepted));
  }
};

// The answer to SM_PLAYER_REJOIN_POPUP. No reply id.
struct CM_REQUEST_REJOIN_TABLE : QelPacket {
  bool accepted = false;  // the player accepted

  CM_REQUEST_REJOIN_TABLE() { _id = "p080"; }

  static constexpr auto Fields() {
    using S = CM_REQUEST_REJOIN_TABLE;
    return Json::Extend<QelPacket>(Json::Field("f1", "accepted", &S::accepted));
  }
};

// The player buys back into a tournament; answered by SM_TOURNAMENT_REJOIN_RESULT ("p250").
struct CM_REQUEST_TOURNAMENT_REJOIN : QelPacket {
  CM_REQUEST_TOURNAMENT_REJOIN() { _id = "p244"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// Asks for one page of the tournament ranking; answered by SM_TOURNAMENT_RANKING ("p271").
struct CM_TOURNAMENT_RANKING : QelPacket {
  int32_t page = 0;  // the page wanted

  CM_TOURNAMENT_RANKING() { _id = "p270"; }

  static constexpr auto Fields() {
    using S = CM_TOURNAMENT_RANKING;
    return Json::Extend<QelPacket>(Json::Field("f1", "page", &S::page));
  }
};

// The player leaves the table; answered by SM_LEAVE_TABLE_ACKNOWLEDGEMENT ("p223").
struct CM_LEAVE_TABLE_V2 : QelPacket {
  bool forceDrop = false;  // the player leaves with a forced drop
  int64_t gameId = 0;      // the running game's id

  CM_LEAVE_TABLE_V2() { _id = "p253"; }

  static constexpr auto Fields() {
    using S = CM_LEAVE_TABLE_V2;
    return Json::Extend<QelPacket>(Json::Field("f1", "forceDrop", &S::forceDrop),
                                   Json::Field("f2", "gameId", &S::gameId));
  }
};

// Asks for another player's profile when a seat is tapped.
struct CM_PLAYER_PROFILE : QelPacket {
  int64_t userId = 0;  // the player whose profile is wanted

  CM_PLAYER_PROFILE() { _id = "p212"; }

  static constexpr auto Fields() {
    using S = CM_PLAYER_PROFILE;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId));
  }
};

// The player chose a new avatar.
struct CM_REQUEST_AVATAR_CHANGE : QelPacket {
  int32_t avatarId = 0;  // the chosen avatar id

  CM_REQUEST_AVATAR_CHANGE() { _id = "p214"; }

  static constexpr auto Fields() {
    using S = CM_REQUEST_AVATAR_CHANGE;
    return Json::Extend<QelPacket>(Json::Field("f1", "avatarId", &S::avatarId));
  }
};

// One analytics event, sent to the game server.
struct CM_CUSTOM_GAME_CLIENT_LOG_V2 : QelPacket {
  std::optional<std::string> eventType;    // the analytics event's name
  std::optional<std::string> description;  // the event's data text
  std::optional<std::string> logTime;      // local time of sending, "yyyy-MM-dd HH:mm:ss.fff"

  CM_CUSTOM_GAME_CLIENT_LOG_V2() { _id = "p260"; }

  static constexpr auto Fields() {
    using S = CM_CUSTOM_GAME_CLIENT_LOG_V2;
    return Json::Extend<QelPacket>(Json::Field("f1", "eventType", &S::eventType),
                                   Json::Field("f2", "description", &S::description),
                                   Json::Field("f3", "logTime", &S::logTime));
  }
};

using ClientRequestTypes = RecordTypes<CM_JOIN_BASE,
                                       CM_JOIN_TABLE_INSTANCE_V3,
                                       CM_DRAW_FROM_CLOSED_DECK,
                                       CM_DRAW_FROM_OPEN_DECK_NEW,
                                       CM_DISCARD_TO_OPEN_DECK,
                                       CM_DISCARD_TO_FINISH_SLOT,
                                       CM_ASSIGN_CARDS_TO_GROUP,
                                       CM_FINISHED_INITIAL_DECLARING,
                                       CM_FINISHED_DECLARING,
                                       CM_REQUEST_DROP,
                                       CM_DROP_CHECK,
                                       CM_SWITCH_TABLE,
                                       CM_SWITCH_TABLE_DYNAMIC_POPUP_RESPONE,
                                       CM_PLAYER_BACK,
                                       CM_LAST_GAME,
                                       CM_ENABLE_EXPERT_TIPS,
                                       CM_REQUEST_DC_SETTINGS,
                                       CM_UPDATE_DC_SETTINGS,
                                       CM_REQUEST_LAST_HAND_HISTORY,
                                       CM_SHOW_BEST_GROUP,
                                       CM_SHOW_BEST_HAND,
                                       CM_GET_DECLARED_PLAYER_HAND_COMBINED,
                                       CM_GET_FULL_GAME_STATE,
                                       CM_GET_SPLIT_STATUS_COMBINED,
                                       CM_REQUEST_POOL_SPLIT,
                                       CM_PLAYER_RESPONSE_SPLIT_POOL,
                                       CM_REQUEST_PLAY_AGAIN,
                                       CM_PLAY_AGAIN_SIMILAR_TABLE,
                                       CM_REQUEST_REJOIN_TABLE,
                                       CM_REQUEST_TOURNAMENT_REJOIN,
                                       CM_TOURNAMENT_RANKING,
                                       CM_LEAVE_TABLE_V2,
                                       CM_PLAYER_PROFILE,
                                       CM_REQUEST_AVATAR_CHANGE,
                                       CM_CUSTOM_GAME_CLIENT_LOG_V2>;

}  // namespace PelorinGames::Rummy
