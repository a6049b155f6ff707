/*
 * Decides what kind of meld a group of cards makes, working only on integer lists of ranks and
 * suits and keeping no state between calls. GetGroupType splits the cards into joker and regular
 * lists, then tries the run tests before the set tests and returns at the first that holds. The
 * run tests rest on an arithmetic sum, which proves a run only for distinct ranks, so the
 * distinctness check has to come first. Each run test tries the Ace high and then, if an Ace is
 * present, low.
 */
#include "game/cards/GroupValidatorPlain.h"

#include <algorithm>

#include <boost/container/small_vector.hpp>

namespace PelorinGames::Rummy {
namespace {

// Groups on a table hold a hand's cards at most; larger inputs still work, on the heap.
using Buffer = boost::container::small_vector<std::int32_t, 32>;

bool AllDistinct(GroupValidatorPlain::Values values) {
  // Up to 32 values are compared pairwise in place, at most 496 comparisons and no copy. Longer
  // lists are sorted in a copy, which brings equal values side by side. An empty list counts as
  // distinct, so callers that need cards check for that themselves.
  if (values.size() <= 32) {
    for (std::size_t i = 1; i < values.size(); ++i)
      for (std::size_t j = 0; j < i; ++j)
        if (values[i] == values[j]) return false;
    return true;
  }
  Buffer sorted(values.begin(), values.end());
  std::sort(sorted.begin(), sorted.end());
  return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

// front() is read only inside the predicate, so an empty list gives true without touching it; both
// callers reject empty lists first.
bool AllEqualFirst(GroupValidatorPlain::Values values) {
  return std::all_of(values.begin(), values.end(), [&](std::int32_t v) { return v == values.front(); });
}

// The rank with the Ace moved below the Two.
constexpr std::int32_t AceLow(std::int32_t rank) { return rank == GroupValidatorPlain::ACE ? 0 : rank + 1; }

bool HasAce(GroupValidatorPlain::Values ranks) {
  return std::find(ranks.begin(), ranks.end(), GroupValidatorPlain::ACE) != ranks.end();
}

// The sum test on the ranks as given or with the Ace low, without building the moved list.
bool SumTest(GroupValidatorPlain::Values ranks, bool aceLow) {
  std::int64_t sum = 0;
  std::int32_t smallest = 0;
  bool first = true;
  for (std::int32_t r : ranks) {
    const std::int32_t v = aceLow ? AceLow(r) : r;
    sum += v;
    // Without `first`, the initial 0 would stay the minimum of a list whose ranks are all above 0.
    if (first || v < smallest) smallest = v;
    first = false;
  }
  const std::int64_t n = static_cast<std::int64_t>(ranks.size());
  // Ranks 4, 5, 6 sum to 15, and 3 * (3 + 8 - 1) / 2 is 15 too. Duplicates can match by chance: 3,
  // 3, 6 sum to 12 and the formula also gives 12, hence the need for distinct ranks.
  return static_cast<std::int32_t>(sum) == static_cast<std::int32_t>(n * (n + 2 * std::int64_t{smallest} - 1) / 2);
}

// Ranks absent between the lowest and the highest of sorted distinct ranks.
std::int64_t MissingBetween(std::int64_t lowest, std::int64_t highest, std::size_t count) {
  // The cards strictly between the two ends are not missing. For 3, 5, 8 that is one card, so 8 -
  // 3 - 1 - 1 = 3 ranks are absent: 4, 6 and 7.
  const std::int64_t inner = count > 2 ? static_cast<std::int64_t>(count) - 2 : 0;
  return highest - lowest - 1 - inner;
}

}  // namespace

bool GroupValidatorPlain::AreAllCardsOfSameSuit(Values cardSuits) const {
  if (cardSuits.empty()) return false;
  return cardSuits.size() == 1 || AllEqualFirst(cardSuits);
}

bool GroupValidatorPlain::AreAllCardsRanksSame(Values cardRanks) const {
  return !cardRanks.empty() && AllEqualFirst(cardRanks);
}

bool GroupValidatorPlain::AreAllCardsSuitsDifferent(Values cardRanks) const {
  return !cardRanks.empty() && AllDistinct(cardRanks);
}

bool GroupValidatorPlain::AreAllCardsRanksDifferent(Values cardRanks) const { return AllDistinct(cardRanks); }

std::int32_t GroupValidatorPlain::GetArithmeticProgressionSum(Values cardRanks, std::int32_t initialTerm) const {
  if (cardRanks.empty()) return 0;
  // The product is formed in 64 bits and narrowed only at the end.
  const std::int64_t n = static_cast<std::int64_t>(cardRanks.size());
  return static_cast<std::int32_t>(n * (n + 2 * std::int64_t{initialTerm} - 1) / 2);
}

std::int32_t GroupValidatorPlain::GetCardRanksSum(Values cardRanks) const {
  std::int64_t sum = 0;
  for (std::int32_t r : cardRanks) sum += r;
  return static_cast<std::int32_t>(sum);
}

bool GroupValidatorPlain::AreCardRankstMakingASequenceUsingAP(Values cardRanks) const {
  return !cardRanks.empty() && SumTest(cardRanks, false);
}

std::vector<std::int32_t> GroupValidatorPlain::GetAllValuesExceptFirstAndLastOne(Values sortedRegularCards) const {
  // For a shorter list the begin iterator would pass the end one; two elements give an empty
  // range.
  if (sortedRegularCards.size() < 2) return {};
  return {sortedRegularCards.begin() + 1, sortedRegularCards.end() - 1};
}

bool GroupValidatorPlain::DoCardsMakeASequence(Values cardRanks) const {
  if (AreCardRankstMakingASequenceUsingAP(cardRanks)) return true;
  // Ace, Two, Three (12, 0, 1) fails with the Ace high, as 13 is not 3, but passes as 0, 1, 2.
  // King, Ace, Two fails both ways: 23 against 3, then 13 against 3.
  return !cardRanks.empty() && HasAce(cardRanks) && SumTest(cardRanks, true);
}

bool GroupValidatorPlain::IsAPureSequence(Values cardRanks, Values cardSuits) const {
  if (cardRanks.empty()) return false;
  // The distinctness check must stay left of the run test, which relies on it.
  return AreAllCardsOfSameSuit(cardSuits) && AreAllCardsRanksDifferent(cardRanks) && DoCardsMakeASequence(cardRanks);
}

bool GroupValidatorPlain::IsAnImpureSequence(Values regularCardRanks, Values regularCardSuits,
                                             std::int32_t numOfJokerCards) const {
  if (numOfJokerCards <= 0) return false;
  if (regularCardRanks.size() >= 2 && IsAPureSequence(regularCardRanks, regularCardSuits)) return true;
  // An empty regular list stops here, because the suit test is false for no cards.
  if (!AreAllCardsOfSameSuit(regularCardSuits)) return false;
  if (!AreAllCardsRanksDifferent(regularCardRanks)) return false;
  if (numOfJokerCards >= 2 && regularCardRanks.size() < 2) return true;
  return AreWildCardsActingAsInBetweenMissingCards(regularCardRanks, numOfJokerCards);
}

bool GroupValidatorPlain::AreWildCardsActingAsInBetweenMissingCards(Values regularCardRanks,
                                                                    std::int32_t numOfJokerCards) const {
  // With fewer than two regular cards nothing lies between them to be filled.
  if (regularCardRanks.size() < 2) return true;
  Buffer sorted(regularCardRanks.begin(), regularCardRanks.end());
  std::sort(sorted.begin(), sorted.end());
  // Ranks 3, 5, 6 leave 6 - 3 - 1 - 1 = 1 gap, which one joker fills.
  if (MissingBetween(sorted.front(), sorted.back(), sorted.size()) <= numOfJokerCards) return true;
  if (!HasAce(regularCardRanks)) return false;
  // Moving the Ace below the Two breaks the sorted order, so both ends are searched again. Ranks
  // 0, 2, 12 have 10 gaps with the Ace high; as 1, 3, 0 they have 3 - 0 - 1 - 1 = 1.
  std::int32_t lowest = AceLow(sorted.front());
  std::int32_t highest = lowest;
  for (std::int32_t r : sorted) {
    lowest = std::min(lowest, AceLow(r));
    highest = std::max(highest, AceLow(r));
  }
  return MissingBetween(lowest, highest, sorted.size()) <= numOfJokerCards;
}

bool GroupValidatorPlain::IsASet(Values allCardRanks, Values allCardSuit, Values jokerCards, Values regularCardRanks,
                                 Values regularCardSuits) const {
  if (AreAllCardsRanksSame(allCardRanks) && AreAllCardsSuitsDifferent(allCardSuit)) return true;
  return IsASetWithWildCards(jokerCards, regularCardRanks, regularCardSuits);
}

bool GroupValidatorPlain::IsASetWithWildCards(Values jokerCards, Values regularCardRanks,
                                              Values regularCardSuits) const {
  return !jokerCards.empty() && AreAllCardsRanksSame(regularCardRanks) && AreAllCardsSuitsDifferent(regularCardSuits);
}

bool GroupValidatorPlain::IsARegularSet(Values cardRanks, Values cardShape) const {
  return AreAllCardsRanksSame(cardRanks) && AreAllCardsSuitsDifferent(cardShape);
}

Group GroupValidatorPlain::GetGroupType(std::span<const GroupCard> cards) const {
  if (cards.size() < 2) return Group::Invalid;
  // all_of is true for an empty range, so the size check above has to come first. The three-card
  // minimum comes after, so that two jokers still count.
  if (std::all_of(cards.begin(), cards.end(), [](const GroupCard& c) { return c.isJoker; })) return Group::AllJokers;
  if (cards.size() < 3) return Group::Invalid;

  Buffer allRanks, allSuits, jokerRanks, regularRanks, regularSuits;
  for (const GroupCard& c : cards) {
    allRanks.push_back(c.rank);
    allSuits.push_back(c.suit);
    // Jokers are also in the full lists with their own rank and suit, so a wild card can stand for
    // itself: 3, 4, 5 of one suit is a pure run even when 4 is the wild rank. The impure test
    // would accept that group too, so the pure test must run first.
    if (c.isJoker) {
      jokerRanks.push_back(c.rank);
    } else {
      regularRanks.push_back(c.rank);
      regularSuits.push_back(c.suit);
    }
  }
  if (IsAPureSequence(allRanks, allSuits)) return Group::PureSequence;
  if (IsAnImpureSequence(regularRanks, regularSuits, static_cast<std::int32_t>(jokerRanks.size())))
    return Group::ImpureSequence;
  if (IsASet(allRanks, allSuits, jokerRanks, regularRanks, regularSuits)) return Group::Set;
  return Group::Invalid;
}

}  // namespace PelorinGames::Rummy
