/*
 * Pairs a fixed message id with the JSON keys of each event's members, as plain data without
 * behaviour. Every record derives from QelPacket, sets the inherited `_id` in its constructor, and
 * returns from a static Fields() the base fields followed by its own, so the mapping can be walked
 * without an instance. The type list at the end carries the records to AllRecordFamilies, from
 * which the catalogue takes their names and member names. Keys f1, f2 and f3 count anew in each
 * record, so a key has a meaning only together with the record's id.
 */
#pragma once
// Client log records: the game events that a client can report to the game server, one record per event.
// This client declares them for their ids and keys and never builds or sends them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/QelPacket.h"
#include "game/protocol/records/SubRecords.h"

namespace PelorinGames::Rummy {

struct CM_ASSIGNED_SHUFFLED_SEATS_TO_PLAYER_LOG : QelPacket {
  // The base part is built first with an empty `_id`, then this body fills it in, so a
  // default-constructed record already carries its id. Having a constructor also makes the record
  // no aggregate: its members are set one by one afterwards, not through a brace list.
  CM_ASSIGNED_SHUFFLED_SEATS_TO_PLAYER_LOG() { _id = "p008"; }

  // Extend without arguments gives the base fields alone. The catalogue then holds one entry for
  // this record, key "socketid" with name "tableID", because `_id` is marked KeepKeyInLogs and is
  // skipped.
  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// Ids have gaps (p008 is followed here by p011), so a record's id can't be worked out from its
// place in the file.
struct CM_AUTO_DROPS_PLAYER_ON_TURN_LOG : QelPacket {
  CM_AUTO_DROPS_PLAYER_ON_TURN_LOG() { _id = "p011"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_DEALER_SELECTED_LOG : QelPacket {
  // Starts at 0 and isn't optional, so an unset value can't be told from a player id of 0.
  int32_t playerId = 0;

  CM_DEALER_SELECTED_LOG() { _id = "p014"; }

  // `S` shortens the member pointers below and has to name the enclosing record; a copied block
  // that keeps another record's alias would point at that record's members.
  static constexpr auto Fields() {
    using S = CM_DEALER_SELECTED_LOG;
    // The first text is the JSON key and the second the name for readable logs, so f1 is shown
    // there as playerId. Both are separate from the C++ member: renaming the member changes
    // neither text.
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId));
  }
};

// Has the same shape as CM_DECLARATION_TIME_ENDS_LOG; in the written text only the id, p015
// against p016, tells the two apart.
struct CM_DECLARATION_ENDS_BEFORE_DECLARATION_TIME_LOG : QelPacket {
  int32_t playerId = 0;

  CM_DECLARATION_ENDS_BEFORE_DECLARATION_TIME_LOG() { _id = "p015"; }

  static constexpr auto Fields() {
    using S = CM_DECLARATION_ENDS_BEFORE_DECLARATION_TIME_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId));
  }
};

struct CM_DECLARATION_TIME_ENDS_LOG : QelPacket {
  int32_t playerId = 0;

  CM_DECLARATION_TIME_ENDS_LOG() { _id = "p016"; }

  static constexpr auto Fields() {
    using S = CM_DECLARATION_TIME_ENDS_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId));
  }
};

// Carries a duration beside the player, which the two records for the end of a declaration don't.
struct CM_DECLARATION_TIME_STARTED_LOG : QelPacket {
  int32_t playerId = 0;
  int32_t duration = 0;

  CM_DECLARATION_TIME_STARTED_LOG() { _id = "p017"; }

  static constexpr auto Fields() {
    using S = CM_DECLARATION_TIME_STARTED_LOG;
    // Keys are spelled out and not derived from position. Reordering these calls changes the order
    // in which fields are walked, but f2 still means duration.
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId),
                                   Json::Field("f2", "duration", &S::duration));
  }
};

