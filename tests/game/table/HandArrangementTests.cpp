// The local hand's arrangement on a table made from the shipped templates, talking to a fake game
// server: drags through the event system within and between groups and onto the new-group icon,
// drops near the decks, the group and sort buttons, the end-of-frame report the server receives, and
// the hand-size guard's one request for the full game state; and a drag made with the desktop
// window's mouse events on a virtual display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/WindowHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRenderer.h"
#include "framework/content/UiLoadingScreen.h"
#include "framework/core/VDebug.h"
#include "game/cards/UiCard.h"
#include "game/popups/DialogBoxParameters.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/table/UiPlayer.h"
#include "game/table/decks/UiCloseDeck.h"
#include "game/table/decks/UiFinishDeck.h"
#include "game/table/decks/UiOpenDeck.h"
#include "game/table/hand/UiGroupElements.h"
#include "game/table/overlays/UiRefreshTable.h"
#include "support/LogCapture.h"
#include "support/VirtualDisplay.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using engine::Input;
using testsupport::FakeGameServer;

// The id does not fit in 32 bits, so every place that carries it, from the signals to the dialogs,
// has to keep 64.
constexpr int64_t kTable = 9200000000007;

// Card ids of deck 0: suit + 4 x rank (Diamonds 0, Clubs 1, Hearts 2, Spades 3; Two 0 .. Ace 12);
// the printed jokers are 52 and 105.
constexpr int32_t Id(CardShape suit, CardSequence rank) { return int32_t(suit) + 4 * int32_t(rank); }
// Ids 0 to 51 are the suited cards of deck 0 (Ace of Spades: 3 + 4 x 12 = 51) and 52 is its joker.
// Deck 1 starts 53 higher, which gives 52 + 53 = 105.
constexpr int32_t kJoker1 = 52, kJoker2 = 105;

using Groups = std::vector<std::vector<int32_t>>;

// A test deals with Deal, acts through the mouse helpers or the table's own handlers, and then
// compares two views of the hand: Shown, read from the group objects, and Reported, read from what
// the server received. They can differ for a while, because a report leaves at the end of a frame.
class HandArrangementTest : public TableScreenFixture {
protected:
  void SetUp() override {
    // The resolution is set before the table opens because the tests work in screen pixels, such
    // as the right edge of 1280 in the fourteen-card test.
    engine::Screen::SetResolution(1280, 720);
    Input::Reset();
    TableScreenFixture::SetUp();
    table = Open(kTable, server);
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null table.
    ASSERT_NE(table, nullptr);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  }
  // Mouse state and the loading cursor are static and outlive the fixture. The full-state test
  // ends with the cursor still active, which would otherwise carry over into the next test.
  ~HandArrangementTest() override {
    Input::Reset();
    VantrelGames::AssetLoading::UiLoadingCursor::Reset();
  }

  // Deals the groups into the hand as the deal does, shown and settled on their slots.
  void Deal(const Groups& groups) {
    for (const auto& ids : groups) {
      std::vector<UiCard*> cards;
      for (int32_t id : ids) {
        UiCard* card = table->TableCard(id);
        card->SetVisibility(true);
        // A card belongs both to the hand list and to a group, so it is entered here before the
        // group is made.
        table->mHandCards.emplace_back(card);
        cards.push_back(card);
      }
      // Dealing sends no report: the first test still counts zero after it, and the report numbers
      // used by the tests rely on that.
      table->CreateNewGroup(cards, false);
    }
    // Gives the cards time to reach their slots, since the tests take their mouse positions from
    // there.
    RunFor(1.2);
  }

  // The groups as the screen shows them, left to right.
  Groups Shown() {
    // Brings the layout up to date first, so that the order read below is the one on the screen.
    engine::Canvas::ForceUpdateCanvases();
    Groups shown;
    for (const auto& group : table->mGroupElements) {
      shown.emplace_back();
      for (UiCard* card : group->GetCards()) shown.back().push_back(card->mCardId);
    }
    return shown;
  }

  // The groups of the last report the server received; waits for the report number `n` (from 1).
  Groups Reported(size_t n) {
    // The number counts reports over the whole test, as resetting the table does not empty the
    // server's record. Tests with several cases therefore keep a running counter.
    EXPECT_TRUE(Await([&] { return server.Count(0, "p009") >= n; })) << "report " << n;
    std::vector<nlohmann::json> reports;
    for (const std::string& text : server.Texts(0)) {
      // With these arguments parse returns a discarded value for text that is not JSON instead of
      // throwing, and is_object then filters it out.
      nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
      if (json.is_object() && json.value("_id", "") == "p009") reports.push_back(std::move(json));
    }
    // After a timeout the report is not there, and indexing it would run past the end. The caller
    // gets an empty result, which fails its comparison.
    if (reports.size() < n) return {};
    Groups groups;
    // In an entry f1 is the card id, f2 the group and f4 the place in the group. An entry with f2
    // = 2 grows the result to three groups; a group number that is skipped stays behind as an
    // empty group and so shows up in the comparison.
    for (const auto& entry : reports[n - 1]["f1"]) {
      const size_t group = entry["f2"].get<size_t>(), order = entry["f4"].get<size_t>();
      if (group >= groups.size()) groups.resize(group + 1);
      // The third card of a group must carry f4 = 2, as two cards are already collected. A gap, a
      // duplicate or a wrong order fails here.
      EXPECT_EQ(order, groups[group].size()) << "cards numbered left to right from 0";
      groups[group].push_back(entry["f1"].get<int32_t>());
    }
    return groups;
  }

