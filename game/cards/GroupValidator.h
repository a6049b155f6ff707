#pragma once
// The classifier behind the label of each group of the local hand: it turns the group's card views
// into the plain lists of ranks and suits that GroupValidatorPlain works on, and forwards. Base of
// the hand's group views, which fill mUiCards, ask for the type and the points and show them.
// A card counts as a joker when its view carries the joker mark of the deal (mIsJocker).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ioc/ComponentBases.h"
#include "game/cards/Group.h"
#include "game/cards/GroupValidatorPlain.h"

namespace PelorinGames::Rummy {

class UiCard;

class GroupValidator : public VantrelGames::BaseBehaviour {
public:
  static constexpr int32_t MIN_GROUP_SCORE = 0;
  static constexpr int32_t MAX_GROUP_SCORE = 80;
  using Cards = std::vector<engine::Handle<UiCard>>;
  using Values = GroupValidatorPlain::Values;

  // The group's cards in group order; the derived view fills it. Cards destroyed meanwhile are
  // left out of every test.
  Cards mUiCards;
  // The last type found; written by the derived view after it validates.
  Group _GroupType = Group::Invalid;
  std::unique_ptr<GroupValidatorPlain> mGroupValidatorPlain;

  void OnCreate() override;

  // Classifies mUiCards.
  Group GetGroupType() const;
  // The sum of the cards' points, not clamped.
  int32_t GetGroupScore() const;
  // The points shown for the group, stored clamped to 0 .. 80.
  int32_t pScore() const { return mScore; }
  void pScore(int32_t value);

  // Every card carries the joker mark (true for no cards).
  bool AreAllCardsJoker(const Cards& cards) const;
  // All the cards, jokers at their own rank and suit, make a pure sequence.
  bool IsAPureSequence(const Cards& cards) const;
  bool AreAllCardsSequencesSame(const Cards& cards) const;
  bool AreAllCardsSuitsDifferent(const Cards& cards) const;

  // The plain operations, with the same arguments.
  bool IsAnImpureSequence(Values regularCardRanks, Values regularCardSuits, int32_t numOfJokerCards) const;
  bool IsASet(Values allCardRanks, Values allCardSuit, Values jokerCards, Values regularCardRanks,
              Values regularCardSuits) const;
  bool IsASetWithWildCards(Values jokerCards, Values regularCardRanks, Values regularCardSuits) const;
  bool IsARegularSet(Values cardRanks, Values cardShape) const;
  bool AreAllCardsOfSameSuit(Values cardSuits) const;
  bool DoCardsMakeASequence(Values cardRanks) const;
  bool AreCardRankstMakingASequenceUsingAP(Values cardRanks) const;
  bool AreAllCardsSequencesDifferent(Values cardRanks) const;

private:
  const GroupValidatorPlain& Plain() const;
  static std::vector<int32_t> Ranks(const Cards& cards);
  static std::vector<int32_t> Suits(const Cards& cards);

  int32_t mScore = 0;
};

}  // namespace PelorinGames::Rummy