// Names neither card nor player; beyond the id it holds just the inherited table.
struct CM_DISCARD_TO_OPEN_LOG : QelPacket {
  CM_DISCARD_TO_OPEN_LOG() { _id = "p020"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_DRAW_FROM_CLOSED_LOG : QelPacket {
  CM_DRAW_FROM_CLOSED_LOG() { _id = "p022"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_DRAW_FROM_OPEN_LOG : QelPacket {
  // A plain int32_t and not an enum, so the record itself sets no limit on the values it can hold.
  // The closed-deck record p022 has no such member.
  int32_t actionType = 0;

  CM_DRAW_FROM_OPEN_LOG() { _id = "p025"; }

  static constexpr auto Fields() {
    using S = CM_DRAW_FROM_OPEN_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "actionType", &S::actionType));
  }
};

struct CM_GAMEID_UPDATED_LOG : QelPacket {
  // Game ids are text, unlike the numeric player and tournament ids in the records below. Null
  // means not set and drops f1 from the written text.
  std::optional<std::string> gameId;

  CM_GAMEID_UPDATED_LOG() { _id = "p029"; }

  static constexpr auto Fields() {
    using S = CM_GAMEID_UPDATED_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "gameId", &S::gameId));
  }
};

// Doesn't say which game ended; gameId is carried by p029 and p041.
struct CM_GAME_ENDS_LOG : QelPacket {
  CM_GAME_ENDS_LOG() { _id = "p030"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// Counterpart of CM_GAME_TIMER_STARTS_LOG, p032. Neither of the two holds a duration, unlike the
// timer records p017 and p047.
struct CM_GAME_TIMER_FINISH_LOG : QelPacket {
  CM_GAME_TIMER_FINISH_LOG() { _id = "p031"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_GAME_TIMER_STARTS_LOG : QelPacket {
  CM_GAME_TIMER_STARTS_LOG() { _id = "p032"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_HAND_CARDS_RECEIVED_LOG : QelPacket {
  // Null until set, which is not the same as a set list without entries: null is what drops f1
  // from the text. The numbers form one flat list with no grouping.
  std::optional<std::vector<int32_t>> cards;

  CM_HAND_CARDS_RECEIVED_LOG() { _id = "p034"; }

  static constexpr auto Fields() {
    using S = CM_HAND_CARDS_RECEIVED_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "cards", &S::cards));
  }
};

// Holds no hand number; that value has a record of its own, p036.
struct CM_HAND_ENDS_LOG : QelPacket {
  CM_HAND_ENDS_LOG() { _id = "p035"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_HAND_NUMBER_LOG : QelPacket {
  // The rule that leaves null members out doesn't reach plain numbers, so an unset hand number is
  // 0 and not absent.
  int32_t handNumber = 0;

  CM_HAND_NUMBER_LOG() { _id = "p036"; }

  static constexpr auto Fields() {
    using S = CM_HAND_NUMBER_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "handNumber", &S::handNumber));
  }
};

struct CM_HAND_STARTS_LOG : QelPacket {
  CM_HAND_STARTS_LOG() { _id = "p037"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_JOKER_SELECTED_LOG : QelPacket {
  // One int32_t, the same type as the entries of `cards` in p034, but a single value and not a
  // list.
  int32_t joker = 0;

  CM_JOKER_SELECTED_LOG() { _id = "p038"; }

  static constexpr auto Fields() {
    using S = CM_JOKER_SELECTED_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "joker", &S::joker));
  }
};

// Shares its member and key with CM_GAMEID_UPDATED_LOG, so p041 against p029 is the sole
// difference between a new game and an updated id.
struct CM_NEW_GAME_STARTED_LOG : QelPacket {
  std::optional<std::string> gameId;

  CM_NEW_GAME_STARTED_LOG() { _id = "p041"; }

  static constexpr auto Fields() {
    using S = CM_NEW_GAME_STARTED_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "gameId", &S::gameId));
  }
};

struct CM_OPEN_DECK_CARD_AT_START_LOG : QelPacket {
  int32_t openCard = 0;

  CM_OPEN_DECK_CARD_AT_START_LOG() { _id = "p042"; }

  static constexpr auto Fields() {
    using S = CM_OPEN_DECK_CARD_AT_START_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "openCard", &S::openCard));
  }
};

struct CM_PLAYER_ALLOCATED_CHIPS_LOG : QelPacket {
  int32_t playerId = 0;
  // Whole numbers only, while the winnings and losings of p071 and p059 are double.
  int32_t chips = 0;