  // Uses the world position directly as a screen position and drops z. The canvases are updated
  // first because a layout change may still be waiting.
  engine::Vector2 ScreenOf(const engine::Component* c) {
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector3 p = engine::Transform::Of(c->gameObject())->position();
    return {p.x, p.y};
  }
  // Takes the position of the card's slot in the hand, where the settled card lies.
  engine::Vector2 SlotOf(int32_t id) { return ScreenOf(table->TableCard(id)->GetHandCardRect()); }
  // A drag with the mouse from `from` through the points to the last.
  void Drag(engine::Vector2 from, const std::vector<engine::Vector2>& through) {
    Input::SetMousePosition(from);
    // Each change of the mouse gets a frame of its own, so the event system sees the pointer
    // arrive, the press, each move and the release one after the other.
    Step();
    Input::PressMouseButton(0);
    Step();
    for (const engine::Vector2& at : through) {
      Input::SetMousePosition(at);
      Step();
    }
    Input::ReleaseMouseButton(0);
    Step();
  }
  // A drag without points: press and release at the same place in successive frames, with no
  // movement that could start a drag.
  void Click(engine::Vector2 at) { Drag(at, {}); }
  void MakeLocalTurn() {
    table->mCurrentPlayer = table->mLocalPlayer;
    // Looks before adding, so that a repeated call on the same table does not enter the local
    // player twice.
    if (std::find(table->mActivePlayers.begin(), table->mActivePlayers.end(), table->mLocalPlayer) ==
        table->mActivePlayers.end())
      table->mActivePlayers.push_back(table->mLocalPlayer);
  }

  FakeGameServer server;
  UiTable* table = nullptr;
};

// Groups of two, one and three cards, with the ids 10 and 14, then 1, then 31, 35 and 39. The
// middle group holds a single card, so one move is enough to empty it.
const Groups kThreeGroups = {
    {Id(CardShape::Hearts, CardSequence::Four), Id(CardShape::Hearts, CardSequence::Five)},
    {Id(CardShape::Clubs, CardSequence::Two)},
    {Id(CardShape::Spades, CardSequence::Nine), Id(CardShape::Spades, CardSequence::Ten),
     Id(CardShape::Spades, CardSequence::Jack)},
};

TEST_F(HandArrangementTest, TheReportNumbersGroupsInListOrderAndCardsLeftToRightAfterTheLayout) {
  Deal(kThreeGroups);
  testsupport::LogCapture log;
  // Turns the log categories off, so that the check for a missing log line does not depend on what
  // ran before.
  VantrelGames::VDebug::ClearMask();
  table->ValidateGroups(true);
  EXPECT_EQ(server.Count(0, "p009"), 0u);  // not before the end of the frame
  EXPECT_EQ(Reported(1), kThreeGroups);
  // The list is flat over the groups: 2 + 1 + 3 = 6 entries. Entry 5 is the last card, the jack,
  // in group 2 at place 2, both counted from 0.
  ASSERT_EQ(table->mCardGroupList.size(), 6u);
  EXPECT_EQ(table->mCardGroupList[5].cardId, kThreeGroups[2][2]);
  EXPECT_EQ(table->mCardGroupList[5].groupId, 2);
  EXPECT_EQ(table->mCardGroupList[5].orderId, 2);
  EXPECT_FALSE(log.Contains("Grouping handcards"));

  // With the Game category on, the log line carries the report.
  VantrelGames::VDebug::AddMask(VantrelGames::Mask::Game);
  // The arrangement has not changed, and a second report is sent all the same.
  table->ValidateGroups(true);
  EXPECT_EQ(Reported(2), kThreeGroups);
  EXPECT_TRUE(log.Contains("Grouping handcards [{\"f1\":" + std::to_string(kThreeGroups[0][0])));
}

