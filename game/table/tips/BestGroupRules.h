#pragma once
// What the best-group pop-up says about the player's arrangement beside the server's best one.
//
// The best hand counts its pure sequences, impure sequences and sets (sets up to 2) and sums its
// groups' points. With at most one pure sequence, a set, and no impure sequence (or no pure one), a
// set the server scored 0 or less is scored by its cards instead, in the record too (that is what
// the pop-up shows). The player's side sums its groups' points and counts its sets (up to 2). A side
// without a pure sequence counts 80; otherwise its sum clamped to 0..80. Then the first rule that
// holds decides:
//   player's score 0                       -> "msg_haveBestDeclare"
//   best score 0                           -> the cards, the player's score saved, "msg_arrangeBestDeclare"
//   no pure sequence in the best hand      -> "msg_noPureSequence"
//   other set count, or a higher sum       -> the cards, the difference saved, "msg_showBetterHand"
//   otherwise                              -> "msg_haveBestHand"
// At most six best-hand groups are read. Main thread only (it is plain computation).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/cards/Group.h"
#include "game/protocol/records/SubRecords.h"

namespace PelorinGames::Rummy {

struct PlayerGroupScore {
  Group kind = Group::Invalid;
  int32_t score = 0;
};

struct BestGroupAdvice {
  bool showCards = false;
  std::string key;
  int32_t savedPoints = 0;
  // The analytics text of the pop-up's opening.
  std::string analytics;
  int32_t bestSum = 0;
  int32_t currentSum = 0;
  int32_t currentScore = 0;
  int32_t bestScore = 0;
};

class BestGroupRules {
public:
  static constexpr size_t kMaxGroups = 6;
  static constexpr int32_t kMaxScore = 80;

  // `bestHand` is trimmed to kMaxGroups and its set scores may be replaced (see above);
  // `cardScore` gives a card's points by id.
  static BestGroupAdvice Advise(std::vector<CARD_GROUP_EXT_PD>& bestHand, const std::vector<PlayerGroupScore>& player,
                                const std::function<int32_t(int32_t cardId)>& cardScore);
};

}  // namespace PelorinGames::Rummy
