#pragma once
// Sub-records nested in game-server records. They carry no message id and no table id.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/QelPacket.h"

namespace PelorinGames::Rummy {

// One card of a hand in its place within the hand's groups. Used in SM_FULL_GAME_STATE, SM_HAND_MISMATCH,
// SM_PLAYER_FINAL_HAND, SM_RESULT_SUMMARY, CM_ASSIGN_CARDS_TO_GROUP, CM_FINISHED_DECLARING,
// CM_FINISHED_INITIAL_DECLARING and CM_MOVE_CARD_TO_GROUP.
struct CARD_GROUP_PD {
  int32_t cardId = 0;   // card id
  int32_t groupId = 0;  // index of the group in the hand, from 0
  int32_t orderId = 0;  // position of the card within its group, from 0

  static constexpr auto Fields() {
    using S = CARD_GROUP_PD;
    return Json::Fields(Json::Field("f1", "cardId", &S::cardId),
                        Json::Field("f2", "groupId", &S::groupId),
                        Json::Field("f4", "orderId", &S::orderId));
  }
};

// One whole group of a suggested hand. Used in SM_BEST_HAND and SM_EXPERT_TIP_BETTER_ACTION.
struct CARD_GROUP_EXT_PD {
  std::optional<std::vector<int32_t>> cardIds;  // the group's card ids in order
  std::optional<std::string> groupType;         // "PURE_SEQ", "IMPURE_SEQ", "PURE_SET" or "IMPURE_SET"
  // the group's points. For a set whose score is not above 0, the best-group screen adds up its cards'
  // points itself.
  int32_t score = 0;

  static constexpr auto Fields() {
    using S = CARD_GROUP_EXT_PD;
    return Json::Fields(Json::Field("f1", "cardIds", &S::cardIds),
                        Json::Field("f2", "groupType", &S::groupType),
                        Json::Field("f3", "score", &S::score));
  }
};

// One group in the log records CM_PLAYER_DECLARES_CARD_LOG and CM_SORT_CARDS_LOG.
struct CARD_GROUP_PD_LOG {
  std::optional<std::vector<int32_t>> cards;  // card ids
  int32_t groupId = 0;                        // group index

  static constexpr auto Fields() {
    using S = CARD_GROUP_PD_LOG;
    return Json::Fields(Json::Field("f1", "cards", &S::cards), Json::Field("f2", "groupId", &S::groupId));
  }
};

// One disconnection setting, pairing a game type with a number of missed turns. Used in SM_DC_SETTINGS and
// CM_UPDATE_DC_SETTINGS.
struct DC_SETTINGS_ENTRY_PD {
  int32_t type = 0;         // game-type code; the settings screen skips type 9
  int32_t missedTurns = 0;  // the number of missed turns chosen for that game type

  static constexpr auto Fields() {
    using S = DC_SETTINGS_ENTRY_PD;
    return Json::Fields(Json::Field("f1", "type", &S::type),
                        Json::Field("f2", "missedTurns", &S::missedTurns));
  }
};

// One card of a player's discard history. Used in SM_DISCARDED_CARDS.
struct DISCARDED_CARD_PD {
  int32_t cardId = 0;       // card id
  bool isPickedUp = false;  // true when the card was later picked up; the list highlights it

  static constexpr auto Fields() {
    using S = DISCARDED_CARD_PD;
    return Json::Fields(Json::Field("f1", "cardId", &S::cardId),
                        Json::Field("f2", "isPickedUp", &S::isPickedUp));
  }
};

// One player's share in an automatic pool split. Used in SM_AUTO_SPLIT_DETAILS.
struct PLAYER_AUTO_SPLIT_STATUS_PD {
  std::optional<std::string> name;  // player name
  float amount = 0;                 // amount

  static constexpr auto Fields() {
    using S = PLAYER_AUTO_SPLIT_STATUS_PD;
    return Json::Fields(Json::Field("f1", "name", &S::name), Json::Field("f2", "amount", &S::amount));
  }
};

// One player's answer to a manual pool split. Used in SM_SPLIT_STATUS and SM_SPLIT_STATUS_COMBINED.
struct PLAYER_SPLIT_STATUS_PD {
  std::optional<std::string> name;  // player name
  float amount = 0;                 // the player's share, shown after the rupee symbol
  int32_t splitStatus = 0;          // 0 waiting, 1 declined, 2 accepted
  int64_t userId = 0;               // player id

  static constexpr auto Fields() {
    using S = PLAYER_SPLIT_STATUS_PD;
    return Json::Fields(Json::Field("f1", "name", &S::name),
                        Json::Field("f2", "amount", &S::amount),
                        Json::Field("f3", "splitStatus", &S::splitStatus),
                        Json::Field("f4", "userId", &S::userId));
  }
};

// A seated player's tournament rank. Used in SM_UPDATE_TOURNAMENT_RANKS.
struct PLAYER_RANK_PD {
  int32_t playerId = 0;  // player id, matched against the seat's user id
  int32_t rank = 0;      // rank