  CM_PLAYER_ALLOCATED_CHIPS_LOG() { _id = "p044"; }

  static constexpr auto Fields() {
    using S = CM_PLAYER_ALLOCATED_CHIPS_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId),
                                   Json::Field("f2", "chips", &S::chips));
  }
};

// Has no duration, which is held by the start record p047. The values that the two have in common
// are playerId and the inherited tableID.
struct CM_PLAYER_BONUS_TIMER_ENDED_LOG : QelPacket {
  int32_t playerId = 0;

  CM_PLAYER_BONUS_TIMER_ENDED_LOG() { _id = "p046"; }

  static constexpr auto Fields() {
    using S = CM_PLAYER_BONUS_TIMER_ENDED_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId));
  }
};

struct CM_PLAYER_BONUS_TIMER_STARTED_LOG : QelPacket {
  int32_t playerId = 0;
  int32_t duration = 0;

  CM_PLAYER_BONUS_TIMER_STARTED_LOG() { _id = "p047"; }

  static constexpr auto Fields() {
    using S = CM_PLAYER_BONUS_TIMER_STARTED_LOG;
    // f1 and f2 stand for the same members here as in p017 and p069, but each record states this
    // for itself; the mapping doesn't enforce it.
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId),
                                   Json::Field("f2", "duration", &S::duration));
  }
};

// Whether the player was at the game or at the table is told by the record type, p048 or p049, and
// not by a member.
struct CM_PLAYER_CLOSE_TABLE_WHEN_AT_GAME_LOG : QelPacket {
  CM_PLAYER_CLOSE_TABLE_WHEN_AT_GAME_LOG() { _id = "p048"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_PLAYER_CLOSE_TABLE_WHEN_AT_TABLE_LOG : QelPacket {
  CM_PLAYER_CLOSE_TABLE_WHEN_AT_TABLE_LOG() { _id = "p049"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_PLAYER_DECLARES_CARD_LOG : QelPacket {
  // The element type has a mapping of its own, so the keys inside each group are separate from the
  // f1 used here for the whole list.
  std::optional<std::vector<CARD_GROUP_PD_LOG>> cardGroups;

  CM_PLAYER_DECLARES_CARD_LOG() { _id = "p050"; }

  static constexpr auto Fields() {
    using S = CM_PLAYER_DECLARES_CARD_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "cardGroups", &S::cardGroups));
  }
};

struct CM_PLAYER_DISCONNECTED_AT_GAME_LOG : QelPacket {
  // Plain text with no fixed set of values in this record. While it is null, f1 is left out and
  // the text has the same fields as an event without data.
  std::optional<std::string> reason;

  CM_PLAYER_DISCONNECTED_AT_GAME_LOG() { _id = "p051"; }

  static constexpr auto Fields() {
    using S = CM_PLAYER_DISCONNECTED_AT_GAME_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "reason", &S::reason));
  }
};

// Repeats the layout of p051 without sharing code with it, so a member added to one has to be
// added to the other by hand if both need it.
struct CM_PLAYER_DISCONNECTED_AT_TABLE_LOG : QelPacket {
  std::optional<std::string> reason;

  CM_PLAYER_DISCONNECTED_AT_TABLE_LOG() { _id = "p052"; }

  static constexpr auto Fields() {
    using S = CM_PLAYER_DISCONNECTED_AT_TABLE_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "reason", &S::reason));
  }
};

struct CM_PLAYER_IS_AWAY_LOG : QelPacket {
  int32_t playerId = 0;

  CM_PLAYER_IS_AWAY_LOG() { _id = "p054"; }

  static constexpr auto Fields() {
    using S = CM_PLAYER_IS_AWAY_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId));
  }
};

// Has no playerId, whereas CM_PLAYER_JOINED_IN_WAITING_STATUS_LOG does, so code handling both
// joins can't expect f1 in each.
struct CM_PLAYER_JOINED_AS_SPECTATOR_LOG : QelPacket {
  CM_PLAYER_JOINED_AS_SPECTATOR_LOG() { _id = "p055"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_PLAYER_JOINED_IN_WAITING_STATUS_LOG : QelPacket {
  int32_t playerId = 0;

  CM_PLAYER_JOINED_IN_WAITING_STATUS_LOG() { _id = "p056"; }

  static constexpr auto Fields() {
    using S = CM_PLAYER_JOINED_IN_WAITING_STATUS_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId));
  }
};

