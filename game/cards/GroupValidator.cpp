/*
 * Translates card views into plain numbers and passes them to GroupValidatorPlain, which holds the
 * meld rules; the joker test and the sum of points are worked out here. GetGroupType and
 * GetGroupScore read mUiCards, while the tests with a Cards argument look at that list instead.
 * The tests with Values parameters forward them unchanged. Classifying stores nothing: the caller
 * writes _GroupType and sets pScore itself.
 */
#include "game/cards/GroupValidator.h"

#include <algorithm>

#include "game/cards/UiCard.h"

namespace PelorinGames::Rummy {

void GroupValidator::OnCreate() {
  BaseBehaviour::OnCreate();
  mGroupValidatorPlain = std::make_unique<GroupValidatorPlain>();
}

const GroupValidatorPlain& GroupValidator::Plain() const {
  // One shared instance, built on first use, serves every validator that has no rules object yet.
  static const GroupValidatorPlain kRules;  // before the creation step, the rules are the same
  return mGroupValidatorPlain ? *mGroupValidatorPlain : kRules;
}

Group GroupValidator::GetGroupType() const {
  std::vector<GroupCard> cards;
  cards.reserve(mUiCards.size());
  // Rank and suit go in as enum values with the joker mark beside them: a King of Hearts that is
  // no joker becomes {11, 2, false}.
  for (const auto& card : mUiCards)
    if (card) cards.push_back({int32_t(card->Sequence), int32_t(card->Shape), card->mIsJocker});
  return Plain().GetGroupType(cards);
}

int32_t GroupValidator::GetGroupScore() const {
  int32_t sum = 0;
  for (const auto& card : mUiCards)
    if (card) sum += card->_Score;
  return sum;
}

// A group worth 95 points is stored as 80.
void GroupValidator::pScore(int32_t value) { mScore = std::clamp(value, MIN_GROUP_SCORE, MAX_GROUP_SCORE); }

std::vector<int32_t> GroupValidator::Ranks(const Cards& cards) {
  std::vector<int32_t> out;
  // Jokers stay in with their own rank. Ranks and Suits skip the same gone cards, so entry i of
  // both lists describes one card, and IsAPureSequence can pass them as a pair.
  for (const auto& card : cards)
    if (card) out.push_back(int32_t(card->Sequence));
  return out;
}

std::vector<int32_t> GroupValidator::Suits(const Cards& cards) {
  std::vector<int32_t> out;
  for (const auto& card : cards)
    if (card) out.push_back(int32_t(card->Shape));
  return out;
}

bool GroupValidator::AreAllCardsJoker(const Cards& cards) const {
  // A gone card passes the test, so it cannot spoil an otherwise all-joker group.
  return std::all_of(cards.begin(), cards.end(), [](const auto& card) { return !card || card->mIsJocker; });
}

bool GroupValidator::IsAPureSequence(const Cards& cards) const { return Plain().IsAPureSequence(Ranks(cards), Suits(cards)); }

// "Sequences" means ranks here: the cards' Sequence values are compared, not runs of cards.
bool GroupValidator::AreAllCardsSequencesSame(const Cards& cards) const { return Plain().AreAllCardsRanksSame(Ranks(cards)); }

bool GroupValidator::AreAllCardsSuitsDifferent(const Cards& cards) const {
  return Plain().AreAllCardsSuitsDifferent(Suits(cards));
}

// The caller has to separate jokers from regular cards beforehand; no method here splits a list.
bool GroupValidator::IsAnImpureSequence(Values regularCardRanks, Values regularCardSuits, int32_t numOfJokerCards) const {
  return Plain().IsAnImpureSequence(regularCardRanks, regularCardSuits, numOfJokerCards);
}

bool GroupValidator::IsASet(Values allCardRanks, Values allCardSuit, Values jokerCards, Values regularCardRanks,
                            Values regularCardSuits) const {
  return Plain().IsASet(allCardRanks, allCardSuit, jokerCards, regularCardRanks, regularCardSuits);
}

bool GroupValidator::IsASetWithWildCards(Values jokerCards, Values regularCardRanks, Values regularCardSuits) const {
  return Plain().IsASetWithWildCards(jokerCards, regularCardRanks, regularCardSuits);
}

bool GroupValidator::IsARegularSet(Values cardRanks, Values cardShape) const { return Plain().IsARegularSet(cardRanks, cardShape); }

bool GroupValidator::AreAllCardsOfSameSuit(Values cardSuits) const { return Plain().AreAllCardsOfSameSuit(cardSuits); }

bool GroupValidator::DoCardsMakeASequence(Values cardRanks) const { return Plain().DoCardsMakeASequence(cardRanks); }

bool GroupValidator::AreCardRankstMakingASequenceUsingAP(Values cardRanks) const {
  return Plain().AreCardRankstMakingASequenceUsingAP(cardRanks);
}

// Again a test on ranks alone; suits play no part.
bool GroupValidator::AreAllCardsSequencesDifferent(Values cardRanks) const {
  return Plain().AreAllCardsRanksDifferent(cardRanks);
}

}  // namespace PelorinGames::Rummy
