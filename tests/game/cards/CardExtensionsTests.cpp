// The card functions of GameExtensions on card views: splitting by suit, ordering by rank through
// sibling indices, parenting, and finding cards.
#include <gtest/gtest.h>

#include "CardViewFixture.h"
#include "game/table/GameExtensions.h"

namespace PelorinGames::Rummy {
namespace {

class CardExtensionsTest : public cardtest::CardViewFixture {
protected:
  // The cards as children of one parent, in list order.
  std::vector<UiCard*> Hand(const std::string& codes) {
    // All cards share this parent, and they are attached in list order, so at the start a card's
    // sibling index equals its place in the list.
    engine::GameObject* hand = engine::GameObject::Create("Hand");
    hand->AddComponent<engine::RectTransform>();
    std::vector<UiCard*> cards = Cards(codes);
    for (UiCard* card : cards) card->gameObject()->SetParent(hand);
    return cards;
  }
  // The fixture names each node after its code, without the trailing "*", so the names can be
  // compared with the codes a test was written with.
  static std::vector<std::string> Names(const std::vector<UiCard*>& cards) {
    std::vector<std::string> out;
    for (const UiCard* card : cards) out.push_back(card->gameObject()->GetName());
    return out;
  }
};

// A printed joker has no suit of its own, yet these functions still answer for it: it comes out
// black with the spade's icon, letter and symbol, and only its rank text says "Joker".
TEST_F(CardExtensionsTest, CardViewsGiveTheirSuitsColourSymbolsAndLetter) {
  struct Case {
    const char* card;
    CardColor colour;
    const char* icon;
    const char* letter;
    const char* symbol;
    const char* rank;
  };
  const Case cases[] = {
      {"AH", CardColor::Red, "HE", "H", "\u2665", "A"},    {"10D", CardColor::Red, "DI", "D", "\u2666", "10"},
      {"QC", CardColor::Black, "CL", "C", "\u2663", "Q"},  {"KS", CardColor::Black, "SP", "S", "\u2660", "K"},
      {"JK", CardColor::Black, "SP", "S", "\u2660", "Joker"},
  };
  for (const Case& c : cases) {
    const UiCard& card = *Card(c.card);
    EXPECT_EQ(GameExtensions::GetShapeColor(card), c.colour) << c.card;
    EXPECT_EQ(GameExtensions::GetSpriteNameByShape(card), c.icon) << c.card;
    EXPECT_EQ(GameExtensions::GetCardSuitSymbol(card), c.letter) << c.card;
    EXPECT_EQ(GameExtensions::GetCardSuitSymbolUniCode(card), c.symbol) << c.card;
    EXPECT_EQ(GameExtensions::GetCardLetter(card), c.rank) << c.card;
  }
  // The first card may go on the second when it is one rank lower and of the other colour: a red
  // Nine on a black Ten.
  EXPECT_TRUE(GameExtensions::CanDropOnPile(*Card("9H"), *Card("10S")));
  EXPECT_FALSE(GameExtensions::CanDropOnPile(*Card("9H"), *Card("10D"))) << "same colour";
  EXPECT_FALSE(GameExtensions::CanDropOnPile(*Card("9H"), *Card("JS"))) << "not the next rank";
}

TEST_F(CardExtensionsTest, SplitCardsGivesTheFourSuitsInTheirOrderAndLeavesJokersOut) {
  struct Case {
    const char* hand;
    std::vector<std::vector<std::string>> bySuit;  // Clubs, Diamonds, Spades, Hearts
  };
  // The empty hand shows that all four suits are present even without cards. In the last row the
  // Seven of Hearts stays ahead of the Nine, as in the hand, and the joker appears in no list.
  const Case cases[] = {
      {"", {{}, {}, {}, {}}},
      {"7H JK", {{}, {}, {}, {"7H"}}},
      {"7H 2C KS 3C AD JK 9H", {{"2C", "3C"}, {"AD"}, {"KS"}, {"7H", "9H"}}},
  };
  for (const Case& c : cases) {
    const CardsBySuit split = GameExtensions::SplitCards(Cards(c.hand));
    std::vector<CardShape> keys;
    std::vector<std::vector<std::string>> lists;
    // The order of iteration is part of what is tested. It differs from the suit order used for
    // card ids, which is Diamonds, Clubs, Hearts, Spades.
    for (const auto& [suit, cards] : split) {
      keys.push_back(suit);
      lists.push_back(Names(cards));
    }
    EXPECT_EQ(keys, (std::vector{CardShape::Clubs, CardShape::Diamonds, CardShape::Spades, CardShape::Hearts})) << c.hand;
    EXPECT_EQ(lists, c.bySuit) << c.hand;
  }
}

TEST_F(CardExtensionsTest, SortCardsOrdersSiblingsByRankKeepingTiesAndTheListAsItIs) {
  const std::vector<UiCard*> hand = Hand("KS 2H AD 2C JK 10S");
  GameExtensions::SortCards(hand);
  EXPECT_EQ(Names(hand), (std::vector<std::string>{"KS", "2H", "AD", "2C", "JK", "10S"})) << "list not reordered";
  std::vector<int> siblings;
  for (const UiCard* card : hand) siblings.push_back(card->gameObject()->GetSiblingIndex());
  // By rank the hand runs 2H, 2C, 10S, KS, AD, JK, with the Ace high and the joker last. Read back
  // in list order, the King is at 3, the Two of Hearts at 0, the Ace at 4 and so on. The two Twos
  // tie and keep their order.
  EXPECT_EQ(siblings, (std::vector<int>{3, 0, 4, 1, 5, 2}));
}

TEST_F(CardExtensionsTest, ParentingResetsPlacementAndPutsTheCardWhereAsked) {
  engine::GameObject* pile = engine::GameObject::Create("Pile");
  auto* pileRect = pile->AddComponent<engine::RectTransform>();
  const std::vector<UiCard*> inPile = Hand("2S 3S 4S");
  // Hand gave the cards a parent of its own, so they are moved over; the pile then has three
  // children before the tested card arrives.
  for (UiCard* card : inPile) card->gameObject()->SetParent(pile);
  UiCard* moved = Card("9H");
  auto* t = engine::Transform::Of(moved->gameObject());
  // Position, scale and rotation all start away from their defaults, so each check below can fail
  // if its reset is left out.
  t->SetLocalPosition({5, 6, 7});
  t->SetLocalScale({2, 2, 2});
  t->SetLocalEulerAngles({0, 180, 0});

  GameExtensions::SetParent(moved, pileRect, 1);
  EXPECT_EQ(moved->gameObject()->GetParent(), pile);
  EXPECT_EQ(moved->gameObject()->GetSiblingIndex(), 1);
  EXPECT_EQ(t->localPosition(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(t->localScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(t->localEulerAngles(), (engine::Vector3{0, 0, 0}));

  // The card sits at index 1 of four, so going last means index 3. A caller therefore cannot use 0
  // to ask for the first place.
  GameExtensions::SetParent(moved, pileRect, 0);
  EXPECT_EQ(moved->gameObject()->GetSiblingIndex(), 3) << "0 puts it last";

  t->SetLocalPosition({1, 1, 1});
  engine::GameObject* other = engine::GameObject::Create("Other");
  GameExtensions::SetCardParent(moved, other->AddComponent<engine::RectTransform>());
  EXPECT_EQ(moved->gameObject()->GetParent(), other);
  EXPECT_EQ(t->localPosition(), (engine::Vector3{0, 0, 0}));
}

TEST_F(CardExtensionsTest, FindingCardsByPlaceStateAndId) {
  const std::vector<UiCard*> hand = Hand("2S 3S 4S 5S");
  // The dragged card is at 50, so the others are 50, 50 and 0 away. Once the last one moves to 200
  // its distance is 150, and the first two tie at 50.
  const float x[] = {0, 100, 50, 50};
  for (size_t i = 0; i < hand.size(); ++i) engine::Transform::Of(hand[i]->gameObject())->SetPosition({x[i], 0, 0});
  UiCard* dragged = hand[2];
  EXPECT_EQ(GameExtensions::GetClosestCard(hand, dragged), hand[3]) << "distance 0 beats the others";
  engine::Transform::Of(hand[3]->gameObject())->SetPosition({200, 0, 0});
  EXPECT_EQ(GameExtensions::GetClosestCard(hand, dragged), hand[0]) << "a tie goes to the earlier card";
  // The dragged card is never its own nearest, so a list with nothing else in it gives null.
  EXPECT_EQ(GameExtensions::GetClosestCard({dragged}, dragged), nullptr);

  // Only inactive cards can be chosen, so with all four shown there is none to give. Of the two
  // hidden next, the earlier in the list is returned.
  for (UiCard* card : hand) card->gameObject()->SetActive(true);
  EXPECT_EQ(GameExtensions::GetRandomCard(hand), nullptr);
  hand[1]->gameObject()->SetActive(false);
  hand[3]->gameObject()->SetActive(false);
  EXPECT_EQ(GameExtensions::GetRandomCard(hand), hand[1]);

  // The id comes to 2 * 4 + 3 = 11, the Four of Spades in deck 0, which is the deck the fixture
  // uses by default.
  EXPECT_EQ(GameExtensions::GetCardFromDeck(hand, CmdLoadCards::GetCardId(CardShape::Spades, CardSequence::Four, 0)), hand[2]);
  EXPECT_EQ(GameExtensions::GetCardFromDeck(hand, 999), nullptr);

  EXPECT_TRUE(GameExtensions::IsTwoListsAreEqual(hand, {hand[3], hand[2], hand[1], hand[0]}));
  EXPECT_FALSE(GameExtensions::IsTwoListsAreEqual(hand, {hand[0], hand[1], hand[2]}));
  // Only every card of the first list is looked for in the second.
  EXPECT_TRUE(GameExtensions::IsTwoListsAreEqual({hand[0], hand[0]}, {hand[0], hand[1]}));
  // The same two lists as above, swapped: now the Three of Spades is looked for and not found. The
  // result can depend on which list comes first when cards repeat.
  EXPECT_FALSE(GameExtensions::IsTwoListsAreEqual({hand[0], hand[1]}, {hand[0], hand[0]}));
}

TEST_F(CardExtensionsTest, WorldRectanglesAreCentredScaledAndOverlapAsTheEngineSays) {
  engine::GameObject* a = engine::GameObject::Create("A");
  auto* ra = a->AddComponent<engine::RectTransform>();
  ra->SetSizeDelta({100, 40});
  ra->SetPosition({200, 100, 0});
  ra->SetLocalScale({2, 0.5f, 1});
  const engine::Rect world = GameExtensions::WorldRect(*ra);
  // The size is multiplied by the scale, 100 * 2 = 200 and 40 * 0.5 = 20, and laid around the
  // position: the left edge is 200 - 100 = 100, the lower one 100 - 10 = 90.
  EXPECT_EQ(world, (engine::Rect{100, 90, 200, 20}));

  engine::GameObject* b = engine::GameObject::Create("B");
  auto* rb = b->AddComponent<engine::RectTransform>();
  rb->SetSizeDelta({10, 10});
  // A ends at x = 300 and B now spans 300 to 310, so they share an edge and nothing more, which
  // does not count as overlap. At 295 B reaches from 290 to 300, inside A.
  rb->SetPosition({305, 100, 0});
  EXPECT_FALSE(GameExtensions::RectOverlaps(*ra, *rb)) << "just right of A";
  rb->SetPosition({295, 100, 0});
  EXPECT_TRUE(GameExtensions::RectOverlaps(*ra, *rb));
  rb->SetSizeDelta({-10, 10});  // a negative width: the rectangle runs leftwards
  EXPECT_FALSE(GameExtensions::RectOverlaps(*ra, *rb));
  // The last argument allows for inverse rectangles: B starts at 300 and runs back to 290, and it
  // overlaps A only when its two ends are put in order first.
  EXPECT_TRUE(GameExtensions::RectOverlaps(*ra, *rb, true));
}

}  // namespace
}  // namespace PelorinGames::Rummy
