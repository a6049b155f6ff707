#pragma once
// Server records from the declaration to the next game: declarations and the combined final hands,
// winners and scores, the scoreboard, the timers between deals and games, the last-deal history, the
// offers to play again or rejoin, the prize pool and the split of a pool prize. Times are in
// milliseconds. The single final hand and result summary are in FinalHandRecords.h.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/QelPacket.h"
#include "game/protocol/records/FinalHandRecords.h"
#include "game/protocol/records/SubRecords.h"

namespace PelorinGames::Rummy {

// A player made a valid declaration; the other players now declare.
struct SM_ALL_DECLARE : QelPacket {
  int64_t userId = 0;    // the player who declared validly
  int64_t timeLeft = 0;  // milliseconds left for the others to declare

  SM_ALL_DECLARE() { _id = "p102"; }

  static constexpr auto Fields() {
    using S = SM_ALL_DECLARE;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId),
                                   Json::Field("f2", "timeLeft", &S::timeLeft));
  }
};

// All final hands of a deal; the result screen is built from it.
struct SM_PLAYER_FINAL_HAND_COMBINED : QelPacket {
  std::optional<std::vector<SM_PLAYER_FINAL_HAND>> finalHands;  // the final hands
  bool isHalfScoreApplicable = false;  // half scores apply; passed to the result screen

  SM_PLAYER_FINAL_HAND_COMBINED() { _id = "p135"; }

  static constexpr auto Fields() {
    using S = SM_PLAYER_FINAL_HAND_COMBINED;
    return Json::Extend<QelPacket>(Json::Field("f1", "finalHands", &S::finalHands),
                                   Json::Field("f2", "isHalfScoreApplicable", &S::isHalfScoreApplicable));
  }
};

// The hands declared so far, while others still declare; the answer to
// CM_GET_DECLARED_PLAYER_HAND_COMBINED.
struct SM_DECLARED_PLAYER_HAND_COMBINED : QelPacket {
  std::optional<std::vector<SM_PLAYER_FINAL_HAND>> finalHands;  // the declared hands
  int64_t timeLeft = 0;                                         // milliseconds left to declare
  bool isHalfScoreApplicable = false;  // half scores apply; passed to the result screen

  SM_DECLARED_PLAYER_HAND_COMBINED() { _id = "p109"; }

  static constexpr auto Fields() {
    using S = SM_DECLARED_PLAYER_HAND_COMBINED;
    return Json::Extend<QelPacket>(Json::Field("f1", "finalHands", &S::finalHands),
                                   Json::Field("f2", "timeLeft", &S::timeLeft),
                                   Json::Field("f3", "isHalfScoreApplicable", &S::isHalfScoreApplicable));
  }
};

// Read and dispatched; no listener acts on it.
struct SM_RESULT_SUMMARY_COMBINED : QelPacket {
  std::optional<std::vector<SM_RESULT_SUMMARY>> resultSummary;

  SM_RESULT_SUMMARY_COMBINED() { _id = "p152"; }

  static constexpr auto Fields() {
    using S = SM_RESULT_SUMMARY_COMBINED;
    return Json::Extend<QelPacket>(Json::Field("f1", "resultSummary", &S::resultSummary));
  }
};

// A player's declaration was wrong, and the player loses the hand.
struct SM_PLAYER_LOSES_HAND : QelPacket {
  int64_t userId = 0;  // player id

  SM_PLAYER_LOSES_HAND() { _id = "p138"; }

  static constexpr auto Fields() {
    using S = SM_PLAYER_LOSES_HAND;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId));
  }
};

// Read and dispatched; no listener acts on it.
struct SM_PLAYER_WINS_HAND : QelPacket {
  int64_t userId = 0;

  SM_PLAYER_WINS_HAND() { _id = "p146"; }

  static constexpr auto Fields() {
    using S = SM_PLAYER_WINS_HAND;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId));
  }
};

// The game's winner.
struct SM_PLAYER_WINS_GAME : QelPacket {
  int32_t winner = 0;  // the winner's player id

  SM_PLAYER_WINS_GAME() { _id = "p145"; }

  static constexpr auto Fields() {
    using S = SM_PLAYER_WINS_GAME;
    return Json::Extend<QelPacket>(Json::Field("f1", "winner", &S::winner));
  }
};

// Read and dispatched; no listener acts on it.
struct SM_PLAYER_WIN_AMOUNT : QelPacket {
  bool isWinner = false;
  double winAmount = 0;

  SM_PLAYER_WIN_AMOUNT() { _id = "p147"; }

  static constexpr auto Fields() {
    using S = SM_PLAYER_WIN_AMOUNT;
    return Json::Extend<QelPacket>(Json::Field("f1", "isWinner", &S::isWinner),
                                   Json::Field("f2", "winAmount", &S::winAmount));
  }
};