// Leaving and closing are kept as separate events: p057 and p058 for leaving, p048 and p049 for
// closing. All four hold the base fields alone.
struct CM_PLAYER_LEFT_TABLE_WHEN_AT_GAME_LOG : QelPacket {
  CM_PLAYER_LEFT_TABLE_WHEN_AT_GAME_LOG() { _id = "p057"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_PLAYER_LEFT_TABLE_WHEN_AT_TABLE_LOG : QelPacket {
  CM_PLAYER_LEFT_TABLE_WHEN_AT_TABLE_LOG() { _id = "p058"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_PLAYER_LOST_GAME_LOG : QelPacket {
  int32_t playerId = 0;
  // double, so a fraction is possible, whereas the scores of p060 are whole numbers. The record
  // doesn't fix which sign a loss has.
  double losings = 0;
  // Null leaves out f3 alone; f1 and f2 are plain numbers and stay.
  std::optional<std::string> losingType;

  CM_PLAYER_LOST_GAME_LOG() { _id = "p059"; }

  static constexpr auto Fields() {
    using S = CM_PLAYER_LOST_GAME_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId),
                                   Json::Field("f2", "losings", &S::losings),
                                   Json::Field("f3", "losingType", &S::losingType));
  }
};

struct CM_PLAYER_LOST_HAND_LOG : QelPacket {
  int32_t playerId = 0;
  // Stored beside totalScore and not added to it: the record derives neither score from the other,
  // so whoever fills it sets both.
  int32_t currentRoundScore = 0;
  int32_t totalScore = 0;

  CM_PLAYER_LOST_HAND_LOG() { _id = "p060"; }

  static constexpr auto Fields() {
    using S = CM_PLAYER_LOST_HAND_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId),
                                   Json::Field("f2", "currentRoundScore", &S::currentRoundScore),
                                   Json::Field("f3", "totalScore", &S::totalScore));
  }
};

struct CM_PLAYER_MISSED_TURN_LOG : QelPacket {
  int32_t playerId = 0;

  CM_PLAYER_MISSED_TURN_LOG() { _id = "p063"; }

  static constexpr auto Fields() {
    using S = CM_PLAYER_MISSED_TURN_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId));
  }
};

struct CM_PLAYER_RECONNECTS_AT_GAME_LOG : QelPacket {
  CM_PLAYER_RECONNECTS_AT_GAME_LOG() { _id = "p064"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// Stands beside p064 and doesn't take its place: both are listed, each under its own name and id,
// and this one adds isHandReset. Catalogue lookups match the whole name, so the shared beginning
// of the two names causes no mix-up.
struct CM_PLAYER_RECONNECTS_AT_GAME_LOG_NEW : QelPacket {
  // false is the starting value as well as an ordinary one, so it doesn't show whether the member
  // was set.
  bool isHandReset = false;

  CM_PLAYER_RECONNECTS_AT_GAME_LOG_NEW() { _id = "p065"; }

  static constexpr auto Fields() {
    using S = CM_PLAYER_RECONNECTS_AT_GAME_LOG_NEW;
    return Json::Extend<QelPacket>(Json::Field("f1", "isHandReset", &S::isHandReset));
  }
};

// The table side has this single reconnect record, with no second form carrying isHandReset.
struct CM_PLAYER_RECONNECTS_AT_TABLE_LOG : QelPacket {
  CM_PLAYER_RECONNECTS_AT_TABLE_LOG() { _id = "p066"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_PLAYER_SEATS_ON_GAME_LOG : QelPacket {
  // PLAYER_SEAT_PD is a sub-record that derives from nothing, so the list entries bring no `_id`
  // or `tableID` of their own.
  std::optional<std::vector<PLAYER_SEAT_PD>> seats;
  // Sits at f2 because seats takes f1. Reading f1 as the player in every record would go wrong
  // here.
  int32_t playerId = 0;
  std::optional<std::string> source;

  CM_PLAYER_SEATS_ON_GAME_LOG() { _id = "p067"; }

  static constexpr auto Fields() {
    using S = CM_PLAYER_SEATS_ON_GAME_LOG;
    // Keys don't move up when a member is missing: with seats and source both null, playerId is
    // still written as f2.
    return Json::Extend<QelPacket>(Json::Field("f1", "seats", &S::seats),
                                   Json::Field("f2", "playerId", &S::playerId),
                                   Json::Field("f3", "source", &S::source));
  }
};

// Uses the same three members and keys as p067, but the two share no base beyond QelPacket, so a
// change to one layout doesn't reach the other.
struct CM_PLAYER_SEATS_ON_TABLE_LOG : QelPacket {
  std::optional<std::vector<PLAYER_SEAT_PD>> seats;
  int32_t playerId = 0;
  std::optional<std::string> source;

  CM_PLAYER_SEATS_ON_TABLE_LOG() { _id = "p068"; }

  static constexpr auto Fields() {
    using S = CM_PLAYER_SEATS_ON_TABLE_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "seats", &S::seats),
                                   Json::Field("f2", "playerId", &S::playerId),
                                   Json::Field("f3", "source", &S::source));
  }
};

// Gives the player and a duration, while p070, for the end of the turn timer, repeats just the
// player.
struct CM_PLAYER_TURN_LOG : QelPacket {
  int32_t playerId = 0;
  int32_t duration = 0;

  CM_PLAYER_TURN_LOG() { _id = "p069"; }

  static constexpr auto Fields() {
    using S = CM_PLAYER_TURN_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId),
                                   Json::Field("f2", "duration", &S::duration));
  }
};

