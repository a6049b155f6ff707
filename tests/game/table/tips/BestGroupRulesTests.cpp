// What the best-group pop-up says about the player's groups beside the server's best hand: the
// points saved, the 80 of a side without a pure sequence, the set scored by its cards, and the order
// in which the rules decide.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/table/tips/BestGroupRules.h"

namespace PelorinGames::Rummy {
namespace {

// Feeds hand-built groups for both sides to BestGroupRules::Advise and checks the message key,
// whether cards are shown, the points saved and the sums behind them. The best hand uses type
// names as strings, the player's groups use the enum, and the last argument gives the points of a
// card id. Advise changes the best list it receives, by scoring a set or shortening the list, so
// the table-driven tests pass a copy of each case and some tests read the list back afterwards.
CARD_GROUP_EXT_PD G(const char* type, int32_t score, std::vector<int32_t> cards = {1, 2, 3}) {
  CARD_GROUP_EXT_PD group;
  group.groupType = type;
  group.score = score;
  group.cardIds = std::move(cards);
  return group;
}

// The saved value is the player's score minus the best hand's, and may be negative. It is compared
// only when cards is true, so the 0 in the other rows is never checked.
struct Case {
  const char* what;
  std::vector<CARD_GROUP_EXT_PD> best;
  std::vector<PlayerGroupScore> player;
  const char* key;
  bool cards;
  int32_t saved;
};

TEST(BestGroupRulesTest, TheFirstRuleThatHoldsDecidesWhatThePopUpShows) {
  const PlayerGroupScore pure{Group::PureSequence, 0};
  const PlayerGroupScore set{Group::Set, 0};
  // In the third case the player's loose cards add up to 10, but without a pure sequence the side
  // counts 80, and 80 - 0 gives 80 saved. In the fifth the player has no set and the best hand has
  // one, so cards are shown although 25 - 30 is -5. In the last both sides total 30.
  const std::vector<Case> cases = {
      {"35 against 20: 15 saved",
       {G("PURE_SEQ", 0), G("PURE_SET", 5), G("INVALID", 15)},
       {pure, set, {Group::Invalid, 35}},
       "msg_showBetterHand", true, 15},
      {"a valid declaration already", {G("PURE_SEQ", 0), G("IMPURE_SEQ", 0)}, {pure, {Group::ImpureSequence, 0}},
       "msg_haveBestDeclare", false, 0},
      {"no pure sequence on the player's side counts 80", {G("PURE_SEQ", 0), G("IMPURE_SEQ", 0)},
       {{Group::ImpureSequence, 0}, {Group::Invalid, 10}}, "msg_arrangeBestDeclare", true, 80},
      {"a best hand without a pure sequence", {G("IMPURE_SEQ", 0), G("INVALID", 30)}, {pure, {Group::Invalid, 40}},
       "msg_noPureSequence", false, 0},
      {"a different number of sets", {G("PURE_SEQ", 0), G("PURE_SET", 0), G("INVALID", 30)},
       {pure, {Group::Invalid, 25}}, "msg_showBetterHand", true, -5},
      {"the player's groups are the best", {G("PURE_SEQ", 0), G("PURE_SET", 10), G("INVALID", 20)},
       {pure, set, {Group::Invalid, 30}}, "msg_haveBestHand", false, 0},
  };
  for (const Case& c : cases) {
    std::vector<CARD_GROUP_EXT_PD> best = c.best;
    const BestGroupAdvice advice = BestGroupRules::Advise(best, c.player, [](int32_t) { return 0; });
    EXPECT_EQ(advice.key, c.key) << c.what;
    EXPECT_EQ(advice.showCards, c.cards) << c.what;
    if (c.cards) {
      EXPECT_EQ(advice.savedPoints, c.saved) << c.what;
    }
  }
}

TEST(BestGroupRulesTest, BothSidesWithoutAPureSequenceCountEighty) {
  std::vector<CARD_GROUP_EXT_PD> best{G("IMPURE_SEQ", 0), G("INVALID", 20)};
  const BestGroupAdvice advice =
      BestGroupRules::Advise(best, {{Group::ImpureSequence, 0}, {Group::Invalid, 5}}, [](int32_t) { return 0; });
  // The 80 replaces only the score: the player's sum stays at 0 + 5 = 5.
  EXPECT_EQ(advice.currentScore, 80);
  EXPECT_EQ(advice.bestScore, 80);
  EXPECT_EQ(advice.currentSum, 5);
  EXPECT_EQ(advice.analytics, "Not best grouped/ missing pure sequence");
}

TEST(BestGroupRulesTest, ASetTheServerScoredZeroIsScoredByItsCards) {
  // Three cards of 10 make the set worth 30. The default cards 1, 2 and 3 are not in the map and
  // score 0.
  const std::map<int32_t, int32_t> points{{7, 10}, {8, 10}, {9, 10}};
  const auto score = [&points](int32_t id) {
    const auto it = points.find(id);
    return it == points.end() ? 0 : it->second;
  };
  struct SetCase {
    const char* what;
    std::vector<CARD_GROUP_EXT_PD> best;
    int32_t setScore;
    int32_t bestSum;
  };
  const std::vector<SetCase> cases = {
      {"one pure sequence and a set", {G("PURE_SEQ", 0), G("IMPURE_SET", 0, {7, 8, 9})}, 30, 30},
      {"an impure sequence beside the pure one keeps the server's score",
       {G("PURE_SEQ", 0), G("IMPURE_SEQ", 0), G("PURE_SET", 0, {7, 8, 9})}, 0, 0},
      {"two pure sequences keep it too", {G("PURE_SEQ", 0), G("PURE_SEQ", 0), G("PURE_SET", 0, {7, 8, 9})}, 0, 0},
      {"an empty set counts 0", {G("PURE_SEQ", 0), G("PURE_SET", 0, {})}, 0, 0},
  };
  for (const SetCase& c : cases) {
    std::vector<CARD_GROUP_EXT_PD> best = c.best;
    const BestGroupAdvice advice = BestGroupRules::Advise(best, {{Group::PureSequence, 0}}, score);
    // The set is the last group in every row, so back() reads the score Advise left on it.
    EXPECT_EQ(best.back().score, c.setScore) << c.what;
    EXPECT_EQ(advice.bestSum, c.bestSum) << c.what;
  }
}

// Nine groups go in and the list is cut to the limit: the pure sequence at 0 and five invalid
// groups of 10 make 50. Without the cut, eight invalid groups would make 80.
TEST(BestGroupRulesTest, AtMostSixBestHandGroupsAreRead) {
  std::vector<CARD_GROUP_EXT_PD> best(9, G("INVALID", 10));
  best[0] = G("PURE_SEQ", 0);
  const BestGroupAdvice advice = BestGroupRules::Advise(best, {{Group::PureSequence, 0}, {Group::Invalid, 80}},
                                                        [](int32_t) { return 0; });
  EXPECT_EQ(best.size(), BestGroupRules::kMaxGroups);
  EXPECT_EQ(advice.bestSum, 50);
}

}  // namespace
}  // namespace PelorinGames::Rummy
