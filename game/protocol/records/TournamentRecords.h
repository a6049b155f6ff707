#pragma once
// Server records of tournaments (information, prizes, ranking pages, rebuys, rounds and promotions) and of
// the sit-and-go prize wheel. Times are in milliseconds unless a member says otherwise.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/QelPacket.h"
#include "game/protocol/records/SubRecords.h"

namespace PelorinGames::Rummy {

// The tournament's configuration and state; kept in the session and shown in the top bar and the game
// information.
struct SM_TOURNAMENT_INFO : QelPacket {
  int32_t totalRounds = 0;  // number of rounds
  // players promoted from the current round, shown in the tournament's game information
  int32_t playersToBePromotedInCurrentRound = 0;
  int32_t currentRound = 0;                   // the running round
  std::optional<std::string> format;          // format name, shown in title case
  int32_t tournamentId = 0;                   // tournament id
  std::optional<std::string> tournamentName;  // tournament name
  int32_t entryFee = 0;
  std::optional<std::string> prize;
  int32_t prizeCnt = 0;           // number of prizes
  int32_t pointValue = 0;         // value of a point
  int32_t chipsForNextGame = 0;   // chips needed for the next game
  int32_t chipsForNextRound = 0;  // chips needed for the next round; 0 selects the text for the current round
  bool rebuyEnabled = false;
  int32_t rebuyFee = 0;    // rebuy fee; 0 or less means no rebuy line is shown
  int32_t rebuyChips = 0;  // chips that a rebuy gives, named in the tournament's messages
  int32_t rebuyUses = 0;
  int32_t rebuyPoolContributionPercentage = 0;  // share of the rebuy fee that goes to the pool, in percent
  int32_t cashPool = 0;
  int32_t increasedCashPool = 0;
  int32_t playersCntInRound = 0;  // players in the round
  int32_t totalPoolValue = 0;     // total prize pool
  int32_t nowNewGameSeconds = 0;  // seconds until a new game; drives the tournament timer

  SM_TOURNAMENT_INFO() { _id = "p247"; }

  static constexpr auto Fields() {
    using S = SM_TOURNAMENT_INFO;
    return Json::Extend<QelPacket>(
        Json::Field("f1", "totalRounds", &S::totalRounds),
        Json::Field("f2", "playersToBePromotedInCurrentRound", &S::playersToBePromotedInCurrentRound),
        Json::Field("f3", "currentRound", &S::currentRound),
        Json::Field("f4", "format", &S::format),
        Json::Field("f5", "tournamentId", &S::tournamentId),
        Json::Field("f6", "tournamentName", &S::tournamentName),
        Json::Field("f7", "entryFee", &S::entryFee),
        Json::Field("f8", "prize", &S::prize),
        Json::Field("f9", "prizeCnt", &S::prizeCnt),
        Json::Field("f10", "pointValue", &S::pointValue),
        Json::Field("f11", "chipsForNextGame", &S::chipsForNextGame),
        Json::Field("f12", "chipsForNextRound", &S::chipsForNextRound),
        Json::Field("f13", "rebuyEnabled", &S::rebuyEnabled),
        Json::Field("f14", "rebuyFee", &S::rebuyFee),
        Json::Field("f15", "rebuyChips", &S::rebuyChips),
        Json::Field("f16", "rebuyUses", &S::rebuyUses),
        Json::Field("f17", "rebuyPoolContributionPercentage", &S::rebuyPoolContributionPercentage),
        Json::Field("f18", "cashPool", &S::cashPool),
        Json::Field("f19", "increasedCashPool", &S::increasedCashPool),
        Json::Field("f20", "playersCntInRound", &S::playersCntInRound),
        Json::Field("f21", "totalPoolValue", &S::totalPoolValue),
        Json::Field("f22", "nowNewGameSeconds", &S::nowNewGameSeconds));
  }
};

// A player's tournament result and prize; the client acts on the local player's record only.
struct SM_TOURNAMENT_PRIZE : QelPacket {
  int32_t playerId = 0;       // player id
  int32_t position = 0;       // finishing position
  float rupees = 0;           // cash prize; above 0 names a cash prize in the text
  int32_t ticketId = 0;       // ticket prize id; 0 or less means no ticket
  int32_t loyaltyPoints = 0;  // loyalty points won; 0 or less means none
  std::optional<std::string> other;
  bool hasWon = false;                    // the player won a prize; selects the won pop-up
  std::optional<std::string> ticketName;  // name of the ticket prize