  static constexpr auto Fields() {
    using S = PLAYER_RANK_PD;
    return Json::Fields(Json::Field("f1", "playerId", &S::playerId), Json::Field("f2", "rank", &S::rank));
  }
};

// Used in CM_SEATS_INFO.
struct PLAYER_SEAT_INFO_PD {
  int32_t playerId = 0;    // player id
  int32_t actualSeat = 0;  // seat number

  static constexpr auto Fields() {
    using S = PLAYER_SEAT_INFO_PD;
    return Json::Fields(Json::Field("f1", "playerId", &S::playerId),
                        Json::Field("f2", "actualSeat", &S::actualSeat));
  }
};

// Used in the log records CM_PLAYER_SEATS_ON_GAME_LOG and CM_PLAYER_SEATS_ON_TABLE_LOG.
struct PLAYER_SEAT_PD {
  std::optional<std::string> name;  // player name
  int32_t actualSeat = 0;           // seat number at the table
  int32_t relativeSeat = 0;         // seat number as seen from the local player

  static constexpr auto Fields() {
    using S = PLAYER_SEAT_PD;
    return Json::Fields(Json::Field("f1", "name", &S::name),
                        Json::Field("f2", "actualSeat", &S::actualSeat),
                        Json::Field("f3", "relativeSeat", &S::relativeSeat));
  }
};

// One player's toss. Used in SM_BEGIN_NEW_GAME.
struct PLAYER_TOSS_CARD_SEAT_INFO_PD {
  int32_t playerId = 0;   // player id
  int32_t tossCard = 0;   // card id that the player drew in the toss
  int32_t newSeatId = 0;  // the seat the player takes after the toss

  static constexpr auto Fields() {
    using S = PLAYER_TOSS_CARD_SEAT_INFO_PD;
    return Json::Fields(Json::Field("f1", "playerId", &S::playerId),
                        Json::Field("f2", "tossCard", &S::tossCard),
                        Json::Field("f3", "newSeatId", &S::newSeatId));
  }
};

// One player promoted to the next tournament round. Used in SM_LIST_OF_PROMOTED_PLAYERS.
struct PROMOTED_PLAYERS_PD {
  int32_t playerId = 0;  // player id; the client acts on the local player's entry
  // for the local player's entry: true puts the table in the tournament's rejoin state, false in the round-
  // won state with the promotion pop-up (shown once)
  bool hasRejoined = false;

  static constexpr auto Fields() {
    using S = PROMOTED_PLAYERS_PD;
    return Json::Fields(Json::Field("f1", "playerId", &S::playerId),
                        Json::Field("f2", "hasRejoined", &S::hasRejoined));
  }
};

// One row of a tournament ranking page. Used in SM_TOURNAMENT_RANKING.
struct RANKING_ENTRY_PD {
  // position of the row in the whole ranking, from 0. It drives paging: a first row above 0 means that
  // earlier rows exist, and a last row below the total means that later rows exist.
  int32_t pos = 0;
  int32_t rank = 0;                 // rank from 1. Ranks 1 to 3 show as a picture, higher ranks as text.
  std::optional<std::string> name;  // player name
  int32_t chips = 0;                // tournament chips
  int32_t userId = 0;    // player id; the row equal to the current player's is marked as the player's own
  int32_t avatarId = 0;  // avatar id

  static constexpr auto Fields() {
    using S = RANKING_ENTRY_PD;
    return Json::Fields(Json::Field("f0", "pos", &S::pos),
                        Json::Field("f1", "rank", &S::rank),
                        Json::Field("f2", "name", &S::name),
                        Json::Field("f3", "chips", &S::chips),
                        Json::Field("f4", "userId", &S::userId),
                        Json::Field("f5", "avatarId", &S::avatarId));
  }
};

// One player's row of a pool or deals scoreboard. Used in SM_SCOREBOARD_RESULT.
struct SCORE_PD {
  // the player's score in each deal so far; the board shows their sum as the total
  std::optional<std::vector<int32_t>> scores;
  std::optional<std::string> playerName;  // player name; the table finds the seat by this name

  static constexpr auto Fields() {
    using S = SCORE_PD;
    return Json::Fields(Json::Field("f1", "scores", &S::scores),
                        Json::Field("f2", "playerName", &S::playerName));
  }
};

// Nested in SM_UPDATE_TABLE; no id. Its keys are its member names.
struct ClientProperties {
  // caption of the drop button at a knock-out table (also used in the drop confirmation)
  std::optional<std::string> dropButtonCaptionKnockOut;
  bool dropButtonEnabledKnockOut = false;  // the drop button is enabled at a knock-out table

  static constexpr auto Fields() {
    using S = ClientProperties;
    return Json::Fields(
        Json::Field("dropButtonCaptionKnockOut", "dropButtonCaptionKnockOut", &S::dropButtonCaptionKnockOut),
        Json::Field("dropButtonEnabledKnockOut", "dropButtonEnabledKnockOut", &S::dropButtonEnabledKnockOut));
  }
};

}  // namespace PelorinGames::Rummy