// The game is over; the dispatch does not read the record and dispatches only the table id.
struct SM_GAME_OVER : QelPacket {
  SM_GAME_OVER() { _id = "p121"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// The scoreboard of a pool or deals game.
struct SM_SCOREBOARD_RESULT : QelPacket {
  std::optional<std::vector<SCORE_PD>> scores;  // one row per player

  SM_SCOREBOARD_RESULT() { _id = "p153"; }

  static constexpr auto Fields() {
    using S = SM_SCOREBOARD_RESULT;
    return Json::Extend<QelPacket>(Json::Field("f1", "scores", &S::scores));
  }
};

// A player's score changed; the seat shows it as the player's chips.
struct SM_UPDATE_SCORE : QelPacket {
  int64_t userId = 0;  // player id
  int32_t score = 0;   // the new score

  SM_UPDATE_SCORE() { _id = "p169"; }

  static constexpr auto Fields() {
    using S = SM_UPDATE_SCORE;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId),
                                   Json::Field("f2", "score", &S::score));
  }
};

// Read and dispatched; no listener acts on it.
struct SM_ENABLE_SCORE_CARD : QelPacket {
  bool flag = false;

  SM_ENABLE_SCORE_CARD() { _id = "p115"; }

  static constexpr auto Fields() {
    using S = SM_ENABLE_SCORE_CARD;
    return Json::Extend<QelPacket>(Json::Field("f1", "flag", &S::flag));
  }
};

// Time left on the result screen before the next game.
struct SM_VIEW_RESULTS_TIME_REMAINING : QelPacket {
  int32_t resultTimeRemaining = 0;  // milliseconds left; the countdown shows whole seconds, rounded up

  SM_VIEW_RESULTS_TIME_REMAINING() { _id = "p170"; }

  static constexpr auto Fields() {
    using S = SM_VIEW_RESULTS_TIME_REMAINING;
    return Json::Extend<QelPacket>(Json::Field("f1", "resultTimeRemaining", &S::resultTimeRemaining));
  }
};

// The countdown to the next deal starts.
struct SM_NEXT_HAND_TIMER_BEGIN : QelPacket {
  int32_t nextHandTimeRemaining = 0;  // milliseconds until the next deal; shown in whole seconds, rounded up
  bool isTieBreaker = false;          // the next deal breaks a tie (shown as such in a deals game)

  SM_NEXT_HAND_TIMER_BEGIN() { _id = "p127"; }

  static constexpr auto Fields() {
    using S = SM_NEXT_HAND_TIMER_BEGIN;
    return Json::Extend<QelPacket>(Json::Field("f1", "nextHandTimeRemaining", &S::nextHandTimeRemaining),
                                   Json::Field("f2", "isTieBreaker", &S::isTieBreaker));
  }
};

// The previous deal's final hands; the answer to CM_REQUEST_LAST_HAND_HISTORY. An empty finalHands shows
// the "no last deal" dialog instead of the last-deal screen.
struct SM_LAST_HAND_HISTORY : QelPacket {
  std::optional<std::vector<SM_PLAYER_FINAL_HAND>> finalHands;  // the final hands
  int32_t lastDealWinnerId = 0;                                 // the winner's player id
  int64_t lastDealGameId = 0;                                   // game id of that deal
  int32_t lastDealJokerCardId = 0;                              // card id of that deal's joker
  int32_t currentDeal = 0;                                      // number of that deal

  SM_LAST_HAND_HISTORY() { _id = "p126"; }

  static constexpr auto Fields() {
    using S = SM_LAST_HAND_HISTORY;
    return Json::Extend<QelPacket>(Json::Field("f1", "finalHands", &S::finalHands),
                                   Json::Field("f2", "lastDealWinnerId", &S::lastDealWinnerId),
                                   Json::Field("f3", "lastDealGameId", &S::lastDealGameId),
                                   Json::Field("f4", "lastDealJokerCardId", &S::lastDealJokerCardId),
                                   Json::Field("f5", "currentDeal", &S::currentDeal));
  }
};

// The last game that the player chose is over: the client closes the table when popupDelay has run out.
struct SM_SHOW_LAST_GAME_POPUP : QelPacket {
  int64_t popupDelay = 0;  // milliseconds until the table closes; a progress bar shows the time

  SM_SHOW_LAST_GAME_POPUP() { _id = "p159"; }

  static constexpr auto Fields() {
    using S = SM_SHOW_LAST_GAME_POPUP;
    return Json::Extend<QelPacket>(Json::Field("f1", "popupDelay", &S::popupDelay));
  }
};

