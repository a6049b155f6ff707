#pragma once
// Server records about dropping, finishing and declaring, the full game state that rebuilds a table,
// and the best-hand, hint and expert-tip messages. Times are in milliseconds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/QelPacket.h"
#include "game/protocol/records/FinalHandRecords.h"
#include "game/protocol/records/SubRecords.h"

namespace PelorinGames::Rummy {

// State of the local player's auto-drop choice; the answer to CM_DROP_CHECK.
struct SM_DROP_CHECK_STATUS : QelPacket {
  int64_t userId = 0;     // player id; only the local player's record is used
  bool dropFlag = false;  // the choice is on

  SM_DROP_CHECK_STATUS() { _id = "p114"; }

  static constexpr auto Fields() {
    using S = SM_DROP_CHECK_STATUS;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId),
                                   Json::Field("f2", "dropFlag", &S::dropFlag));
  }
};

// A player dropped.
struct SM_PLAYER_DROPPED : QelPacket {
  int64_t userId = 0;  // player who dropped

  SM_PLAYER_DROPPED() { _id = "p133"; }

  static constexpr auto Fields() {
    using S = SM_PLAYER_DROPPED;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId));
  }
};

// Read and dispatched; nothing reads its members.
struct SM_PLAYER_ON_AUTO_DROP : QelPacket {
  int64_t userId = 0;
  bool dropFlag = false;

  SM_PLAYER_ON_AUTO_DROP() { _id = "p139"; }

  static constexpr auto Fields() {
    using S = SM_PLAYER_ON_AUTO_DROP;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId),
                                   Json::Field("f2", "dropFlag", &S::dropFlag));
  }
};

// A player chose, or cancelled, leaving after this game; the answer to CM_LAST_GAME.
struct SM_PLAYER_ON_LAST_GAME : QelPacket {
  int64_t userId = 0;  // player id; only the local player's record is used
  bool flag = false;   // the choice is on; kept in the session

  SM_PLAYER_ON_LAST_GAME() { _id = "p140"; }

  static constexpr auto Fields() {
    using S = SM_PLAYER_ON_LAST_GAME;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId),
                                   Json::Field("f2", "flag", &S::flag));
  }
};

// A player put a card in the finish slot and starts declaring; the answer to CM_DISCARD_TO_FINISH_SLOT.
struct SM_SET_FINISH_SLOT : QelPacket {
  int64_t userId = 0;    // player who finishes
  int32_t cardId = 0;    // card id put in the finish slot
  int64_t timeLeft = 0;  // milliseconds left to declare

  SM_SET_FINISH_SLOT() { _id = "p157"; }

  static constexpr auto Fields() {
    using S = SM_SET_FINISH_SLOT;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId),
                                   Json::Field("f2", "cardId", &S::cardId),
                                   Json::Field("f3", "timeLeft", &S::timeLeft));
  }
};

// Read and dispatched; nothing reads its members.
struct SM_FINISH_TIME_REMAINING : QelPacket {
  int32_t userTimeLeft = 0;
  int32_t maxTimeLeft = 0;
  int32_t finishTimeLeft = 0;

  SM_FINISH_TIME_REMAINING() { _id = "p117"; }

  static constexpr auto Fields() {
    using S = SM_FINISH_TIME_REMAINING;
    return Json::Extend<QelPacket>(Json::Field("f1", "userTimeLeft", &S::userTimeLeft),
                                   Json::Field("f2", "maxTimeLeft", &S::maxTimeLeft),
                                   Json::Field("f3", "finishTimeLeft", &S::finishTimeLeft));
  }
};