TEST_F(HandArrangementTest, ADragBetweenGroupsMovesTheCardAndAnEmptiedGroupLeavesTheReport) {
  Deal(kThreeGroups);
  const int32_t two = kThreeGroups[1][0];
  const int32_t ten = kThreeGroups[2][1];
  // Both positions are taken while the hand still lies as dealt. The last point of the drag is
  // given twice, so the pointer rests over the ten for one more frame before the button comes up.
  const engine::Vector2 from = SlotOf(two), to = SlotOf(ten);
  // Over the ten, a little to its left: the two takes the ten's place.
  Drag(from, {{from.x + 20, from.y}, {(from.x + to.x) / 2, to.y}, {to.x - 5, to.y}, {to.x - 5, to.y}});
  // The two was alone in group 1. Its group disappears, so the spades move up from number 2 to 1
  // and no empty group is left in the report.
  const Groups expected = {kThreeGroups[0], {kThreeGroups[2][0], two, ten, kThreeGroups[2][2]}};
  EXPECT_EQ(Reported(1), expected);
  EXPECT_EQ(Shown(), expected);
  EXPECT_EQ(table->mGroupElements.size(), 2u);
  // The drop must also end the drag itself: no card is held any more and the placeholder is
  // hidden.
  EXPECT_FALSE(table->mDraggableCard);
  EXPECT_FALSE(table->mPlaceHolder->gameObject()->activeSelf());
}

TEST_F(HandArrangementTest, ADropBeforeThePlaceholderFoundAPlacePutsTheCardBackWhereItsDragBegan) {
  Deal(kThreeGroups);
  const int32_t five = kThreeGroups[0][1];
  const engine::Vector2 from = SlotOf(five);
  // A height of 40 above the closed deck, well away from the slots of the hand.
  const float above = ScreenOf(table->mClosedDeck.Get()).y + 40;
  Drag(from, {{from.x, from.y + 30}, {from.x + 60, above}, {from.x + 60, above}});
  EXPECT_EQ(Reported(1), kThreeGroups);
  EXPECT_EQ(Shown(), kThreeGroups);
  // The group's list could be right while the card still hangs under another object, so the parent
  // is checked as well.
  EXPECT_EQ(engine::Transform::Of(table->TableCard(five)->gameObject())->parent()->gameObject(),
            table->mGroupElements[0]->gameObject());
}

TEST_F(HandArrangementTest, ADropOnTheNewGroupIconMakesTheLastGroupUnlessSixGroupsStand) {
  struct Case {
    const char* what;
    Groups hand;
    bool iconShown;
  };
  // Works out as 0 + 4 x 11 = 44, which does not collide with the plain ids of the six-group hand.
  const int32_t king = Id(CardShape::Diamonds, CardSequence::King);
  const Case cases[] = {
      {"three groups", kThreeGroups, true},
      {"six groups", {{1}, {5}, {9}, {13}, {17}, {king, 25}}, false},
  };
  // Runs on over the cases, because the server keeps the reports of the earlier ones.
  size_t reports = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    table->ResetTableData();
    Deal(c.hand);
    // The last card of the first group. With three groups it leaves a card behind, so the count
    // goes from 3 to 4. With six it is alone, so its group goes with it and 5 remain.
    const int32_t moved = c.hand.front().back();
    const engine::Vector2 from = SlotOf(moved);
    Input::SetMousePosition(from);
    Step();
    Input::PressMouseButton(0);
    Step();
    // A short move starts the drag. The steps are written out instead of using Drag because the
    // icon has to be checked while the button is still down.
    Input::SetMousePosition({from.x + 20, from.y + 20});
    Step();
    EXPECT_EQ(table->mCreateNewCardGroupIcon->gameObject()->activeSelf(), c.iconShown);
    // The position is read from a hidden icon too, so the six-group case drops at the icon's place
    // and still gets a plain move.
    const engine::Vector2 icon = ScreenOf(table->mCreateNewCardGroupIcon.Get());
    Input::SetMousePosition(icon);
    Step();
    Input::ReleaseMouseButton(0);
    Step();
    const Groups report = Reported(++reports);
    // Stops here on an empty report, since back() on an empty vector is undefined.
    ASSERT_FALSE(report.empty());
    if (c.iconShown) {
      EXPECT_EQ(report.back(), (std::vector<int32_t>{moved}));
      EXPECT_EQ(report.size(), c.hand.size() + 1);
    } else {
      EXPECT_EQ(report.size(), c.hand.size() - 1) << "a plain move: its one-card group is gone";
    }
    EXPECT_FALSE(table->mCreateNewCardGroupIcon->gameObject()->activeSelf());
  }
}

