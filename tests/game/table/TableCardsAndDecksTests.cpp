// The cards, decks and hand groups of a table screen made from the shipped templates: a card's
// touches through the event system, the piles' queues and highlights, a disabled closed deck that
// swallows taps, and the labels and pool of the hand's group layouts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "game/cards/UiCard.h"
#include "game/table/GameExtensions.h"
#include "game/table/decks/UiCloseDeck.h"
#include "game/table/decks/UiOpenDeck.h"
#include "game/table/hand/UiGroupElements.h"
#include "game/table/hand/UiObjectPoolGroupElement.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using testsupport::FakeGameServer;
using engine::Input;

// The id does not fit in 32 bits, so a place that narrows table ids would fail to match it.
constexpr int64_t kTable = 9200000000001;

// Counts the clicks that reach a node.
class ClickCounter : public engine::Component, public engine::IPointerClickHandler {
public:
  void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
  int clicks = 0;
};

class TableCardsTest : public TableScreenFixture {
protected:
  // A fatal failure in SetUp keeps the test body from running, so the tests use table without
  // checking it again. The event system is created last, once the table is open.
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720);
    engine::Input::Reset();
    TableScreenFixture::SetUp();
    table = Open(kTable, server);
    ASSERT_NE(table, nullptr);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  }
  // Input is shared static state: without this reset a button still held or a moved mouse would
  // carry over into the next test.
  ~TableCardsTest() override { engine::Input::Reset(); }

  // The card with the id, dealt into a group of the hand.
  UiCard* InHand(int32_t cardId, UiGroupElements* group) { return DealIntoGroup(table, cardId, group); }
  // The canvases are updated first, because a rectangle's position may be stale until its layout
  // has run.
  engine::Vector2 ScreenOf(engine::RectTransform* rect) {
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector3 p = rect->position();
    return {p.x, p.y};
  }
  // The pointer arrives a frame before the button goes down, and each change gets its own frame,
  // since the event system works from the input it finds in a frame.
  void Press(engine::Vector2 at) {
    Input::SetMousePosition(at);
    Step();
    Input::PressMouseButton(0);
    Step();
  }
  void Release() {
    Input::ReleaseMouseButton(0);
    Step();
  }

  FakeGameServer server;
  UiTable* table = nullptr;
};

TEST_F(TableCardsTest, AHandCardIsTappedOrDraggedButADragIsNeverAlsoATap) {
  // Hear records each dispatch of a signal as a tuple of its arguments, so the tests can check
  // both how often it came and with what.
  auto selected = Hear<SigOnCardSelected, engine::Handle<UiCard>, int64_t>();
  auto dragged = Hear<SigOnCardDrag, engine::Handle<UiCard>, int64_t>();
  auto dropped = Hear<SigOnCardDropped, engine::Handle<UiCard>, int64_t>();
  UiGroupElements* group = table->mUiObjectPoolGroupElement->GetLayoutElement();
  UiCard* card = InHand(12, group);
  RunFor(1.2);  // the visual settles on its slot
  const engine::Vector2 at = ScreenOf(card->GetHandCardRect());

  Press(at);
  Release();
  ASSERT_EQ(selected->size(), 1u);
  EXPECT_EQ(std::get<0>(selected->front()).Get(), card);
  EXPECT_EQ(std::get<1>(selected->front()), kTable);
  EXPECT_TRUE(dragged->empty());

  Press(at);
  // Five moves of 20 by 10 pixels end 100 pixels to the right of the press. The drag is announced
  // once for the whole gesture, not once for each move.
  for (int i = 1; i <= 5; ++i) {
    Input::SetMousePosition({at.x + 20.0f * i, at.y + 10.0f * i});
    Step();
  }
  EXPECT_EQ(dragged->size(), 1u);
  EXPECT_TRUE(card->mIsDragging);
  EXPECT_NEAR(card->GetCardRect()->position().x, at.x + 100.0f, 1.0f);
  Release();
  EXPECT_EQ(dropped->size(), 1u);
  EXPECT_EQ(selected->size(), 1u);  // no tap after the drag
  EXPECT_FALSE(card->mIsDragging);
  // Once the card is dropped, no Canvas component may remain on its visual.
  EXPECT_EQ(card->GetCardRect()->gameObject()->GetComponent<engine::Canvas>(), nullptr);
}

