// Card ids and the reading of atlas sprite names.
#include <gtest/gtest.h>

#include <string>

#include "game/cards/CmdLoadCards.h"
#include "support/LogCapture.h"

namespace PelorinGames::Rummy {
namespace {

using S = CardShape;
using R = CardSequence;

TEST(CardIds, FollowTheDeckSuitAndRankRule) {
  struct Case {
    S shape;
    R rank;
    int deck;
    int id;
  };
  // The id is deck * 53 + rank * 4 + suit, with Two as rank 0 and the suits in the order Diamonds,
  // Clubs, Hearts, Spades. The King of Hearts in deck 1 is 53 + 11 * 4 + 2 = 99. The joker takes
  // the last place of its deck, 52 or 105.
  const Case cases[] = {
      {S::Diamonds, R::Two, 0, 0},   {S::Clubs, R::Two, 0, 1},    {S::Spades, R::Two, 0, 3},
      {S::Diamonds, R::Three, 0, 4}, {S::Spades, R::Ace, 0, 51},  {S::Jocker, R::Joker, 0, 52},
      {S::Diamonds, R::Two, 1, 53},  {S::Hearts, R::King, 1, 99}, {S::Hearts, R::Ace, 1, 103},
      {S::Spades, R::Ace, 1, 104},   {S::Jocker, R::Joker, 1, 105},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CmdLoadCards::GetCardId(c.shape, c.rank, c.deck), c.id) << int(c.shape) << "/" << int(c.rank) << "/" << c.deck;
}

TEST(CardIds, SpriteNamesGiveSuitAndRankAndUnknownOnesAreLogged) {
  struct Case {
    const char* sprite;
    S shape;
    R rank;
    const char* logged;  // "" when nothing is logged
  };
  // The first letter gives the suit and the rest the rank, both case-sensitive. They are read
  // independently, so "X5" still yields a Five. "JO" and "JOC" give the same pair, so this result
  // alone cannot tell the two joker faces apart.
  const Case cases[] = {
      {"S10", S::Spades, R::Ten, ""},
      {"C2", S::Clubs, R::Two, ""},
      {"DJ", S::Diamonds, R::Jack, ""},
      {"HQ", S::Hearts, R::Queen, ""},
      {"SK", S::Spades, R::King, ""},
      {"HA", S::Hearts, R::Ace, ""},
      {"JO", S::Jocker, R::Joker, ""},
      {"JOC", S::Jocker, R::Joker, ""},
      {"S1", S::Spades, R::None, "Failed to get CardSequence for 1."},
      {"S11", S::Spades, R::None, "Failed to get CardSequence for 11."},
      {"Sa", S::Spades, R::None, "Failed to get CardSequence for a."},
      {"H", S::Hearts, R::None, "Failed to get CardSequence for ."},
      {"X5", S::None, R::Five, "Failed to get CardShape for X."},
      {"s5", S::None, R::Five, "Failed to get CardShape for s."},
      {"", S::None, R::None, "Failed to get CardShape for ."},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps a message logged by one name from counting for the next.
    testsupport::LogCapture logs;
    const auto [shape, rank] = CmdLoadCards::GetCardInfo(c.sprite);
    EXPECT_EQ(shape, c.shape) << c.sprite;
    EXPECT_EQ(rank, c.rank) << c.sprite;
    if (*c.logged)
      EXPECT_TRUE(logs.Contains(c.logged, engine::LogKind::Exception)) << c.sprite;
    else
      EXPECT_FALSE(logs.Contains("Failed")) << c.sprite;
  }
}

TEST(CardIds, IconsAreNoCardsAndCloneMarksAreIgnored) {
  for (const char* icon : {"CL", "DI", "HE", "SP", "JI"}) EXPECT_FALSE(CmdLoadCards::CheckIfSpritIsCard(icon)) << icon;
  // True means only that the name is not exactly one of the five icons. "J" and "CLX" pass here
  // although they name no real card.
  for (const char* card : {"C2", "JO", "JOC", "cl", "CL ", "CLX", "J"}) EXPECT_TRUE(CmdLoadCards::CheckIfSpritIsCard(card)) << card;
  EXPECT_EQ(CmdLoadCards::CardName("HA(Clone)"), "HA");
  // Repeated marks are all removed, not just the last one. As icons are matched by their whole
  // name, the marks have to go before that check.
  EXPECT_EQ(CmdLoadCards::CardName("JOC(Clone)(Clone)"), "JOC");
  EXPECT_EQ(CmdLoadCards::CardName("CL(Clone)"), "CL");
}

}  // namespace
}  // namespace PelorinGames::Rummy
