/*
 * Compares the server's best arrangement of a hand with the player's own and picks the message,
 * the points saved and the analytics text. Advise first tallies the best hand, then the player's
 * groups, turns both sums into scores and ends in a chain of tests whose order matters. It keeps
 * no state between calls, but it changes the caller's bestHand.
 */
#include "game/table/tips/BestGroupRules.h"

#include <algorithm>

namespace PelorinGames::Rummy {

namespace {
// An empty optional equals neither string, so a group without a type is not counted as a set.
bool IsSet(const std::optional<std::string>& type) { return type == "PURE_SET" || type == "IMPURE_SET"; }
}  // namespace

BestGroupAdvice BestGroupRules::Advise(std::vector<CARD_GROUP_EXT_PD>& bestHand,
                                       const std::vector<PlayerGroupScore>& player,
                                       const std::function<int32_t(int32_t cardId)>& cardScore) {
  if (bestHand.size() > kMaxGroups) bestHand.resize(kMaxGroups);
  int32_t pure = 0, impure = 0, sets = 0;
  BestGroupAdvice advice;
  // The set groups scored 0 or less, with their cards' total.
  std::vector<std::pair<size_t, int32_t>> unscoredSets;
  for (size_t i = 0; i < bestHand.size(); ++i) {
    const CARD_GROUP_EXT_PD& group = bestHand[i];
    if (group.groupType == "PURE_SEQ") ++pure;
    if (group.groupType == "IMPURE_SEQ") ++impure;
    if (IsSet(group.groupType)) {
      sets = std::min(sets + 1, 2);
      if (group.score <= 0) {
        int32_t total = 0;
        if (group.cardIds && cardScore)
          for (int32_t id : *group.cardIds) total += cardScore(id);
        // Held back until the loop ends, because the rule below needs the counts of the whole
        // hand. Without a cardScore function the total is 0.
        unscoredSets.emplace_back(i, total);
      }
    }
    advice.bestSum += group.score;
  }
  if (pure <= 1 && sets >= 1 && (impure == 0 || pure == 0)) {
    for (const auto& [index, total] : unscoredSets) {
      bestHand[index].score = total;
      advice.bestSum += total;
    }
  }
  bool hasPure = false;
  int32_t playerSets = 0;
  for (const PlayerGroupScore& group : player) {
    hasPure = hasPure || group.kind == Group::PureSequence;
    if (group.kind == Group::Set) playerSets = std::min(playerSets + 1, 2);
    advice.currentSum += group.score;
  }
  // A sum of 95 becomes 80, and a sum of 12 without a pure sequence also becomes 80.
  advice.currentScore = hasPure ? std::clamp(advice.currentSum, 0, kMaxScore) : kMaxScore;
  advice.bestScore = pure == 0 ? kMaxScore : std::clamp(advice.bestSum, 0, kMaxScore);

  if (advice.currentScore <= 0) {
    advice.key = "msg_haveBestDeclare";
    advice.analytics = "Best grouped/ valid declare";
  } else if (advice.bestScore == 0) {
    advice.showCards = true;
    advice.savedPoints = advice.currentScore;
    advice.key = "msg_arrangeBestDeclare";
    advice.analytics = "Not best grouped/ valid declare";
  } else if (pure == 0) {
    // A best hand without a pure sequence scores 80, so it can't have matched the zero test above.
    advice.key = "msg_noPureSequence";
    advice.analytics = "Not best grouped/ missing pure sequence";
  } else if (playerSets != sets || advice.currentSum > advice.bestSum) {
    advice.showCards = true;
    // Uses the unclamped sums: 95 against 20 saves 75, although currentScore is 80.
    advice.savedPoints = advice.currentSum - advice.bestSum;
    advice.key = "msg_showBetterHand";
    advice.analytics = "Not best grouped/ no valid declare";
  } else {
    advice.key = "msg_haveBestHand";
    advice.analytics = "Best grouped/ no valid declare";
  }
  return advice;
}

}  // namespace PelorinGames::Rummy