TEST_F(HandArrangementTest, ADropNearTheDecksDiscardsOrAsksToFinishOnlyInTheOwnTurnWithFourteenCards) {
  // Both recorders serve all the cases and keep their earlier entries, so each case notes the
  // sizes before its drop and checks the difference.
  auto discarded = Hear<SigOnCardDiscard, int64_t, engine::Handle<UiCard>>();
  auto dialogs = Hear<SigLoadDialogBox, int64_t, std::shared_ptr<DialogBoxWithCustomHeaderParameters>,
                      std::shared_ptr<DialogBoxWithPredefinedHeaderParameters>,
                      engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>>();
  Groups fourteen = {{1, 5, 9, 13}, {17, 21, 25}, {29, 33, 37}, {0, 4, 8, 12}};
  enum class Deck { Open, Finish, Both };
  enum class Outcome { Discard, AskToFinish, PlainMove };
  struct Case {
    const char* what;
    bool fourteen, ownTurn;
    Deck near;
    float offset;  // from the deck, on x
    Outcome outcome;
  };
  // Read from the table, so the cases follow the template's value. A card exactly at the limit is
  // already too far away: limit - 0.5 discards, limit is a plain move.
  const float limit = table->_MinThresholdDistanceofOpenDeckCard;
  const Case cases[] = {
      {"open deck, just inside", true, true, Deck::Open, limit - 0.5f, Outcome::Discard},
      {"open deck, at the limit", true, true, Deck::Open, limit, Outcome::PlainMove},
      {"finish slot", true, true, Deck::Finish, 2, Outcome::AskToFinish},
      {"both near: the open deck wins", true, true, Deck::Both, 0, Outcome::Discard},
      {"thirteen cards", false, true, Deck::Open, 0, Outcome::PlainMove},
      {"another player's turn", true, false, Deck::Finish, 0, Outcome::PlainMove},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    table->ResetTableData();
    // Takes back the turn that an earlier case gave to the local player, or the last case would
    // run in the own turn.
    table->mCurrentPlayer = nullptr;
    Groups hand = fourteen;
    if (!c.fourteen) hand.back().pop_back();
    Deal(hand);
    if (c.ownTurn) MakeLocalTurn();
    // Card 21, in the middle of the second group. A card put back at either end of its group would
    // show in the comparison with the dealt hand.
    UiCard* card = table->TableCard(hand[1][1]);
    const size_t discards = discarded->size(), asked = dialogs->size(), reports = server.Count(0, "p009");
    // The two decks are different classes, so the cast gives both branches a common pointer type.
    // The position is read anew for each case, as one case moves the finish slot.
    engine::Vector3 at = engine::Transform::Of((c.near == Deck::Finish ? static_cast<engine::Component*>(table->mFinishDeck.Get())
                                                                        : table->mOpenDeck.Get())
                                                   ->gameObject())
                             ->position();
    if (c.near == Deck::Both) {
      // The finish slot moved onto the open deck for this case.
      engine::Transform::Of(table->mFinishDeck->gameObject())->SetPosition(at);
    }
    at.x += c.offset;
    // Calls the table's handlers directly instead of moving the mouse, so that the card can be
    // placed at an exact distance. Its position is set between the two calls, after the drag has
    // begun and before the drop is judged.
    table->OnCardDragging(engine::Handle<UiCard>(card));
    engine::Transform::Of(card->gameObject())->SetPosition(at);
    table->OnCardDropped(engine::Handle<UiCard>(card));
    RunFor(0.1);
    EXPECT_EQ(discarded->size() - discards, c.outcome == Outcome::Discard ? 1u : 0u);
    // Whatever the outcome, the placeholder must be back under the panel and not left inside a
    // group.
    EXPECT_EQ(table->mPlaceHolder->gameObject()->GetParent(), table->_Panel->gameObject());
    if (c.outcome == Outcome::Discard) {
      EXPECT_EQ(Shown(), hand) << "the card waits in its group for the server's answer";
      EXPECT_EQ(server.Count(0, "p009"), reports) << "a discard is reported when the server has moved the card";
    }
    EXPECT_EQ(dialogs->size() - asked, c.outcome == Outcome::AskToFinish ? 1u : 0u);
    if (c.outcome == Outcome::AskToFinish) {
      // Element 1 of the signal holds the parameters with a predefined header; element 3 is the
      // callback that takes the finished box.
      EXPECT_EQ(std::get<1>(dialogs->back())->Header, "heading_Finish");
      EXPECT_EQ(std::get<1>(dialogs->back())->DialogBoxType, RummyDialogBoxType::YES_NO);
      EXPECT_EQ(Shown(), hand) << "the card is back in its group under the dialog";
      // The box as the dialog gate hands it over; Yes finishes with the card.
      UiRummyDialogBox* box = engine::GameObject::Create("FinishBox")->AddComponent<UiRummyDialogBox>();
      std::get<3>(dialogs->back())(engine::Handle<UiRummyDialogBox>(box));
      EXPECT_EQ(table->mFinishDialogBox.Get(), box);
      // Listens from just before the click, so the list can hold nothing but what Yes sends: one
      // entry with this card and this table.
      auto finished = Hear<SigOnFinishCard, engine::Handle<UiCard>, int64_t>();
      box->OnYes();
      EXPECT_EQ(*finished, (std::vector<std::tuple<engine::Handle<UiCard>, int64_t>>{{engine::Handle<UiCard>(card), kTable}}));
    }
    if (c.outcome == Outcome::PlainMove) {
      // One report beyond those counted before the drop, with the number of groups unchanged.
      EXPECT_EQ(Reported(reports + 1).size(), hand.size());
      EXPECT_EQ(Shown(), hand);
    }
  }
}

