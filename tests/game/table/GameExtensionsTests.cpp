// The shared game rules: suit and rank texts, pile rule, the order of final hands on result
// screens, and the delayed call on the manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/table/GameExtensions.h"
#include "support/EngineFixture.h"

namespace PelorinGames::Rummy {
namespace {

using GE = GameExtensions;

// Jocker and None are not suits, yet they have rows of their own: both fall back to the Spades
// icon, letter and symbol and to Black, so a card without a suit still gives printable text.
TEST(GameExtensionsTest, SuitAndRankTexts) {
  struct SuitCase {
    CardShape shape;
    CardColor color;
    const char *icon, *letter, *symbol;
  };
  const SuitCase suits[] = {
      {CardShape::Diamonds, CardColor::Red, "DI", "D", "\u2666"}, {CardShape::Clubs, CardColor::Black, "CL", "C", "\u2663"},
      {CardShape::Hearts, CardColor::Red, "HE", "H", "\u2665"},   {CardShape::Spades, CardColor::Black, "SP", "S", "\u2660"},
      {CardShape::Jocker, CardColor::Black, "SP", "S", "\u2660"}, {CardShape::None, CardColor::Black, "SP", "S", "\u2660"},
  };
  for (const SuitCase& c : suits) {
    EXPECT_EQ(GE::GetShapeColor(c.shape), c.color);
    EXPECT_EQ(GE::GetSpriteNameByShape(c.shape), c.icon);
    EXPECT_EQ(GE::GetCardSuitSymbol(c.shape), c.letter);
    EXPECT_EQ(GE::GetCardSuitSymbolUniCode(c.shape), c.symbol);
  }
  // The two values outside Two to Ace give text as well: Joker its whole word, None the string
  // "-1".
  const std::pair<CardSequence, const char*> ranks[] = {
      {CardSequence::Two, "2"},   {CardSequence::Ten, "10"}, {CardSequence::Jack, "J"},     {CardSequence::Queen, "Q"},
      {CardSequence::King, "K"},  {CardSequence::Ace, "A"},  {CardSequence::Joker, "Joker"}, {CardSequence::None, "-1"},
  };
  for (const auto& [rank, letter] : ranks) EXPECT_EQ(GE::GetCardLetter(rank), letter);

  // One accepted pair and two near misses: the red nine goes with the black ten, a red ten fails
  // on color alone, and a black jack fails on rank alone, being two steps away.
  EXPECT_TRUE(GE::CanDropOnPile(CardShape::Hearts, CardSequence::Nine, CardShape::Spades, CardSequence::Ten));
  EXPECT_FALSE(GE::CanDropOnPile(CardShape::Hearts, CardSequence::Nine, CardShape::Diamonds, CardSequence::Ten));
  EXPECT_FALSE(GE::CanDropOnPile(CardShape::Hearts, CardSequence::Nine, CardShape::Spades, CardSequence::Jack));
}

SM_PLAYER_FINAL_HAND Hand(int64_t user, bool declared, bool dropped = false) {
  SM_PLAYER_FINAL_HAND hand;
  hand.userId = user;
  hand.hasDeclared = declared;
  hand.isDropped = dropped;
  return hand;
}

// Reduces the hands to their user ids, so that one vector comparison checks the order and that
// nobody is lost or listed twice.
std::vector<int64_t> Users(const std::vector<SM_PLAYER_FINAL_HAND>& hands) {
  std::vector<int64_t> out;
  for (const auto& h : hands) out.push_back(h.userId);
  return out;
}

TEST(GameExtensionsTest, FinalHandsAreListedLocalWinnerThenOthers) {
  // A local and declared, B winner and declared, C not declared, D declared (and dropped), E not declared.
  const int64_t A = 1, B = 2, C = 3, D = 4, E = 5;
  std::vector<SM_PLAYER_FINAL_HAND> hands = {Hand(C, false), Hand(A, true), Hand(D, true, true), Hand(B, true),
                                             Hand(E, false)};
  // The local player and the winner come first wherever they stand; the others keep their order.
  EXPECT_EQ(Users(GE::GetPlayersInDesiredSequence(hands, A, B)), (std::vector<int64_t>{A, B, D, E, C}));
  hands = {Hand(A, true), Hand(B, true), Hand(C, false), Hand(D, true, true), Hand(E, false)};
  EXPECT_EQ(Users(GE::GetPlayersInDesiredSequence(hands, A, B)), (std::vector<int64_t>{A, B, D, E, C}));
  // D's dropped flag is the one change here, and it moves C: behind D and E while D is dropped, in
  // front of them once the flag is cleared.
  hands[3].isDropped = false;
  EXPECT_EQ(Users(GE::GetPlayersInDesiredSequence(hands, A, B)), (std::vector<int64_t>{A, B, C, D, E}));
  // The local player as winner appears once.
  EXPECT_EQ(Users(GE::GetPlayersInDesiredSequence(hands, B, B)), (std::vector<int64_t>{B, A, C, D, E}));
  // A local player without a hand: the winner first.
  EXPECT_EQ(Users(GE::GetPlayersInDesiredSequence(hands, 99, C)), (std::vector<int64_t>{C, A, B, D, E}));

  // An empty list counts as a win. In the third call C has declared and not dropped, and that
  // alone turns the answer to false.
  EXPECT_TRUE(GE::HasPlayerWonAutomatically({}, A));
  EXPECT_TRUE(GE::HasPlayerWonAutomatically({Hand(A, true), Hand(B, false, true), Hand(C, false, true)}, A));
  EXPECT_FALSE(GE::HasPlayerWonAutomatically({Hand(A, true), Hand(B, false, true), Hand(C, true)}, A));

  QelPacket packet;
  // 9000000001 is above the unsigned 32-bit limit of 4294967295, so the id needs 64 bits. The
  // refused id differs by one.
  packet.tableID = 9000000001;
  EXPECT_TRUE(GE::IsThisPacketForThisTable(packet, 9000000001));
  EXPECT_FALSE(GE::IsThisPacketForThisTable(packet, 9000000002));
}

class GameExtensionsInvokeTest : public testsupport::EngineFixture {};

TEST_F(GameExtensionsInvokeTest, InvokeCallsOnceAfterTheDelayUnlessItsObjectIsDeactivated) {
  auto* owner = engine::GameObject::Create("Owner")->AddComponent<engine::Component>();
  int calls = 0;
  // The clock stands at 0.9 and then 1.1 seconds after this call, so the two checks enclose the
  // delay of 1.0.
  GE::Invoke(owner, 1.0f, [&] { ++calls; });
  RunFor(0.9);
  EXPECT_EQ(calls, 0);
  RunFor(0.2);
  EXPECT_EQ(calls, 1);
  // Two more delays' worth of time shows that the call does not repeat.
  RunFor(2.0);
  EXPECT_EQ(calls, 1);

  GE::Invoke(owner, 1.0f, [&] { ++calls; });
  // The object goes inactive while the second call is pending, so the count stays at 1 although
  // the delay runs out.
  owner->gameObject()->SetActive(false);
  RunFor(2.0);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace PelorinGames::Rummy