// Offer to play again at this table; answered with CM_REQUEST_PLAY_AGAIN.
struct SM_SHOW_PLAY_AGAIN : QelPacket {
  bool isWinner = false;             // the local player won; selects the pop-up's text
  double playAgainTimerValue = 0;    // milliseconds to answer
  double amountWon = 0;              // amount won, shown in the text
  double minimumCurrencyToJoin = 0;  // the balance needed to play again
  int32_t currencyType = 0;          // 1 chips ("Chips"), otherwise cash ("Rupees")

  SM_SHOW_PLAY_AGAIN() { _id = "p160"; }

  static constexpr auto Fields() {
    using S = SM_SHOW_PLAY_AGAIN;
    return Json::Extend<QelPacket>(Json::Field("f1", "isWinner", &S::isWinner),
                                   Json::Field("f2", "playAgainTimerValue", &S::playAgainTimerValue),
                                   Json::Field("f3", "amountWon", &S::amountWon),
                                   Json::Field("f4", "minimumCurrencyToJoin", &S::minimumCurrencyToJoin),
                                   Json::Field("f5", "currencyType", &S::currencyType));
  }
};

// Offer to play again at a similar table; answered with CM_PLAY_AGAIN_SIMILAR_TABLE.
struct SM_SHOW_PLAY_AGAIN_SIMILAR_TABLE : QelPacket {
  double playAgainTimerValue = 0;    // milliseconds to answer
  double minimumCurrencyToJoin = 0;  // the balance needed to join
  int32_t currencyType = 0;          // 1 chips, otherwise cash

  SM_SHOW_PLAY_AGAIN_SIMILAR_TABLE() { _id = "p161"; }

  static constexpr auto Fields() {
    using S = SM_SHOW_PLAY_AGAIN_SIMILAR_TABLE;
    return Json::Extend<QelPacket>(Json::Field("f1", "playAgainTimerValue", &S::playAgainTimerValue),
                                   Json::Field("f2", "minimumCurrencyToJoin", &S::minimumCurrencyToJoin),
                                   Json::Field("f3", "currencyType", &S::currencyType));
  }
};

// Offer to rejoin the game; answered with CM_REQUEST_REJOIN_TABLE.
struct SM_PLAYER_REJOIN_POPUP : QelPacket {
  int64_t timerValue = 0;     // milliseconds to answer
  int32_t scoreToStart = 0;   // the score with which the player would rejoin
  double currentBalance = 0;  // the player's balance, shown in the text
  double entryFee = 0;        // the fee to rejoin, shown in the text

  SM_PLAYER_REJOIN_POPUP() { _id = "p141"; }

  static constexpr auto Fields() {
    using S = SM_PLAYER_REJOIN_POPUP;
    return Json::Extend<QelPacket>(Json::Field("f1", "timerValue", &S::timerValue),
                                   Json::Field("f2", "scoreToStart", &S::scoreToStart),
                                   Json::Field("f3", "currentBalance", &S::currentBalance),
                                   Json::Field("f4", "entryFee", &S::entryFee));
  }
};

// The rejoin timer starts; the waiting screen shows a notice for its duration.
struct SM_START_REJOIN_TIMERS : QelPacket {
  int64_t timerValue = 0;  // how long the notice is shown (the notification's show time)

  SM_START_REJOIN_TIMERS() { _id = "p185"; }

  static constexpr auto Fields() {
    using S = SM_START_REJOIN_TIMERS;
    return Json::Extend<QelPacket>(Json::Field("f1", "timerValue", &S::timerValue));
  }
};

// The prize pool changed, for example after players rejoined.
struct SM_UPDATE_PRIZE_POOL : QelPacket {
  double prize = 0;  // the new prize, shown in the top bar
  // names of the players who rejoined; a non-empty text shows a pop-up with points and prize
  std::optional<std::string> rejoinedUserNames;
  int32_t points = 0;  // points shown in that pop-up

  SM_UPDATE_PRIZE_POOL() { _id = "p168"; }

  static constexpr auto Fields() {
    using S = SM_UPDATE_PRIZE_POOL;
    return Json::Extend<QelPacket>(Json::Field("f1", "prize", &S::prize),
                                   Json::Field("f2", "rejoinedUserNames", &S::rejoinedUserNames),
                                   Json::Field("f3", "points", &S::points));
  }
};

// A manual split of the pool prize may now be requested; the pool result screen shows its split button.
struct SM_SPLIT_ALLOWED : QelPacket {
  SM_SPLIT_ALLOWED() { _id = "p163"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// Read and dispatched; no listener acts on it.
struct SM_SPLIT_STATUS : QelPacket {
  std::optional<std::vector<PLAYER_SPLIT_STATUS_PD>> splitStatusDetails;

  SM_SPLIT_STATUS() { _id = "p164"; }

  static constexpr auto Fields() {
    using S = SM_SPLIT_STATUS;
    return Json::Extend<QelPacket>(Json::Field("f1", "splitStatusDetails", &S::splitStatusDetails));
  }
};

// The state of a manual pool split; the answer to CM_GET_SPLIT_STATUS_COMBINED, CM_REQUEST_POOL_SPLIT and
// CM_PLAYER_RESPONSE_SPLIT_POOL.
struct SM_SPLIT_STATUS_COMBINED : QelPacket {
  std::optional<std::string> requestingPlayerName;
  int64_t timeLeft = 0;  // milliseconds left to answer; the split button shows while it is above 0
  std::optional<std::vector<PLAYER_SPLIT_STATUS_PD>> splitStatusDetails;  // each player's answer

  SM_SPLIT_STATUS_COMBINED() { _id = "p257"; }

  static constexpr auto Fields() {
    using S = SM_SPLIT_STATUS_COMBINED;
    return Json::Extend<QelPacket>(Json::Field("f1", "requestingPlayerName", &S::requestingPlayerName),
                                   Json::Field("f2", "timeLeft", &S::timeLeft),
                                   Json::Field("f3", "splitStatusDetails", &S::splitStatusDetails));
  }
};

// The manual split's timers start; its listeners do not read time.
struct SM_START_MANUAL_SPLIT_TIMERS : QelPacket {
  int64_t time = 0;

  SM_START_MANUAL_SPLIT_TIMERS() { _id = "p184"; }

  static constexpr auto Fields() {
    using S = SM_START_MANUAL_SPLIT_TIMERS;
    return Json::Extend<QelPacket>(Json::Field("f1", "time", &S::time));
  }
};

// Declared for its id; the dispatch has no entry for it.
struct SM_AUTO_SPLIT_DETAILS : QelPacket {
  std::optional<std::vector<PLAYER_AUTO_SPLIT_STATUS_PD>> splitStatusDetails;

  SM_AUTO_SPLIT_DETAILS() { _id = "p179"; }

  static constexpr auto Fields() {
    using S = SM_AUTO_SPLIT_DETAILS;
    return Json::Extend<QelPacket>(Json::Field("f1", "splitStatusDetails", &S::splitStatusDetails));
  }
};

// Declared for its id; the dispatch has no entry for it.
struct SM_REQUEST_ACTION_ON_POOL_SPLIT : QelPacket {
  int64_t userId = 0;
  std::optional<std::string> requestingPlayerName;
  int64_t timeLeft = 0;

  SM_REQUEST_ACTION_ON_POOL_SPLIT() { _id = "p182"; }

  static constexpr auto Fields() {
    using S = SM_REQUEST_ACTION_ON_POOL_SPLIT;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId),
                                   Json::Field("f2", "requestingPlayerName", &S::requestingPlayerName),
                                   Json::Field("f3", "timeLeft", &S::timeLeft));
  }
};

// The dispatch accepts the id and does nothing with it.
struct SM_CLEAN_UP_WAIT : QelPacket {
  SM_CLEAN_UP_WAIT() { _id = "p107"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

using ResultRecordTypes = RecordTypes<SM_ALL_DECLARE,
                                      SM_PLAYER_FINAL_HAND_COMBINED,
                                      SM_DECLARED_PLAYER_HAND_COMBINED,
                                      SM_RESULT_SUMMARY_COMBINED,
                                      SM_PLAYER_LOSES_HAND,
                                      SM_PLAYER_WINS_HAND,
                                      SM_PLAYER_WINS_GAME,
                                      SM_PLAYER_WIN_AMOUNT,
                                      SM_GAME_OVER,
                                      SM_SCOREBOARD_RESULT,
                                      SM_UPDATE_SCORE,
                                      SM_ENABLE_SCORE_CARD,
                                      SM_VIEW_RESULTS_TIME_REMAINING,
                                      SM_NEXT_HAND_TIMER_BEGIN,
                                      SM_LAST_HAND_HISTORY,
                                      SM_SHOW_LAST_GAME_POPUP,
                                      SM_SHOW_PLAY_AGAIN,
                                      SM_SHOW_PLAY_AGAIN_SIMILAR_TABLE,
                                      SM_PLAYER_REJOIN_POPUP,
                                      SM_START_REJOIN_TIMERS,
                                      SM_UPDATE_PRIZE_POOL,
                                      SM_SPLIT_ALLOWED,
                                      SM_SPLIT_STATUS,
                                      SM_SPLIT_STATUS_COMBINED,
                                      SM_START_MANUAL_SPLIT_TIMERS,
                                      SM_AUTO_SPLIT_DETAILS,
                                      SM_REQUEST_ACTION_ON_POOL_SPLIT,
                                      SM_CLEAN_UP_WAIT>;

}  // namespace PelorinGames::Rummy