  SM_TOURNAMENT_PRIZE() { _id = "p248"; }

  static constexpr auto Fields() {
    using S = SM_TOURNAMENT_PRIZE;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId),
                                   Json::Field("f2", "position", &S::position),
                                   Json::Field("f3", "rupees", &S::rupees),
                                   Json::Field("f4", "ticketId", &S::ticketId),
                                   Json::Field("f5", "loyaltyPoints", &S::loyaltyPoints),
                                   Json::Field("f6", "other", &S::other),
                                   Json::Field("f7", "hasWon", &S::hasWon),
                                   Json::Field("f8", "ticketName", &S::ticketName));
  }
};

// One page of the tournament ranking; the answer to CM_TOURNAMENT_RANKING. Pages are cached by number.
struct SM_TOURNAMENT_RANKING : QelPacket {
  int32_t page = 0;                                      // page number, the one requested
  int32_t totalPages = 0;                                // number of pages
  std::optional<RANKING_ENTRY_PD> currentPlayer;         // the local player's row, pinned
  std::optional<std::vector<RANKING_ENTRY_PD>> entries;  // the rows of the page

  SM_TOURNAMENT_RANKING() { _id = "p271"; }

  static constexpr auto Fields() {
    using S = SM_TOURNAMENT_RANKING;
    return Json::Extend<QelPacket>(Json::Field("f1", "page", &S::page),
                                   Json::Field("f2", "totalPages", &S::totalPages),
                                   Json::Field("f3", "currentPlayer", &S::currentPlayer),
                                   Json::Field("f4", "entries", &S::entries));
  }
};

// The countdown to the next tournament round.
struct SM_TOURNAMENT_NEXT_ROUND_START_TIME : QelPacket {
  // seconds until the next round; 0 at a tournament table shows the round-win message without a time
  int64_t nextRoundStartsIn = 0;

  SM_TOURNAMENT_NEXT_ROUND_START_TIME() { _id = "p166"; }

  static constexpr auto Fields() {
    using S = SM_TOURNAMENT_NEXT_ROUND_START_TIME;
    return Json::Extend<QelPacket>(Json::Field("f1", "nextRoundStartsIn", &S::nextRoundStartsIn));
  }
};

// The tournament's cash pool changed.
struct SM_TOURNAMENT_CASH_POOL_CHANGED : QelPacket {
  int32_t cashPool = 0;
  int32_t increasedCashPool = 0;
  int32_t totalPoolValue = 0;         // the new total pool; replaces the tournament information's value
  std::optional<std::string> change;  // text of the change, shown in a short animation

  SM_TOURNAMENT_CASH_POOL_CHANGED() { _id = "p272"; }

  static constexpr auto Fields() {
    using S = SM_TOURNAMENT_CASH_POOL_CHANGED;
    return Json::Extend<QelPacket>(Json::Field("f1", "cashPool", &S::cashPool),
                                   Json::Field("f2", "increasedCashPool", &S::increasedCashPool),
                                   Json::Field("f3", "totalPoolValue", &S::totalPoolValue),
                                   Json::Field("f4", "change", &S::change));
  }
};

// The tournament game timed out: the game timer ends as if the time left had reached 0. Its members are not
// read.
struct SM_TOURNAMENT_TIMED_OUT : QelPacket {
  int32_t tournamentId = 0;
  int32_t nextRoundDelaySec = 0;