struct CM_PLAYER_TURN_TIMER_ENDED_LOG : QelPacket {
  int32_t playerId = 0;

  CM_PLAYER_TURN_TIMER_ENDED_LOG() { _id = "p070"; }

  static constexpr auto Fields() {
    using S = CM_PLAYER_TURN_TIMER_ENDED_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId));
  }
};

// Mirrors CM_PLAYER_LOST_GAME_LOG key by key, but f2 and f3 read as winnings and winningType here
// and as losings and losingType there. The id must be known before the keys can be named.
struct CM_PLAYER_WINS_GAME_LOG : QelPacket {
  int32_t playerId = 0;
  double winnings = 0;
  std::optional<std::string> winningType;

  CM_PLAYER_WINS_GAME_LOG() { _id = "p071"; }

  static constexpr auto Fields() {
    using S = CM_PLAYER_WINS_GAME_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId),
                                   Json::Field("f2", "winnings", &S::winnings),
                                   Json::Field("f3", "winningType", &S::winningType));
  }
};

struct CM_PLAYER_WINS_HAND_LOG : QelPacket {
  int32_t playerId = 0;
  int32_t currentRoundScore = 0;
  int32_t totalScore = 0;

  CM_PLAYER_WINS_HAND_LOG() { _id = "p072"; }

  static constexpr auto Fields() {
    using S = CM_PLAYER_WINS_HAND_LOG;
    // With playerId 7, currentRoundScore 12 and totalScore 40, the record's own keys are f1 = 7,
    // f2 = 12 and f3 = 40, after `_id` = p072 and socketid. A lost hand with the same values
    // differs only in its id, p060.
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId),
                                   Json::Field("f2", "currentRoundScore", &S::currentRoundScore),
                                   Json::Field("f3", "totalScore", &S::totalScore));
  }
};

// Holds no amount and no players, just the table on which the split took place.
struct CM_PRIZE_AUTO_SPLIT_LOG : QelPacket {
  CM_PRIZE_AUTO_SPLIT_LOG() { _id = "p074"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_PRIZE_AWARDED_TO_USER_LOG : QelPacket {
  int32_t playerId = 0;
  // Text and not a number, unlike the winnings of p071. While it is null f2 is missing, and f3
  // still means tournamentId.
  std::optional<std::string> prize;
  int32_t tournamentId = 0;

  CM_PRIZE_AWARDED_TO_USER_LOG() { _id = "p075"; }

  static constexpr auto Fields() {
    using S = CM_PRIZE_AWARDED_TO_USER_LOG;
    // tournamentId is f3 here, f2 in p093 and f1 in p092, so its key has to be looked up for each
    // record.
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId),
                                   Json::Field("f2", "prize", &S::prize),
                                   Json::Field("f3", "tournamentId", &S::tournamentId));
  }
};