TEST_F(TableCardsTest, OnlyAHandCardDragsAndADragThatOutlivesTheHandDropsNothing) {
  auto selected = Hear<SigOnCardSelected, engine::Handle<UiCard>, int64_t>();
  auto dragged = Hear<SigOnCardDrag, engine::Handle<UiCard>, int64_t>();
  auto dropped = Hear<SigOnCardDropped, engine::Handle<UiCard>, int64_t>();
  UiCard* open = table->TableCard(20);
  engine::PointerEventData e;
  // The handlers are called directly, without the event system, so only the card's state decides.
  // In these three states a click is still announced, which makes three selections, but a drag is
  // not.
  for (CardState state : {CardState::OpenDeck, CardState::FinishDeck, CardState::CloseDeck}) {
    open->SetState(state);
    open->OnBeginDrag(e);
    open->OnPointerClick(e);
  }
  EXPECT_TRUE(dragged->empty());
  EXPECT_EQ(selected->size(), 3u);

  UiCard* card = table->TableCard(21);
  card->SetState(CardState::GameDeck);
  card->OnBeginDrag(e);
  card->SetState(CardState::OpenDeck);  // discarded meanwhile
  // The drag began in the hand but ends with the card on the open deck. The drop must not be
  // announced, yet the dragging flag and the added canvas still have to be cleared, so that
  // clean-up cannot depend on the card's state.
  card->OnEndDrag(e);
  EXPECT_EQ(dragged->size(), 1u);
  EXPECT_TRUE(dropped->empty());
  EXPECT_FALSE(card->mIsDragging);
  EXPECT_FALSE(card->isCanvasAdded);
}

TEST_F(TableCardsTest, ADisabledClosedDeckSwallowsTapsAndAnEnabledOneAsksToDraw) {
  auto clicked = Hear<SigOnCloseDeckClicked, int64_t>();
  // The panel is inactive on a newly opened table, and nothing under an inactive object can be
  // touched.
  table->MiddlePanel->SetActive(true);
  // The counter sits on the panel around the deck, where a click the deck did not handle would end
  // up. It has to stay at zero both while the deck is disabled and once it is enabled.
  auto* behind = table->MiddlePanel->AddComponent<ClickCounter>();
  UiCloseDeck* deck = table->mClosedDeck.Get();
  const engine::Vector2 at = ScreenOf(deck->rectTransform());
  EXPECT_FALSE(deck->IsButtonTouchEnabled());  // as the table set it up
  Press(at);
  Release();
  EXPECT_TRUE(clicked->empty());
  EXPECT_EQ(behind->clicks, 0);

  deck->EnableButtonTouch();
  Press(at);
  Release();
  EXPECT_EQ(*clicked, (std::vector<std::tuple<int64_t>>{{kTable}}));
  EXPECT_EQ(behind->clicks, 0);
}