  SM_TOURNAMENT_TIMED_OUT() { _id = "p251"; }

  static constexpr auto Fields() {
    using S = SM_TOURNAMENT_TIMED_OUT;
    return Json::Extend<QelPacket>(Json::Field("f1", "tournamentId", &S::tournamentId),
                                   Json::Field("f2", "nextRoundDelaySec", &S::nextRoundDelaySec));
  }
};

// A rebuy is allowed; the fee is kept in the session.
struct SM_TOURNAMENT_REJOIN_INFO : QelPacket {
  float buyInFee = 0;  // the rebuy fee

  SM_TOURNAMENT_REJOIN_INFO() { _id = "p249"; }

  static constexpr auto Fields() {
    using S = SM_TOURNAMENT_REJOIN_INFO;
    return Json::Extend<QelPacket>(Json::Field("f1", "buyInFee", &S::buyInFee));
  }
};

// The result of a rebuy; the answer to CM_REQUEST_TOURNAMENT_REJOIN.
struct SM_TOURNAMENT_REJOIN_RESULT : QelPacket {
  std::optional<std::string> result;      // "SUCCESS" or a failure text; kept in the session
  int32_t tournamentLeftTimeSeconds = 0;  // seconds left in the tournament, shown when the rebuy failed
  int32_t popupDurationSeconds = 0;       // seconds that the failure pop-up stays

  SM_TOURNAMENT_REJOIN_RESULT() { _id = "p250"; }

  static constexpr auto Fields() {
    using S = SM_TOURNAMENT_REJOIN_RESULT;
    return Json::Extend<QelPacket>(
        Json::Field("f1", "result", &S::result),
        Json::Field("f2", "tournamentLeftTimeSeconds", &S::tournamentLeftTimeSeconds),
        Json::Field("f3", "popupDurationSeconds", &S::popupDurationSeconds));
  }
};

// The local player is out of the tournament, possibly with a rebuy offer. Its keys start at "f0".
struct SM_ELIMINATED_FROM_TOURNAMENT : QelPacket {
  int32_t pos = 0;
  // a rebuy is offered (when the balance covers rebuyFee; otherwise the low-balance pop-up shows)
  bool rebuyAvailable = false;
  int32_t rebuyFee = 0;                   // rebuy fee
  int32_t rebuyChips = 0;                 // chips that a rebuy gives
  int32_t rebuyTimer = 0;                 // seconds to decide
  int32_t tournamentLeftTimeSeconds = 0;  // seconds left in the tournament
  int32_t requiredChipsAfterRebuy = 0;    // chips needed after the rebuy

  SM_ELIMINATED_FROM_TOURNAMENT() { _id = "p267"; }

  static constexpr auto Fields() {
    using S = SM_ELIMINATED_FROM_TOURNAMENT;
    return Json::Extend<QelPacket>(
        Json::Field("f0", "pos", &S::pos),
        Json::Field("f1", "rebuyAvailable", &S::rebuyAvailable),
        Json::Field("f2", "rebuyFee", &S::rebuyFee),
        Json::Field("f3", "rebuyChips", &S::rebuyChips),
        Json::Field("f4", "rebuyTimer", &S::rebuyTimer),
        Json::Field("f5", "tournamentLeftTimeSeconds", &S::tournamentLeftTimeSeconds),
        Json::Field("f6", "requiredChipsAfterRebuy", &S::requiredChipsAfterRebuy));
  }
};

