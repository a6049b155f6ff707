#pragma once
// A player's final hand and a player's result summary: server records of their own, and also the
// elements of the combined result records and of the full game state.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/QelPacket.h"
#include "game/protocol/records/SubRecords.h"

namespace PelorinGames::Rummy {

// One player's final hand and score. It is also the element of the combined result records and of
// SM_FULL_GAME_STATE.
struct SM_PLAYER_FINAL_HAND : QelPacket {
  int64_t userId = 0;                                   // player id
  std::optional<std::vector<CARD_GROUP_PD>> cardGroup;  // the player's hand as grouped
  // total score; shown as the score, except in pool games and points tournaments, which show
  // currentRoundScore
  int32_t score = 0;
  double winnings = 0;                  // total winnings
  int32_t currentRoundScore = 0;        // score of this deal
  double currentRoundWinnings = 0;      // winnings of this deal
  std::optional<std::string> userName;  // player name; result screens find the player's row by it
  bool isDropped = false;               // the player dropped
  bool isDroppedOnBadDeclare = false;   // the player was dropped for a wrong declaration
  bool hasDeclared = false;             // the player declared
  bool couldDeclareBetterHand = false;  // the player could have declared a better hand

  SM_PLAYER_FINAL_HAND() { _id = "p134"; }

  static constexpr auto Fields() {
    using S = SM_PLAYER_FINAL_HAND;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId),
                                   Json::Field("f2", "cardGroup", &S::cardGroup),
                                   Json::Field("f3", "score", &S::score),
                                   Json::Field("f4", "winnings", &S::winnings),
                                   Json::Field("f5", "currentRoundScore", &S::currentRoundScore),
                                   Json::Field("f6", "currentRoundWinnings", &S::currentRoundWinnings),
                                   Json::Field("f7", "userName", &S::userName),
                                   Json::Field("f8", "isDropped", &S::isDropped),
                                   Json::Field("f9", "isDroppedOnBadDeclare", &S::isDroppedOnBadDeclare),
                                   Json::Field("f10", "hasDeclared", &S::hasDeclared),
                                   Json::Field("f11", "couldDeclareBetterHand", &S::couldDeclareBetterHand));
  }
};

// Read and dispatched; no listener acts on it. It is also the element of SM_RESULT_SUMMARY_COMBINED and of
// SM_FULL_GAME_STATE.resultSummary.
struct SM_RESULT_SUMMARY : QelPacket {
  int64_t userId = 0;
  std::optional<std::vector<CARD_GROUP_PD>> cardGroup;
  int32_t valueCardScore = 0;
  int32_t scoreLessValueCard = 0;
  int32_t score = 0;
  double winnings = 0;
  std::optional<std::string> userName;
  bool isDropped = false;

  SM_RESULT_SUMMARY() { _id = "p151"; }

  static constexpr auto Fields() {
    using S = SM_RESULT_SUMMARY;
    return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId),
                                   Json::Field("f2", "cardGroup", &S::cardGroup),
                                   Json::Field("f3", "valueCardScore", &S::valueCardScore),
                                   Json::Field("f4", "scoreLessValueCard", &S::scoreLessValueCard),
                                   Json::Field("f5", "score", &S::score),
                                   Json::Field("f6", "winnings", &S::winnings),
                                   Json::Field("f7", "userName", &S::userName),
                                   Json::Field("f8", "isDropped", &S::isDropped));
  }
};

using FinalHandRecordTypes = RecordTypes<SM_PLAYER_FINAL_HAND, SM_RESULT_SUMMARY>;

}  // namespace PelorinGames::Rummy