struct CM_RESULT_SCREEN_SHOWN_LOG : QelPacket {
  CM_RESULT_SCREEN_SHOWN_LOG() { _id = "p081"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_RESULT_SCREEN_TIMER_ENDS_LOG : QelPacket {
  CM_RESULT_SCREEN_TIMER_ENDS_LOG() { _id = "p082"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// Laid out like p034, with the flat card list at f1; the id alone separates cards shown from cards
// received.
struct CM_SHOW_INITIAL_HAND_CARDS_LOG : QelPacket {
  std::optional<std::vector<int32_t>> cards;

  CM_SHOW_INITIAL_HAND_CARDS_LOG() { _id = "p086"; }

  static constexpr auto Fields() {
    using S = CM_SHOW_INITIAL_HAND_CARDS_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "cards", &S::cards));
  }
};

struct CM_SORT_CARDS_LOG : QelPacket {
  std::optional<std::vector<CARD_GROUP_PD_LOG>> cardGroups;
  // A flag set beside cardGroups and not worked out from it. It is also the member that stays in
  // the text when the groups are null.
  bool isSorted = false;

  CM_SORT_CARDS_LOG() { _id = "p087"; }

  static constexpr auto Fields() {
    using S = CM_SORT_CARDS_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "cardGroups", &S::cardGroups),
                                   Json::Field("f2", "isSorted", &S::isSorted));
  }
};

struct CM_START_CARD_DISTRIBUTION_LOG : QelPacket {
  CM_START_CARD_DISTRIBUTION_LOG() { _id = "p088"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

struct CM_TOSSCARD_LOG : QelPacket {
  int32_t cardId = 0;
  int32_t playerId = 0;

  CM_TOSSCARD_LOG() { _id = "p089"; }

  static constexpr auto Fields() {
    using S = CM_TOSSCARD_LOG;
    // The card comes first, so f1 is cardId and f2 is playerId, while the winner record p090 has
    // playerId at f1. Both members are int32_t, so swapping the keys would still compile.
    return Json::Extend<QelPacket>(Json::Field("f1", "cardId", &S::cardId),
                                   Json::Field("f2", "playerId", &S::playerId));
  }
};

struct CM_TOSSCARD_WINNER_LOG : QelPacket {
  int32_t playerId = 0;

  CM_TOSSCARD_WINNER_LOG() { _id = "p090"; }

  static constexpr auto Fields() {
    using S = CM_TOSSCARD_WINNER_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId));
  }
};

// Matches CM_TOURNAMENT_STARTED_LOG in layout; p091 or p095 says whether the tournament finished
// or started.
struct CM_TOURNAMENT_FINISHED_LOG : QelPacket {
  int32_t tournamentId = 0;

  CM_TOURNAMENT_FINISHED_LOG() { _id = "p091"; }

  static constexpr auto Fields() {
    using S = CM_TOURNAMENT_FINISHED_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "tournamentId", &S::tournamentId));
  }
};

// Applies to a tournament and a round and names no player; a player's own rejoin is p097.
struct CM_TOURNAMENT_REJOIN_ALLOWED_LOG : QelPacket {
  int32_t tournamentId = 0;
  int32_t roundNumber = 0;

  CM_TOURNAMENT_REJOIN_ALLOWED_LOG() { _id = "p092"; }

  static constexpr auto Fields() {
    using S = CM_TOURNAMENT_REJOIN_ALLOWED_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "tournamentId", &S::tournamentId),
                                   Json::Field("f2", "roundNumber", &S::roundNumber));
  }
};

struct CM_TOURNAMENT_ROUND_ENDED_LOG : QelPacket {
  int32_t playerId = 0;
  int32_t tournamentId = 0;
  int32_t roundNumber = 0;

  CM_TOURNAMENT_ROUND_ENDED_LOG() { _id = "p093"; }