// The tournament's last game; read by the points-tournament manager and the result screen.
struct SM_LAST_GAME_IN_TOURNAMENT : QelPacket {
  SM_LAST_GAME_IN_TOURNAMENT() { _id = "p268"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// The players promoted to the next round.
struct SM_LIST_OF_PROMOTED_PLAYERS : QelPacket {
  std::optional<std::vector<PROMOTED_PLAYERS_PD>> promotedPlayers;  // the promoted players

  SM_LIST_OF_PROMOTED_PLAYERS() { _id = "p246"; }

  static constexpr auto Fields() {
    using S = SM_LIST_OF_PROMOTED_PLAYERS;
    return Json::Extend<QelPacket>(Json::Field("f1", "promotedPlayers", &S::promotedPlayers));
  }
};

// The seated players' tournament ranks; each seat takes the rank of its player.
struct SM_UPDATE_TOURNAMENT_RANKS : QelPacket {
  std::optional<std::vector<PLAYER_RANK_PD>> playerRanks;  // players and ranks

  SM_UPDATE_TOURNAMENT_RANKS() { _id = "p269"; }

  static constexpr auto Fields() {
    using S = SM_UPDATE_TOURNAMENT_RANKS;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerRanks", &S::playerRanks));
  }
};

// Declared for its id; the dispatch has no entry for it.
struct SM_UPDATE_TOURNAMENT_INFO : QelPacket {
  std::optional<std::string> tableName;

  SM_UPDATE_TOURNAMENT_INFO() { _id = "p252"; }

  static constexpr auto Fields() {
    using S = SM_UPDATE_TOURNAMENT_INFO;
    return Json::Extend<QelPacket>(Json::Field("f1", "tableName", &S::tableName));
  }
};

// Read and dispatched; nothing reads its member.
struct SM_REJOIN_TOURNAMENT_TABLE : QelPacket {
  int32_t playerId = 0;

  SM_REJOIN_TOURNAMENT_TABLE() { _id = "p148"; }

  static constexpr auto Fields() {
    using S = SM_REJOIN_TOURNAMENT_TABLE;
    return Json::Extend<QelPacket>(Json::Field("f1", "playerId", &S::playerId));
  }
};

// The phases of the sit-and-go prize wheel; the sit-and-go screens time the wheel, the prize and the toss
// from it.
struct SM_SPIN_AND_GO_TIMERS_CONFIG : QelPacket {
  int32_t spinnerTime = 0;             // length of the wheel's spin
  int32_t resultTime = 0;              // length of the result phase
  int32_t prizeUpdateTime = 0;         // length of the prize-update phase
  int32_t tossAnimationDelayTime = 0;  // delay before the toss animation

  SM_SPIN_AND_GO_TIMERS_CONFIG() { _id = "p266"; }

  static constexpr auto Fields() {
    using S = SM_SPIN_AND_GO_TIMERS_CONFIG;
    return Json::Extend<QelPacket>(Json::Field("f1", "spinnerTime", &S::spinnerTime),
                                   Json::Field("f2", "resultTime", &S::resultTime),
                                   Json::Field("f3", "prizeUpdateTime", &S::prizeUpdateTime),
                                   Json::Field("f4", "tossAnimationDelayTime", &S::tossAnimationDelayTime));
  }
};

using TournamentRecordTypes = RecordTypes<SM_TOURNAMENT_INFO,
                                          SM_TOURNAMENT_PRIZE,
                                          SM_TOURNAMENT_RANKING,
                                          SM_TOURNAMENT_NEXT_ROUND_START_TIME,
                                          SM_TOURNAMENT_CASH_POOL_CHANGED,
                                          SM_TOURNAMENT_TIMED_OUT,
                                          SM_TOURNAMENT_REJOIN_INFO,
                                          SM_TOURNAMENT_REJOIN_RESULT,
                                          SM_ELIMINATED_FROM_TOURNAMENT,
                                          SM_LAST_GAME_IN_TOURNAMENT,
                                          SM_LIST_OF_PROMOTED_PLAYERS,
                                          SM_UPDATE_TOURNAMENT_RANKS,
                                          SM_UPDATE_TOURNAMENT_INFO,
                                          SM_REJOIN_TOURNAMENT_TABLE,
                                          SM_SPIN_AND_GO_TIMERS_CONFIG>;

}  // namespace PelorinGames::Rummy