TEST_F(TableCardsTest, TheOpenDeckKeepsItsLastDiscardsAndHighlightsByTheServersWord) {
  UiOpenDeck* deck = table->mOpenDeck.Get();
  const engine::Handle<engine::GameObject> highlight = deck->mCardHighlightClose;
  UiCard* first = table->TableCard(1);
  UiCard* second = table->TableCard(2);
  UiCard* third = table->TableCard(3);
  // Nothing on the pile: no highlight even when drawing is allowed.
  deck->HighLightOpenDeck();
  EXPECT_FALSE(highlight->activeSelf());

  // The state is set by the caller before AddCard; the deck later uses it to tell whether a card
  // is still on the pile.
  first->SetState(CardState::OpenDeck);
  deck->AddCard(first);
  deck->AddCard(first);  // already there: nothing changes
  EXPECT_EQ(deck->mUiOpenDeckCards().size(), 1u);
  EXPECT_EQ(first->State, CardState::OpenDeck);
  // A second discard pushes out the first, which goes back to the closed deck.
  second->SetState(CardState::OpenDeck);
  deck->AddCard(second);
  EXPECT_EQ(deck->mCurrentCard(), second);
  EXPECT_EQ(first->State, CardState::CloseDeck);
  // A card drawn meanwhile is left where it is.
  second->SetState(CardState::GameDeck);
  third->SetState(CardState::OpenDeck);
  deck->AddCard(third);
  // Only a card still in the OpenDeck state is sent to the closed deck when it is pushed out.
  // Without that condition a card already drawn into a hand would be pulled out of it.
  EXPECT_EQ(second->State, CardState::GameDeck);

  struct Step {
    const char* what;
    void (*act)(UiOpenDeck&);
    bool lit;
  };
  // The steps run in order on one deck and each starts from what the last one left: "asked while
  // refused" means something only after "refused". Forcing lights the highlight in spite of the
  // refusal.
  const Step steps[] = {
      {"allowed", [](UiOpenDeck& d) { d.CanPickTheCard(true); d.HighLightOpenDeck(); }, true},
      {"refused", [](UiOpenDeck& d) { d.CanPickTheCard(false); }, false},
      {"asked while refused", [](UiOpenDeck& d) { d.HighLightOpenDeck(); }, false},
      {"forced", [](UiOpenDeck& d) { d.ForceHighlightDeck(); }, true},
      {"off", [](UiOpenDeck& d) { d.DeHighLightOpenDeck(); }, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act(*deck);
    EXPECT_EQ(highlight->activeSelf(), s.lit);
  }
  deck->OnResetTable();
  EXPECT_TRUE(deck->mUiOpenDeckCards().empty());
  EXPECT_EQ(third->State, CardState::CloseDeck);
  // The reset empties the queue and returns the card to the closed deck, but mCurrentCard still
  // gives the last discard. Code that needs to know whether the pile is empty has to look at the
  // queue.
  EXPECT_EQ(deck->mCurrentCard(), third);
}

TEST_F(TableCardsTest, GroupLabelsNameTheKindAndPoints) {
  // Card ids: deck 0, suit + 4 x rank (Diamonds 0, Clubs 1, Hearts 2, Spades 3; Two 0 .. Ace 12).
  struct Case {
    const char* what;
    std::vector<int32_t> cards;
    Group kind;
    bool labelShown;
    bool iconShown;
    std::string label;  // empty: not checked
  };
  // Id 0 + 4 x 10 = 40 is the Queen of Diamonds. Ids 52 and 105 are the printed jokers of the two
  // decks, 53 apart. The last case holds three queens, three kings and three aces, nine cards of
  // 10 points: 90 in all, over the limit of 80 checked below.
  const Case cases[] = {
      {"a single queen", {0 + 4 * 10}, Group::Invalid, true, true, "10 Pts."},
      {"a single printed joker", {52}, Group::Invalid, true, false, "0 Pt"},
      {"two printed jokers", {52, 105}, Group::AllJokers, false, true, ""},
      {"more than 80 points", {40, 41, 42, 44, 45, 46, 48, 49, 50}, Group::Invalid, true, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiGroupElements* group = table->mUiObjectPoolGroupElement->GetLayoutElement();
    for (int32_t id : c.cards)
      if (UiCard* card = InHand(id, group); card->mIsPrintedJoker()) card->SetAsJockerCard();  // as a deal marks them
    group->ValidateGroup(true);
    EXPECT_EQ(group->_GroupType, c.kind);
    EXPECT_EQ(group->mTxtItem->gameObject()->activeSelf(), c.labelShown);
    EXPECT_EQ(group->mGroupTypeImage->gameObject()->activeSelf(), c.iconShown);
    if (!c.label.empty()) { EXPECT_EQ(group->mTxtItem->GetText(), c.label); }
    EXPECT_LE(group->pScore(), 80);
    // DestroyGroup returns the cards to the closed deck and deactivates the layout, which makes it
    // free in the pool for the next case.
    group->DestroyGroup();
    EXPECT_FALSE(group->gameObject()->activeSelf());
    for (int32_t id : c.cards) EXPECT_EQ(table->TableCard(id)->State, CardState::CloseDeck);
    // The table's own list of hand cards is emptied here so that the next case starts without the
    // cards of this one.
    table->mHandCards.clear();
  }
}

TEST_F(TableCardsTest, ThePoolHandsOutTheLastFreeLayoutAndGrowsWhenAllAreTaken) {
  UiObjectPoolGroupElement* pool = table->mUiObjectPoolGroupElement.Get();
  ASSERT_EQ(pool->uiGroupElements.size(), 12u);
  // A layout counts as taken while its object is active, so this takes the whole pool before two
  // are set free.
  for (auto& g : pool->uiGroupElements) g->gameObject()->SetActive(true);
  pool->uiGroupElements[2]->gameObject()->SetActive(false);
  pool->uiGroupElements[5]->gameObject()->SetActive(false);
  EXPECT_EQ(pool->GetLayoutElement(), pool->uiGroupElements[5].Get());
  // The search prefers the later index, so 5 comes before 2. Handing a layout out also activates
  // it; otherwise this second call would return 5 again.
  EXPECT_EQ(pool->GetLayoutElement(), pool->uiGroupElements[2].Get());
  UiGroupElements* grown = pool->GetLayoutElement();
  EXPECT_EQ(pool->uiGroupElements.size(), 13u);
  EXPECT_TRUE(grown->gameObject()->activeSelf());
  engine::GameObject* row = grown->gameObject()->GetParent();
  // A grown layout must be the last child of its row.
  EXPECT_EQ(grown->gameObject()->GetSiblingIndex(), int(row->ChildCount()) - 1);
  // A group emptied of its cards goes back to the pool.
  EXPECT_TRUE(grown->GetCards().empty());
  // Asking an empty group for its cards is what deactivates it: the layout was active before
  // GetCards. The getter has a side effect, so do not call it on a new group that is about to be
  // filled.
  EXPECT_FALSE(grown->gameObject()->activeSelf());

  struct Width {
    int32_t pixels, spacing;
  };
  // The spacing depends on the width in pixels and goes from 80 to 90 somewhere above 1943 and no
  // later than 2160.
  for (const Width w : {Width{1280, 80}, Width{1920, 80}, Width{1943, 80}, Width{2160, 90}, Width{2400, 90}})
    EXPECT_EQ(UiObjectPoolGroupElement::GetCardSpacingValue(w.pixels), w.spacing) << w.pixels;
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest
