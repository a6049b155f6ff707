#pragma once
// The rules that tell what kind of meld a group of cards makes: pure sequence, impure sequence,
// set, all jokers or invalid. They work on plain lists of ranks (CardSequence values: Two 0 ..
// King 11, Ace 12, Joker 13) and suits (CardShape values); the group views turn their cards into
// such lists. The rules are the client's hint while the player arranges the hand (the server
// decides a declaration), so they are deliberately loose: a set has no upper size, and jokers beyond
// the gaps of a run are always accepted.
#include <cstdint>
#include <span>
#include <vector>

#include "game/cards/Group.h"

namespace PelorinGames::Rummy {

// One card as the rules see it: its rank, its suit, and whether it counts as a joker (a printed
// joker, or a card of the wild-joker rank).
struct GroupCard {
  std::int32_t rank = 0;
  std::int32_t suit = 0;
  bool isJoker = false;
};

class GroupValidatorPlain {
public:
  using Values = std::span<const std::int32_t>;

  static constexpr std::int32_t ACE = 12;

  // Empty: false. One element: true. Otherwise every element equals the first.
  bool AreAllCardsOfSameSuit(Values cardSuits) const;
  // Empty: false. Otherwise every element equals the first.
  bool AreAllCardsRanksSame(Values cardRanks) const;
  // Empty: false. Otherwise no value occurs twice.
  bool AreAllCardsSuitsDifferent(Values cardRanks) const;
  // Empty: true. Otherwise no value occurs twice.
  bool AreAllCardsRanksDifferent(Values cardRanks) const;
  // n * (n + 2 * initialTerm - 1) / 2 in 32-bit integers, n the count; 0 for an empty list.
  std::int32_t GetArithmeticProgressionSum(Values cardRanks, std::int32_t initialTerm) const;
  // The sum of the elements in 32-bit integers; 0 for an empty list.
  std::int32_t GetCardRanksSum(Values cardRanks) const;
  // For ranks known to be distinct: they are consecutive exactly when their sum is the sum of the
  // progression that starts at the smallest. Empty: false.
  bool AreCardRankstMakingASequenceUsingAP(Values cardRanks) const;
  // A copy without its first and last element (an empty list for fewer than two elements).
  std::vector<std::int32_t> GetAllValuesExceptFirstAndLastOne(Values sortedRegularCards) const;
  // The run test: consecutive with the Ace high, or, when an Ace is among them, with the Ace low.
  // No wrap-around (King-Ace-Two is no run). Empty: false.
  bool DoCardsMakeASequence(Values cardRanks) const;
  // One suit, distinct ranks, and a run. Empty: false.
  bool IsAPureSequence(Values cardRanks, Values cardSuits) const;
  // Regular cards of one suit with distinct ranks whose gaps the jokers can fill.
  bool IsAnImpureSequence(Values regularCardRanks, Values regularCardSuits, std::int32_t numOfJokerCards) const;
  // Whether the jokers can stand for every rank missing between the lowest and the highest regular
  // card, with the Ace high or, failing that, low.
  bool AreWildCardsActingAsInBetweenMissingCards(Values regularCardRanks, std::int32_t numOfJokerCards) const;
  // All cards of one rank in distinct suits, or jokers standing in beside regular cards of one rank
  // in distinct suits.
  bool IsASet(Values allCardRanks, Values allCardSuit, Values jokerCards, Values regularCardRanks,
              Values regularCardSuits) const;
  // At least one joker, and the regular cards of one rank in distinct suits.
  bool IsASetWithWildCards(Values jokerCards, Values regularCardRanks, Values regularCardSuits) const;
  // One rank in distinct suits.
  bool IsARegularSet(Values cardRanks, Values cardShape) const;

  // The kind of meld the cards make; the first rule that holds decides: fewer than two cards are
  // Invalid, all jokers AllJokers, fewer than three Invalid, then PureSequence (every card at its
  // own rank and suit), ImpureSequence, Set, Invalid. Allocates nothing for groups of up to 32 cards.
  Group GetGroupType(std::span<const GroupCard> cards) const;
};

}  // namespace PelorinGames::Rummy