TEST_F(HandArrangementTest, SortingPutsPrintedJokersFirstThenClubsDiamondsSpadesHeartsTwoToAce) {
  auto analytics = Hear<SigSendAnalyticsEvent, AnalyticEvent, int64_t, std::optional<std::string>>();
  using S = CardShape;
  using R = CardSequence;
  struct Case {
    const char* what;
    Groups hand;
    Groups sorted;
    bool manual;
  };
  // In the second case the ten of hearts comes as 34 + 53 = 87, the deck 1 copy, ahead of 34. Both
  // have the same rank and must stay in that order, while a sort by id would swap them.
  const Case cases[] = {
      {"jokers in one group",
       {{Id(S::Hearts, R::Ace), kJoker1, Id(S::Clubs, R::King), kJoker2},
        {Id(S::Spades, R::Two), Id(S::Diamonds, R::Five), Id(S::Clubs, R::Three)}},
       {{kJoker1, kJoker2},
        {Id(S::Clubs, R::Three), Id(S::Clubs, R::King)},
        {Id(S::Diamonds, R::Five)},
        {Id(S::Spades, R::Two)},
        {Id(S::Hearts, R::Ace)}},
       true},
      {"no jokers, two suits, equal ranks keep their order",
       {{Id(S::Hearts, R::Ten) + 53, Id(S::Spades, R::Four), Id(S::Hearts, R::Ten), Id(S::Hearts, R::Two)}},
       {{Id(S::Spades, R::Four)}, {Id(S::Hearts, R::Two), Id(S::Hearts, R::Ten) + 53, Id(S::Hearts, R::Ten)}},
       false},
  };
  size_t reports = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    table->ResetTableData();
    Deal(c.hand);
    analytics->clear();
    // The argument decides what the analytics say: the sort button itself gives "manual", an empty
    // handle gives "auto".
    table->OnSortBtnClicked(c.manual ? table->mSortBtn : engine::Handle<VantrelGames::UiItem>());
    EXPECT_EQ(Reported(++reports), c.sorted);
    EXPECT_EQ(Shown(), c.sorted);
    ASSERT_FALSE(analytics->empty());
    EXPECT_EQ(std::get<0>(analytics->back()), AnalyticEvent::CardSorted);
    EXPECT_EQ(std::get<2>(analytics->back()), std::optional<std::string>(c.manual ? "manual" : "auto"));
    // A manual sort sends two events and an automatic one sends one. In both cases CardSorted is
    // the last, which is why back() is checked above.
    EXPECT_EQ(analytics->size(), c.manual ? 2u : 1u);
  }
}

TEST_F(HandArrangementTest, WithTheScoreIndicatorALoneGroupShowsNoHintAndTwoGroupsShowTheirs) {
  // The hints depend on this flag of the table's start data and on an active local player, so both
  // are set before the first case.
  games->gameStartData[kTable].isScoreIndicatorActive = true;
  table->mLocalPlayer->mPlayerStatus(PlayerStatus::Active);
  struct Case {
    const char* what;
    Groups hand;
    bool hints, sort;
  };
  const Case cases[] = {
      {"one group", {{1, 5, 9}}, false, true},
      {"two groups", {{1, 5}, {9}}, true, false},
  };
  size_t reports = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    table->ResetTableData();
    Deal(c.hand);
    // A report follows with false as well. Waiting for it lets the end-of-frame work finish before
    // the hints and the button are read.
    table->ValidateGroups(false);
    Reported(++reports);
    for (const auto& group : table->mGroupElements)
      EXPECT_EQ(group->mTxtItem->gameObject()->activeSelf(), c.hints);
    EXPECT_EQ(table->mSortBtn->gameObject()->activeSelf(), c.sort);
  }
}