  static constexpr auto Fields() {
    using S = CM_TOURNAMENT_ROUND_ENDED_LOG;
    // playerId takes f1 and moves tournamentId and roundNumber to f2 and f3; in the round start
    // record p094, which has no player, those two are f1 and f2.
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId),
                                   Json::Field("f2", "tournamentId", &S::tournamentId),
                                   Json::Field("f3", "roundNumber", &S::roundNumber));
  }
};

struct CM_TOURNAMENT_ROUND_STARTED_LOG : QelPacket {
  int32_t tournamentId = 0;
  int32_t roundNumber = 0;

  CM_TOURNAMENT_ROUND_STARTED_LOG() { _id = "p094"; }

  static constexpr auto Fields() {
    using S = CM_TOURNAMENT_ROUND_STARTED_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "tournamentId", &S::tournamentId),
                                   Json::Field("f2", "roundNumber", &S::roundNumber));
  }
};

struct CM_TOURNAMENT_STARTED_LOG : QelPacket {
  int32_t tournamentId = 0;

  CM_TOURNAMENT_STARTED_LOG() { _id = "p095"; }

  static constexpr auto Fields() {
    using S = CM_TOURNAMENT_STARTED_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "tournamentId", &S::tournamentId));
  }
};

struct CM_USER_PROMOTED_TO_ROUND_LOG : QelPacket {
  int32_t playerId = 0;
  int32_t roundNumber = 0;
  int32_t tournamentId = 0;

  CM_USER_PROMOTED_TO_ROUND_LOG() { _id = "p096"; }

  static constexpr auto Fields() {
    using S = CM_USER_PROMOTED_TO_ROUND_LOG;
    // The round comes before the tournament, the reverse of p093. For player 7, round 2 and
    // tournament 31 the keys are f1 = 7, f2 = 2 and f3 = 31. All three are int32_t, so the
    // compiler wouldn't notice a mix-up.
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId),
                                   Json::Field("f2", "roundNumber", &S::roundNumber),
                                   Json::Field("f3", "tournamentId", &S::tournamentId));
  }
};

// Keeps the key order of p096, round at f2 and tournament at f3, not that of p093.
struct CM_USER_REJOINED_TOURNAMENT_LOG : QelPacket {
  int32_t playerId = 0;
  int32_t roundNumber = 0;
  int32_t tournamentId = 0;

  CM_USER_REJOINED_TOURNAMENT_LOG() { _id = "p097"; }

  static constexpr auto Fields() {
    using S = CM_USER_REJOINED_TOURNAMENT_LOG;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId),
                                   Json::Field("f2", "roundNumber", &S::roundNumber),
                                   Json::Field("f3", "tournamentId", &S::tournamentId));
  }
};

// Doesn't say how many players are present or still needed.
struct CM_WAITING_FOR_MORE_PLAYERS_TO_JOIN_LOG : QelPacket {
  CM_WAITING_FOR_MORE_PLAYERS_TO_JOIN_LOG() { _id = "p098"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// Names its event in a member and not through its type, so an event without a record of its own
// can still be described. A record added after this one must also be named in the list below, or
// it would compile and yet be unknown to the catalogue.
struct CM_CUSTOM_GAME_CLIENT_LOG : QelPacket {
  std::optional<std::string> eventType;
  std::optional<std::string> description;

  // Lies apart from the ids of the other records here, which run from p008 to p098.
  CM_CUSTOM_GAME_CLIENT_LOG() { _id = "p208"; }

  static constexpr auto Fields() {
    using S = CM_CUSTOM_GAME_CLIENT_LOG;
    // Each text is left out on its own, so f2 can appear without f1; with both null the base
    // fields are all that remains.
    return Json::Extend<QelPacket>(Json::Field("f1", "eventType", &S::eventType),
                                   Json::Field("f2", "description", &S::description));
  }
};

using ClientLogRecordTypes = RecordTypes<CM_ASSIGNED_SHUFFLED_SEATS_TO_PLAYER_LOG,
                                         CM_AUTO_DROPS_PLAYER_ON_TURN_LOG,
                                         CM_DEALER_SELECTED_LOG,
                                         CM_DECLARATION_ENDS_BEFORE_DECLARATION_TIME_LOG,
                                         CM_DECLARATION_TIME_ENDS_LOG,
                                         CM_DECLARATION_TIME_STARTED_LOG,
                                         CM_DISCARD_TO_OPEN_LOG,
                                         CM_DRAW_FROM_CLOSED_LOG,
                                         CM_DRAW_FROM_OPEN_LOG,
                                         CM_GAMEID_UPDATED_LOG,
                                         CM_GAME_ENDS_LOG,
                                         CM_GAME_TIMER_FINISH_LOG,
                                         CM_GAME_TIMER_STARTS_LOG,
                                         CM_HAND_CARDS_RECEIVED_LOG,
                                         CM_HAND_ENDS_LOG,
                                         CM_HAND_NUMBER_LOG,
                                         CM_HAND_STARTS_LOG,
                                         CM_JOKER_SELECTED_LOG,
                                         CM_NEW_GAME_STARTED_LOG,
                                         CM_OPEN_DECK_CARD_AT_START_LOG,
                                         CM_PLAYER_ALLOCATED_CHIPS_LOG,
                                         CM_PLAYER_BONUS_TIMER_ENDED_LOG,
                                         CM_PLAYER_BONUS_TIMER_STARTED_LOG,
                                         CM_PLAYER_CLOSE_TABLE_WHEN_AT_GAME_LOG,
                                         CM_PLAYER_CLOSE_TABLE_WHEN_AT_TABLE_LOG,
                                         CM_PLAYER_DECLARES_CARD_LOG,
                                         CM_PLAYER_DISCONNECTED_AT_GAME_LOG,
                                         CM_PLAYER_DISCONNECTED_AT_TABLE_LOG,
                                         CM_PLAYER_IS_AWAY_LOG,
                                         CM_PLAYER_JOINED_AS_SPECTATOR_LOG,
                                         CM_PLAYER_JOINED_IN_WAITING_STATUS_LOG,
                                         CM_PLAYER_LEFT_TABLE_WHEN_AT_GAME_LOG,
                                         CM_PLAYER_LEFT_TABLE_WHEN_AT_TABLE_LOG,
                                         CM_PLAYER_LOST_GAME_LOG,
                                         CM_PLAYER_LOST_HAND_LOG,
                                         CM_PLAYER_MISSED_TURN_LOG,
                                         CM_PLAYER_RECONNECTS_AT_GAME_LOG,
                                         CM_PLAYER_RECONNECTS_AT_GAME_LOG_NEW,
                                         CM_PLAYER_RECONNECTS_AT_TABLE_LOG,
                                         CM_PLAYER_SEATS_ON_GAME_LOG,
                                         CM_PLAYER_SEATS_ON_TABLE_LOG,
                                         CM_PLAYER_TURN_LOG,
                                         CM_PLAYER_TURN_TIMER_ENDED_LOG,
                                         CM_PLAYER_WINS_GAME_LOG,
                                         CM_PLAYER_WINS_HAND_LOG,
                                         CM_PRIZE_AUTO_SPLIT_LOG,
                                         CM_PRIZE_AWARDED_TO_USER_LOG,
                                         CM_RESULT_SCREEN_SHOWN_LOG,
                                         CM_RESULT_SCREEN_TIMER_ENDS_LOG,
                                         CM_SHOW_INITIAL_HAND_CARDS_LOG,
                                         CM_SORT_CARDS_LOG,
                                         CM_START_CARD_DISTRIBUTION_LOG,
                                         CM_TOSSCARD_LOG,
                                         CM_TOSSCARD_WINNER_LOG,
                                         CM_TOURNAMENT_FINISHED_LOG,
                                         CM_TOURNAMENT_REJOIN_ALLOWED_LOG,
                                         CM_TOURNAMENT_ROUND_ENDED_LOG,
                                         CM_TOURNAMENT_ROUND_STARTED_LOG,
                                         CM_TOURNAMENT_STARTED_LOG,
                                         CM_USER_PROMOTED_TO_ROUND_LOG,
                                         CM_USER_REJOINED_TOURNAMENT_LOG,
                                         CM_WAITING_FOR_MORE_PLAYERS_TO_JOIN_LOG,
                                         CM_CUSTOM_GAME_CLIENT_LOG>;

}  // namespace PelorinGames::Rummy