// The whole state of the table's game; the answer to CM_GET_FULL_GAME_STATE. The table is rebuilt from it.
struct SM_FULL_GAME_STATE : QelPacket {
  int64_t gameId = 0;               // game id
  int64_t handId = 0;               // hand id of the deal
  int32_t dealerPlayerId = 0;       // the dealer's player id
  bool isCardInFinishSlot = false;  // a card lies in the finish slot
  int32_t faceCard = 0;             // card id of the face-up card
  int32_t joker = 0;                // card id of the joker
  int32_t upperJoker = 0;
  int32_t lowerJoker = 0;
  int64_t currentTurnPlayerId = 0;
  int64_t timeLeft = 0;            // milliseconds left of the running turn or declaration
  int64_t totalTime = 0;           // the full time of that turn or declaration, in milliseconds
  bool isBonusTimeActive = false;  // the turn runs in bonus time
  std::optional<std::vector<CARD_GROUP_PD>> handCards;  // the local player's hand
  bool hasDeclared = false;                             // the local player has declared
  // game state name: "NONE", "INITIALIZED", "TOSS_IN_PROGRESS", "DEAL_STARTED", "RUNNING",
  // "DECLARATION_PHASE", "DEAL_END_RESULT_SCREEN", "GAME_END_RESULT_SCREEN", "GAME_OVER", "GAME_TIMED_OUT"
  // or "TOSS_COMPLETED"
  std::optional<std::string> gameState;
  int32_t gameDeclaringPlayerId = 0;  // the player who finished and declares
  bool isCardDrawn = false;
  bool canDrawFromFaceUp = false;                               // the face-up card may be drawn
  int32_t currentDeal = 0;                                      // number of the deal
  std::optional<std::vector<SM_PLAYER_FINAL_HAND>> finalHands;  // the final hands so far
  std::optional<std::vector<int32_t>> dealWinners;              // the winners' player ids of the deals so far
  std::optional<std::vector<SM_RESULT_SUMMARY>> resultSummary;
  bool switchOnDropEnabled = false;  // switching table on drop is allowed
  bool isFurstTurn = false;          // it is still the first round of turns
  int32_t finishCardId = 0;          // card id in the finish slot
  std::optional<std::vector<SM_PLAYER_FINAL_HAND>> declaredPlayerHand;  // the hands declared so far
  bool isHalfScoreApplicable = false;
  double prize = 0;  // prize, shown in the top bar

  SM_FULL_GAME_STATE() { _id = "p118"; }

  static constexpr auto Fields() {
    using S = SM_FULL_GAME_STATE;
    return Json::Extend<QelPacket>(Json::Field("f1", "gameId", &S::gameId),
                                   Json::Field("f2", "handId", &S::handId),
                                   Json::Field("f3", "dealerPlayerId", &S::dealerPlayerId),
                                   Json::Field("f4", "isCardInFinishSlot", &S::isCardInFinishSlot),
                                   Json::Field("f5", "faceCard", &S::faceCard),
                                   Json::Field("f6", "joker", &S::joker),
                                   Json::Field("f7", "upperJoker", &S::upperJoker),
                                   Json::Field("f8", "lowerJoker", &S::lowerJoker),
                                   Json::Field("f9", "currentTurnPlayerId", &S::currentTurnPlayerId),
                                   Json::Field("f10", "timeLeft", &S::timeLeft),
                                   Json::Field("f11", "totalTime", &S::totalTime),
                                   Json::Field("f12", "isBonusTimeActive", &S::isBonusTimeActive),
                                   Json::Field("f13", "handCards", &S::handCards),
                                   Json::Field("f14", "hasDeclared", &S::hasDeclared),
                                   Json::Field("f15", "gameState", &S::gameState),
                                   Json::Field("f16", "gameDeclaringPlayerId", &S::gameDeclaringPlayerId),
                                   Json::Field("f17", "isCardDrawn", &S::isCardDrawn),
                                   Json::Field("f18", "canDrawFromFaceUp", &S::canDrawFromFaceUp),
                                   Json::Field("f19", "currentDeal", &S::currentDeal),
                                   Json::Field("f20", "finalHands", &S::finalHands),
                                   Json::Field("f21", "dealWinners", &S::dealWinners),
                                   Json::Field("f22", "resultSummary", &S::resultSummary),
                                   Json::Field("f23", "switchOnDropEnabled", &S::switchOnDropEnabled),
                                   Json::Field("f24", "isFurstTurn", &S::isFurstTurn),
                                   Json::Field("f25", "finishCardId", &S::finishCardId),
                                   Json::Field("f26", "declaredPlayerHand", &S::declaredPlayerHand),
                                   Json::Field("f27", "isHalfScoreApplicable", &S::isHalfScoreApplicable),
                                   Json::Field("f28", "prize", &S::prize));
  }
};