TEST_F(HandArrangementTest, TheSelectionShowsTheButtonsItAllows) {
  struct Case {
    const char* what;
    Groups hand;
    std::vector<int32_t> taps;  // a card tapped twice is let go
    bool group, discard, finish, sort;
  };
  const Groups fourteenInFour = {{1, 5, 9, 13}, {17, 21, 25}, {29, 33, 37}, {0, 4, 8, 12}};
  // The same fourteen cards as above in one group, so that the number of groups is all that
  // differs between the first two cases.
  const Groups fourteenInOne = {{1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 0, 4, 8, 12}};
  const Case cases[] = {
      {"one of fourteen in four groups", fourteenInFour, {21}, false, true, true, false},
      {"one of fourteen in one group: sort in place of discard", fourteenInOne, {21}, false, false, true, true},
      {"two of thirteen", kThreeGroups, {kThreeGroups[0][0], kThreeGroups[2][0]}, true, false, false, false},
      {"one let go in one group", {{1, 5, 9}}, {5, 5}, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    table->ResetTableData();
    Deal(c.hand);
    // Taps go straight to the handler. In the last case card 5 is tapped twice, which selects it
    // and lets it go again.
    for (int32_t id : c.taps) table->OnCardSelected(engine::Handle<UiCard>(table->TableCard(id)));
    EXPECT_EQ(table->mGroupBtn->gameObject()->activeSelf(), c.group);
    EXPECT_EQ(table->mDiscardBtn->gameObject()->activeSelf(), c.discard);
    EXPECT_EQ(table->mFinishBtn->gameObject()->activeSelf(), c.finish);
    EXPECT_EQ(table->mSortBtn->gameObject()->activeSelf(), c.sort);
    // A card tapped once counts 1 and must be highlighted; card 5 in the last case counts 2 and
    // must not be.
    for (int32_t id : c.taps)
      EXPECT_EQ(table->TableCard(id)->IsCardHighlighted(),
                std::count(c.taps.begin(), c.taps.end(), id) == 1);
  }
}

TEST_F(HandArrangementTest, TheGroupButtonGroupsTheSelectionInRankOrderUpToSixGroups) {
  auto dialogs = Hear<SigLoadDialogBox, int64_t, std::shared_ptr<DialogBoxWithCustomHeaderParameters>,
                      std::shared_ptr<DialogBoxWithPredefinedHeaderParameters>,
                      engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>>();
  Deal(kThreeGroups);
  const int32_t jack = kThreeGroups[2][2], four = kThreeGroups[0][0], two = kThreeGroups[1][0];
  // Real clicks, the jack before the four. The new group must still read four, jack, which shows
  // that rank counts and not the order of the taps. The slot is looked up again for each click.
  for (int32_t id : {jack, four}) Click(SlotOf(id));
  ASSERT_EQ(table->mSelectedCards.size(), 2u);
  EXPECT_TRUE(table->mGroupBtn->gameObject()->activeSelf());
  EXPECT_FALSE(table->mSortBtn->gameObject()->activeSelf());
  table->OnGroupBtnClicked(table->mGroupBtn.Get());
  EXPECT_TRUE(table->mSelectedCards.empty());
  EXPECT_FALSE(table->mGroupBtn->gameObject()->activeSelf());
  // The hearts keep the five, the spades keep nine and ten, and the new group goes to the end:
  // three groups become four.
  const Groups grouped = {{kThreeGroups[0][1]}, {two}, {kThreeGroups[2][0], kThreeGroups[2][1]}, {four, jack}};
  EXPECT_EQ(Reported(1), grouped);

  // Six groups with none wholly selected: the group-limit dialog instead.
  table->ResetTableData();
  // Cards 17 and 21 each leave a partner behind, so neither group would become free and the new
  // one would be the seventh.
  Deal({{1}, {5}, {9}, {13}, {17, 29}, {21, 25}});
  const auto select = [&](int32_t id) { table->OnCardSelected(engine::Handle<UiCard>(table->TableCard(id))); };
  for (int32_t id : {21, 17}) select(id);
  table->OnGroupBtnClicked(table->mGroupBtn.Get());
  ASSERT_EQ(dialogs->size(), 1u);
  EXPECT_EQ(std::get<1>(dialogs->back())->DialogBoxType, RummyDialogBoxType::OKAY);
  // Recording starts after the dialog was asked for, and MaxGroupShown still arrives: it is sent
  // when the box is handed over, not when the dialog is requested.
  auto analytics = Hear<SigSendAnalyticsEvent, AnalyticEvent, int64_t, std::optional<std::string>>();
  UiRummyDialogBox* box = engine::GameObject::Create("GroupLimitBox")->AddComponent<UiRummyDialogBox>();
  std::get<3>(dialogs->back())(engine::Handle<UiRummyDialogBox>(box));
  EXPECT_EQ(table->mGroupUiDialogBox.Get(), box);
  box->OnOkay();
  EXPECT_EQ(*analytics, (std::vector<std::tuple<AnalyticEvent, int64_t, std::optional<std::string>>>{
                            {AnalyticEvent::MaxGroupShown, kTable, std::nullopt},
                            {AnalyticEvent::MaxGroupClosed, kTable, "pop up hide from on OKAY bttn click"}}));
  // The refusal leaves the six groups as they were but drops the selection, so the next taps start
  // from nothing.
  EXPECT_EQ(table->mGroupElements.size(), 6u);
  EXPECT_TRUE(table->mSelectedCards.empty());
  // A wholly selected group frees its place.
  for (int32_t id : {1, 5}) select(id);
  table->OnGroupBtnClicked(table->mGroupBtn.Get());
  // Groups 1 and 5 are emptied and one is added: 6 - 2 + 1 = 5. That this is report number 2 also
  // shows that the refused attempt sent none.
  EXPECT_EQ(Reported(2), (Groups{{9}, {13}, {17, 29}, {21, 25}, {1, 5}}));
}

// A hand of 14 cards (13 and the card drawn) stays on a 1280-pixel screen in every number of groups
// the table allows: the rightmost card, often the one just drawn, must not run off the edge, and
// neither may a group's label under its cards, also when the last group holds a single card.
TEST_F(HandArrangementTest, AFourteenCardHandInUpToSixGroupsStaysOnTheScreen) {
  // Each hand has fourteen cards, in two, four, five or six groups. The fourth has a group of
  // thirteen beside a single card, and the last two end in a single card.
  const std::vector<Groups> hands = {
      {{0, 4, 8, 12}, {1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7}},
      {{0, 4, 8, 12}, {1, 5, 9}, {2, 6, 10}, {3, 7}, {11, 15}},
      {{0, 4, 8}, {1, 5, 9}, {2, 6}, {10, 14}, {3, 7}, {11, 15}},
      {{0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48}, {1}},
      {{0, 4, 8, 12}, {1, 5, 9, 13}, {2, 6, 10}, {3, 7}, {11}},
      {{0, 4, 8}, {1, 5, 9}, {2, 6, 10}, {3, 7}, {15, 19}, {23}},
  };
  for (const Groups& hand : hands) {
    table->ResetTableData();
    Deal(hand);
    // Makes sure the hand lies as intended, and updates the layout before any edge is measured.
    ASSERT_EQ(Shown(), hand);
    for (const auto& group : hand)
      for (int32_t id : group) {
        // Corner 0 gives the left edge and corner 2 the right one. A card may touch 0 or 1280 but
        // not pass them.
        const auto corners = table->TableCard(id)->GetHandCardRect()->GetWorldCorners();
        EXPECT_GE(corners[0].x, 0.0f) << "card " << id << " of " << hand.size() << " groups";
        EXPECT_LE(corners[2].x, 1280.0f) << "card " << id << " of " << hand.size() << " groups";
      }
    // Every label shown, as with the score indicator on.
    for (const auto& group : table->mGroupElements) group->ValidateGroup(true);
    // Showing the labels changes the layout, so it is updated again before they are measured.
    engine::Canvas::ForceUpdateCanvases();
    for (size_t i = 0; i < table->mGroupElements.size(); ++i) {
      const UiGroupElements* group = table->mGroupElements[i].Get();
      // A hidden label could meet the limits without meaning anything, so it must be active along
      // with its parents.
      ASSERT_TRUE(group->mTransparentBG->activeInHierarchy()) << "group " << i << " of " << hand.size();
      for (const engine::GameObject* label : {group->mTransparentBG.Get(), group->mTxtItem->gameObject()}) {
        const auto corners = engine::RectTransform::Of(label)->GetWorldCorners();
        EXPECT_GE(corners[0].x, 0.0f) << label->GetName() << " of group " << i << " of " << hand.size();
        EXPECT_LE(corners[2].x, 1280.0f) << label->GetName() << " of group " << i << " of " << hand.size();
      }
    }
  }
}

TEST_F(HandArrangementTest, AHandOfTheWrongSizeAsksForTheFullStateOnceOverManyFrames) {
  auto analytics = Hear<SigSendAnalyticsEvent, AnalyticEvent, int64_t, std::optional<std::string>>();
  auto refresh = Hear<SigRefreshStatus, RefreshStatus, int64_t>();
  Deal({{1, 5, 9, 13}, {17, 21, 25}, {29, 33, 37}, {0, 4, 8, 12}});  // 14 outside the own turn
  RunFor(0.5);
  EXPECT_EQ(server.Count(0, "p209"), 0u) << "no seat's turn runs yet";
  // From here a turn runs: the local player is among the active ones and his timer has started.
  // The guard waits for this before it judges the hand size.
  table->mActivePlayers.push_back(table->mLocalPlayer);
  table->mLocalPlayer->OnTimerStart(30, 30);
  ASSERT_TRUE(Await([&] { return server.Count(0, "p209") >= 1; }));
  // Two more seconds cover many frames with the hand still wrong. The wait above accepts one
  // request or more, so the exact count is checked after them.
  RunFor(2.0);
  EXPECT_EQ(server.Count(0, "p209"), 1u);
  // Other analytics may arrive in the meantime, so the violations are counted by their kind.
  const auto violations = std::count_if(analytics->begin(), analytics->end(), [](const auto& a) {
    return std::get<0>(a) == AnalyticEvent::HandCardsCountViolation;
  });
  EXPECT_EQ(violations, 1);
  EXPECT_EQ(*refresh, (std::vector<std::tuple<RefreshStatus, int64_t>>{{RefreshStatus::Processing, kTable}}));
  EXPECT_TRUE(VantrelGames::AssetLoading::UiLoadingCursor::IsActive());
  EXPECT_TRUE(sockets->_socketValue.Find(kTable)->_isLoadingActive);

  // A second ask while the first is out sends nothing more, and the hand takes no tap or drag.
  table->mUiRefreshTable->OnRefreshGameClicked();
  // The handlers are called directly, so it is the hand itself that has to refuse the tap and the
  // drag, not the event system in front of it.
  UiCard* card = table->TableCard(17);
  table->OnCardSelected(engine::Handle<UiCard>(card));
  table->OnCardDragging(engine::Handle<UiCard>(card));
  table->OnCardDropped(engine::Handle<UiCard>(card));
  RunFor(0.5);
  EXPECT_EQ(server.Count(0, "p209"), 1u);
  EXPECT_TRUE(table->mSelectedCards.empty());
  EXPECT_FALSE(table->mDraggableCard);
  EXPECT_EQ(Shown(), (Groups{{1, 5, 9, 13}, {17, 21, 25}, {29, 33, 37}, {0, 4, 8, 12}}));
}

TEST_F(HandArrangementTest, OnAVirtualDisplayTheWindowsMouseDragsACardIntoAnotherGroup) {
  if (!testsupport::VirtualDisplay::Available()) GTEST_SKIP() << "no Xvfb on this machine";
#if defined(__SANITIZE_ADDRESS__)
  // The display libraries keep what they allocate for the life of the process.
  __lsan::ScopedDisabler keepDisplayLibrariesOutOfTheLeakCheck;
#endif
  // Declared before the window, so it is destroyed after it and the window never outlives its
  // display.
  testsupport::VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  // Has to come before the window opens, because SDL reads DISPLAY when it connects to the display
  // server.
  setenv("DISPLAY", display.name().c_str(), 1);
  app::WindowHost window;
  std::string why;
  ASSERT_TRUE(window.Open("rummy-client test", why)) << why;
  engine::UiRenderer renderer;
  Deal(kThreeGroups);
  window.Present(renderer);

  const int32_t two = kThreeGroups[1][0], ten = kThreeGroups[2][1];
  const engine::Vector2 from = SlotOf(two), to = SlotOf(ten);
  // The pointer goes over the two for real (the display server moves it) ...
  const engine::Vector2 start = window.ToWindow(from);
  // SDL takes whole pixels, so the position is rounded here, and the arrival check below allows a
  // difference of a few units.
  SDL_WarpMouseInWindow(window.sdlWindow(), int(std::lround(start.x)), int(std::lround(start.y)));
  bool arrived = false;
  for (int i = 0; i < 200 && !arrived; ++i) {
    // Called with a null pointer, SDL leaves the event in the queue, so PumpInput still finds it.
    // With 200 rounds of up to 50 ms the wait ends after about ten seconds at most.
    SDL_WaitEventTimeout(nullptr, 50);
    ASSERT_TRUE(window.PumpInput());
    const engine::Vector3 p = Input::mousePosition();
    arrived = std::fabs(p.x - from.x) < 3 && std::fabs(p.y - from.y) < 3;
  }
  ASSERT_TRUE(arrived);
  // ... then the button goes down, the pointer moves over the ten and the button comes up, each as
  // an event of the window's queue at the window pixel.
  const auto push = [&](Uint32 type, engine::Vector2 screen) {
    const engine::Vector2 at = window.ToWindow(screen);
    SDL_Event e{};
    e.type = type;
    // Motion and button data share storage in the SDL_Event union, so just the member that fits
    // the type is filled in.
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = SDL_GetWindowID(window.sdlWindow());
      // Marks the left button as held during the move.
      e.motion.state = SDL_BUTTON_LMASK;
      e.motion.x = int(std::lround(at.x));
      e.motion.y = int(std::lround(at.y));
    } else {
      e.button.windowID = SDL_GetWindowID(window.sdlWindow());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = int(std::lround(at.x));
      e.button.y = int(std::lround(at.y));
    }
    SDL_PushEvent(&e);
    // A failed assertion leaves this lambda and not the test, so the calls after it still run.
    ASSERT_TRUE(window.PumpInput());
    // One frame for each event, as in Drag; otherwise press, moves and release could fall
    // together.
    Step();
    window.Present(renderer);
  };
  push(SDL_MOUSEBUTTONDOWN, from);
  // The same path as in the drag test between groups, so the same arrangement is expected, this
  // time through the window's own input.
  for (const engine::Vector2 at : {engine::Vector2{from.x + 20, from.y}, engine::Vector2{(from.x + to.x) / 2, to.y},
                                   engine::Vector2{to.x - 5, to.y}, engine::Vector2{to.x - 5, to.y}})
    push(SDL_MOUSEMOTION, at);
  push(SDL_MOUSEBUTTONUP, {to.x - 5, to.y});
  EXPECT_EQ(Reported(1), (Groups{kThreeGroups[0], {kThreeGroups[2][0], two, ten, kThreeGroups[2][2]}}));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // PumpInput returned true for every event so far; false is its sign that the window was asked to
  // close.
  EXPECT_FALSE(window.PumpInput());
  window.Close();
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest
