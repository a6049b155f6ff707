// The group component on card views: kinds from the views' ranks, suits and joker marks, points,
// and the clamped score the group label shows.
#include <gtest/gtest.h>

#include "CardViewFixture.h"
#include "game/cards/GroupValidator.h"

namespace PelorinGames::Rummy {
namespace {

// Runs the group component on real card views instead of bare card values. The fixture's Cards()
// turns a string of codes into views, Group() puts them into the one component a test uses, and
// the test then asks that component for its kind, its points or its single list tests. Because the
// component is kept, a second Group() call also changes what an earlier pointer sees.
class GroupValidatorTest : public cardtest::CardViewFixture {
protected:
  GroupValidator* Group(const std::string& codes) {
    if (!mGroup) mGroup = engine::GameObject::Create("Group")->AddComponent<GroupValidator>();
    // The component is reused within a test, so the old cards must go first or the groups would
    // add up.
    mGroup->mUiCards.clear();
    for (UiCard* card : Cards(codes)) mGroup->mUiCards.emplace_back(card);
    return mGroup;
  }
  GroupValidator* mGroup = nullptr;
};

TEST_F(GroupValidatorTest, KindsAndPointsFollowTheCardViews) {
  struct Case {
    const char* cards;
    Rummy::Group kind;
    int points;
  };
  // Jokers add nothing here, printed or starred: 4S 5H* 6S gives 4 + 6 = 10. An ace counts 10 at
  // either end, so AS 2S 3S gives 15, but it cannot link a king to a two. In 3D 9D JK JK five
  // ranks are open, too many for two jokers.
  const Case cases[] = {
      {"", Rummy::Group::Invalid, 0},
      {"7H", Rummy::Group::Invalid, 7},
      {"JK JK", Rummy::Group::AllJokers, 0},
      {"JK 5S* JK", Rummy::Group::AllJokers, 0},
      {"QS KS AS", Rummy::Group::PureSequence, 30},
      {"AS 2S 3S", Rummy::Group::PureSequence, 15},
      {"KS AS 2S", Rummy::Group::Invalid, 22},
      {"4S 5S 6S", Rummy::Group::PureSequence, 15},
      {"4S 5H* 6S", Rummy::Group::ImpureSequence, 10},
      {"AH 2H 4H JK", Rummy::Group::ImpureSequence, 16},
      {"3D 9D JK JK", Rummy::Group::Invalid, 12},
      {"7H 7S JK", Rummy::Group::Set, 14},
      {"7H 7H 7S", Rummy::Group::Invalid, 21},
      {"5C 5D 5H 5S JK JK", Rummy::Group::Set, 20},
      {"9C 9D 9H 7S*", Rummy::Group::Set, 27},
  };
  for (const Case& c : cases) {
    GroupValidator* group = Group(c.cards);
    EXPECT_EQ(group->GetGroupType(), c.kind) << c.cards;
    EXPECT_EQ(group->GetGroupScore(), c.points) << c.cards;
  }
}

TEST_F(GroupValidatorTest, TheShownScoreIsClampedAndTheSumIsNot) {
  GroupValidator* group = Group("KS KH KD KC QS QH QD QC JS");
  EXPECT_EQ(group->GetGroupScore(), 90);
  group->pScore(group->GetGroupScore());
  EXPECT_EQ(group->pScore(), 80);
  group->pScore(-5);
  EXPECT_EQ(group->pScore(), 0);
  group->pScore(37);
  EXPECT_EQ(group->pScore(), 37);
}

TEST_F(GroupValidatorTest, ListTestsSeeJokersAtTheirOwnRankAndSuit) {
  GroupValidator* group = Group("4S 5S* 6S");
  EXPECT_TRUE(group->IsAPureSequence(group->mUiCards)) << "a wild card in its natural place";
  EXPECT_FALSE(group->AreAllCardsJoker(group->mUiCards));
  // True for an empty list, although the empty group in the table above is Invalid and not
  // AllJokers.
  EXPECT_TRUE(group->AreAllCardsJoker({}));
  Group("7H 7S 7D");
  EXPECT_TRUE(group->AreAllCardsSequencesSame(group->mUiCards));
  EXPECT_TRUE(group->AreAllCardsSuitsDifferent(group->mUiCards));
  Group("7H 7H");
  EXPECT_FALSE(group->AreAllCardsSuitsDifferent(group->mUiCards));
}

TEST_F(GroupValidatorTest, ADestroyedCardIsLeftOutOfTheGroup) {
  GroupValidator* group = Group("QS KS AS 2H");
  // Only the view is destroyed; its entry stays in mUiCards. If the 2H still counted, the sum
  // would be 32.
  E().DestroyImmediate(group->mUiCards.back()->gameObject());
  EXPECT_EQ(group->GetGroupType(), Rummy::Group::PureSequence);
  EXPECT_EQ(group->GetGroupScore(), 30);
}

}  // namespace
}  // namespace PelorinGames::Rummy