// The best arrangement of the local player's cards, with scores; the answer to CM_SHOW_BEST_HAND and
// CM_SHOW_BEST_GROUP.
struct SM_BEST_HAND : QelPacket {
  std::optional<std::vector<CARD_GROUP_EXT_PD>> bestHand;  // the groups of the best arrangement
  int32_t handScore = 0;                                   // the points of the hand as the player arranged it
  int32_t bestHandScore = 0;                               // the points of the best arrangement

  SM_BEST_HAND() { _id = "p105"; }

  static constexpr auto Fields() {
    using S = SM_BEST_HAND;
    return Json::Extend<QelPacket>(Json::Field("f1", "bestHand", &S::bestHand),
                                   Json::Field("f2", "handScore", &S::handScore),
                                   Json::Field("f3", "bestHandScore", &S::bestHandScore));
  }
};

// Game-play hints to show at the table.
struct SM_GAME_PLAY_HINTS : QelPacket {
  std::optional<std::vector<std::string>> hintList;  // hint texts; an empty list shows nothing

  SM_GAME_PLAY_HINTS() { _id = "p261"; }

  static constexpr auto Fields() {
    using S = SM_GAME_PLAY_HINTS;
    return Json::Extend<QelPacket>(Json::Field<Json::KeepKeyInLogs>("f1", "hintList", &S::hintList));
  }
};

// Expert tips are available at this table; the client answers with CM_ENABLE_EXPERT_TIPS.
struct SM_EXPERT_TIPS_AVAILABLE : QelPacket {
  SM_EXPERT_TIPS_AVAILABLE() { _id = "p264"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(); }
};

// A tip about a better move than the one just made.
struct SM_EXPERT_TIP_BETTER_ACTION : QelPacket {
  // "missedValidDeclarationCard", "wrongPick", "wrongDiscard", "jokerDiscarded" or "shouldDeclare"; selects
  // the tip's text
  std::optional<std::string> actionType;
  // the best arrangement, used to name the group of the better card
  std::optional<std::vector<CARD_GROUP_EXT_PD>> bestHand;
  int32_t betterCardId = 0;    // card id of the better card
  int32_t selectedCardId = 0;  // card id that the player picked or discarded
  // seconds that the tip stays before it is cleared; 0 or less clears the current tip at once
  int32_t displayTime = 0;

  SM_EXPERT_TIP_BETTER_ACTION() { _id = "p263"; }

  static constexpr auto Fields() {
    using S = SM_EXPERT_TIP_BETTER_ACTION;
    return Json::Extend<QelPacket>(
        Json::Field<Json::KeepKeyInLogs>("f1", "actionType", &S::actionType),
        Json::Field<Json::KeepKeyInLogs>("f2", "bestHand", &S::bestHand),
        Json::Field<Json::KeepKeyInLogs>("f3", "betterCardId", &S::betterCardId),
        Json::Field<Json::KeepKeyInLogs>("f4", "selectedCardId", &S::selectedCardId),
        Json::Field<Json::KeepKeyInLogs>("f5", "displayTime", &S::displayTime));
  }
};

using GameStateRecordTypes = RecordTypes<SM_DROP_CHECK_STATUS,
                                         SM_PLAYER_DROPPED,
                                         SM_PLAYER_ON_AUTO_DROP,
                                         SM_PLAYER_ON_LAST_GAME,
                                         SM_SET_FINISH_SLOT,
                                         SM_FINISH_TIME_REMAINING,
                                         SM_FULL_GAME_STATE,
                                         SM_BEST_HAND,
                                         SM_GAME_PLAY_HINTS,
                                         SM_EXPERT_TIPS_AVAILABLE,
                                         SM_EXPERT_TIP_BETTER_ACTION>;

}  // namespace PelorinGames::Rummy
