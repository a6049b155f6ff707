// The group rules: a table of groups with their kinds, the plain list tests at their edges, and a
// property check that a group's kind does not depend on the order of its cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/cards/CardTypes.h"
#include "game/cards/GroupValidatorPlain.h"

namespace PelorinGames::Rummy {
namespace {

constexpr int kNoWild = -1;

// "QS" is the Queen of Spades, "10H" the Ten of Hearts, "JK" a printed joker. A card of the wild
// rank counts as a joker, as the table marks it.
GroupCard Card(const std::string& code, int wildRank) {
  if (code == "JK") return {static_cast<int>(CardSequence::Joker), static_cast<int>(CardShape::Jocker), true};
  const std::string rank = code.substr(0, code.size() - 1);
  const char suit = code.back();
  static const std::vector<std::string> ranks = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
  const int r = static_cast<int>(std::find(ranks.begin(), ranks.end(), rank) - ranks.begin());
  const int s = suit == 'D' ? 0 : suit == 'C' ? 1 : suit == 'H' ? 2 : 3;
  return {r, s, r == wildRank};
}

std::vector<GroupCard> Cards(const std::string& codes, int wildRank) {
  std::vector<GroupCard> out;
  std::istringstream in(codes);
  for (std::string code; in >> code;) out.push_back(Card(code, wildRank));
  return out;
}

struct GroupCase {
  const char* cards;
  int wildRank;
  Group expected;
};

const int kFive = static_cast<int>(CardSequence::Five);
const int kSeven = static_cast<int>(CardSequence::Seven);

const GroupCase kGroups[] = {
    {"", kNoWild, Group::Invalid},
    {"7H", kNoWild, Group::Invalid},
    {"JK", kNoWild, Group::Invalid},
    {"JK JK", kNoWild, Group::AllJokers},
    {"JK 7H", kNoWild, Group::Invalid},
    {"JK JK JK", kNoWild, Group::AllJokers},
    // Runs: the Ace high or low, never both ends.
    {"QS KS AS", kNoWild, Group::PureSequence},
    {"AS 2S 3S", kNoWild, Group::PureSequence},
    {"KS AS 2S", kNoWild, Group::Invalid},
    {"2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AS", kNoWild, Group::PureSequence},
    {"3S 4S 6S", kNoWild, Group::Invalid},
    {"3S 4H 5S", kNoWild, Group::Invalid},
    // The wild rank in its natural place keeps a run pure; out of place it is a joker.
    {"4S 5S 6S", kFive, Group::PureSequence},
    {"4S 5H 6S", kFive, Group::ImpureSequence},
    {"5S 5H 5D", kFive, Group::AllJokers},
    {"4S 5S 5S 6S", kFive, Group::ImpureSequence},
    // Impure runs: gaps filled with the Ace high or low; surplus jokers are accepted.
    {"AH 2H 4H JK", kNoWild, Group::ImpureSequence},
    {"QH KH JK", kNoWild, Group::ImpureSequence},
    {"KH JK 2H", kNoWild, Group::Invalid},
    {"3D 9D JK JK", kNoWild, Group::Invalid},
    {"3D 7D JK JK JK", kNoWild, Group::ImpureSequence},
    {"7H 8H JK", kNoWild, Group::ImpureSequence},
    {"JS QS KS JK JK JK", kNoWild, Group::ImpureSequence},
    {"7H JK JK", kNoWild, Group::ImpureSequence},
    {"7H 7H JK", kNoWild, Group::Invalid},
    {"7H 8S JK JK", kNoWild, Group::Invalid},
    // Sets: one rank, distinct suits, jokers standing in, no upper size.
    {"7H 7S JK", kNoWild, Group::Set},
    {"7H 7S 7D", kNoWild, Group::Set},
    {"7H 7H 7S", kNoWild, Group::Invalid},
    {"5C 5D 5H 5S JK JK", kNoWild, Group::Set},
    {"9C 9D 9H 9S 3S JK", kSeven, Group::Invalid},
    {"9C 9D 9H 7S", kSeven, Group::Set},
};

TEST(GroupValidatorPlainTest, ClassifiesGroupsByTheFirstRuleThatHolds) {
  GroupValidatorPlain rules;
  for (const GroupCase& c : kGroups) {
    const auto cards = Cards(c.cards, c.wildRank);
    EXPECT_EQ(rules.GetGroupType(cards), c.expected) << "[" << c.cards << "] wild " << c.wildRank;
  }
}

TEST(GroupValidatorPlainTest, KindDoesNotDependOnTheOrderOfTheCards) {
  GroupValidatorPlain rules;
  for (const GroupCase& c : kGroups) {
    auto cards = Cards(c.cards, c.wildRank);
    if (cards.size() > 7) continue;
    std::sort(cards.begin(), cards.end(),
              [](const GroupCard& a, const GroupCard& b) { return a.rank * 8 + a.suit < b.rank * 8 + b.suit; });
    do {
      ASSERT_EQ(rules.GetGroupType(cards), c.expected) << "[" << c.cards << "] in another order";
    } while (std::next_permutation(cards.begin(), cards.end(), [](const GroupCard& a, const GroupCard& b) {
      return a.rank * 8 + a.suit < b.rank * 8 + b.suit;
    }));
  }

  // Random groups from two decks with a random wild rank, each in several shuffled orders.
  std::mt19937 random(20261231);
  for (int round = 0; round < 5000; ++round) {
    const int wild = static_cast<int>(random() % 13);
    std::vector<GroupCard> cards;
    const int size = 3 + static_cast<int>(random() % 5);
    for (int i = 0; i < size; ++i) {
      if (random() % 10 == 0) {
        cards.push_back({static_cast<int>(CardSequence::Joker), static_cast<int>(CardShape::Jocker), true});
      } else {
        // Close ranks so that runs and sets come up often.
        const int rank = static_cast<int>((random() % 5 + static_cast<unsigned>(round)) % 13);
        const int suit = static_cast<int>(random() % 2);
        cards.push_back({rank, suit, rank == wild});
      }
    }
    const Group kind = rules.GetGroupType(cards);
    for (int shuffle = 0; shuffle < 4; ++shuffle) {
      std::shuffle(cards.begin(), cards.end(), random);
      ASSERT_EQ(rules.GetGroupType(cards), kind) << "round " << round;
    }
  }
}

TEST(GroupValidatorPlainTest, PlainListTestsAtTheirEdges) {
  GroupValidatorPlain rules;
  using V = std::vector<std::int32_t>;
  const V empty;
  EXPECT_FALSE(rules.AreAllCardsOfSameSuit(empty));
  EXPECT_TRUE(rules.AreAllCardsOfSameSuit(V{3}));
  EXPECT_FALSE(rules.AreAllCardsOfSameSuit(V{3, 3, 1}));
  EXPECT_FALSE(rules.AreAllCardsRanksSame(empty));
  EXPECT_FALSE(rules.AreAllCardsSuitsDifferent(empty));
  EXPECT_TRUE(rules.AreAllCardsRanksDifferent(empty));
  EXPECT_FALSE(rules.AreAllCardsRanksDifferent(V{4, 2, 4}));
  EXPECT_EQ(rules.GetArithmeticProgressionSum(empty, 5), 0);
  EXPECT_EQ(rules.GetArithmeticProgressionSum(V{0, 0, 0, 0}, 3), 4 * (4 + 6 - 1) / 2);
  EXPECT_EQ(rules.GetCardRanksSum(V{1, 2, 9}), 12);
  EXPECT_FALSE(rules.AreCardRankstMakingASequenceUsingAP(empty));
  EXPECT_TRUE(rules.AreCardRankstMakingASequenceUsingAP(V{6, 4, 5}));
  EXPECT_EQ(rules.GetAllValuesExceptFirstAndLastOne(V{1, 4, 6, 9}), (V{4, 6}));
  EXPECT_EQ(rules.GetAllValuesExceptFirstAndLastOne(V{1, 4}), V{});
  EXPECT_FALSE(rules.DoCardsMakeASequence(empty));
  EXPECT_TRUE(rules.DoCardsMakeASequence(V{12, 0, 1}));
  EXPECT_FALSE(rules.DoCardsMakeASequence(V{11, 12, 0}));
  EXPECT_FALSE(rules.IsAPureSequence(empty, empty));
  EXPECT_FALSE(rules.IsAnImpureSequence(V{4, 5}, V{1, 1}, 0));
  EXPECT_FALSE(rules.IsAnImpureSequence(empty, empty, 3));
  EXPECT_TRUE(rules.IsASetWithWildCards(V{13}, V{7, 7}, V{0, 2}));
  EXPECT_FALSE(rules.IsASetWithWildCards(empty, V{7, 7}, V{0, 2}));
  EXPECT_FALSE(rules.IsASetWithWildCards(V{13}, empty, empty));
  EXPECT_TRUE(rules.IsARegularSet(V{9, 9, 9, 9}, V{0, 1, 2, 3}));
  EXPECT_FALSE(rules.IsARegularSet(empty, empty));
  // The gap test with the Ace low: A 2 4 leaves one gap, A 2 5 two.
  EXPECT_TRUE(rules.AreWildCardsActingAsInBetweenMissingCards(V{12, 0, 2}, 1));
  EXPECT_FALSE(rules.AreWildCardsActingAsInBetweenMissingCards(V{12, 0, 3}, 1));
  EXPECT_TRUE(rules.AreWildCardsActingAsInBetweenMissingCards(V{12, 0, 3}, 2));
}

}  // namespace
}  // namespace PelorinGames::Rummy
