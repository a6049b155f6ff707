// Expert tips and the best-group button on a table of the fake game server, its hand rebuilt from a
// running full state: a tip's message and highlights, a newer tip that cancels the older one's
// clear, a touched card, tips that show nothing, and when the best-group button may show, then the
// pop-up it opens and its "group now".
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/localisation/Localization.h"
#include "framework/ui/Notification.h"
#include "game/cards/UiCard.h"
#include "game/table/UiPlayer.h"
#include "game/table/decks/UiOpenDeck.h"
#include "game/table/hand/UiGroupElements.h"
#include "game/table/tips/UiBestGroup.h"
#include "engine/ui/Screen.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using testsupport::FakeGameServer;
using VantrelGames::Locale::Localization;

// Opens one table through the shared fixture, feeds it server frames and signals, and compares the
// table's own fields with the signals it sent out. Setup waits until the hand and its groups are
// built and only then starts recording notices, so the counts in the tests begin with their own
// tips. Each tip travels as a frame, and the helper returns once its signal has been heard. The
// best-group tests add the session and table values that allow the button. Simulated time moves on
// through RunFor, so delays are checked by running just short of them and just past them.
constexpr int64_t kTable = 9200000000901;

// 13 cards in four groups: {11, 10}, {13, 14, 12}, {20 .. 23}, {24 .. 27}; card 40 on the open deck.
std::string RunningHand() {
  std::string json = R"("f15":"RUNNING","f5":40,"f6":3,"f25":-1,"f9":7,"f10":20000,"f11":30000,"f13":[)";
  // Each tuple is card id, group and position within the group. The positions differ from the
  // order in the list, so group 0 must come out as 11, 10 and group 1 as 13, 14, 12.
  const std::vector<std::tuple<int, int, int>> hand = {{10, 0, 1}, {11, 0, 0}, {12, 1, 2}, {13, 1, 0}, {14, 1, 1}};
  std::vector<std::tuple<int, int, int>> all = hand;
  // Four cards share a group, then the next one starts: i = 5 gives card 25 in group 2 + 5 / 4 = 3
  // at position 5 % 4 = 1.
  for (int i = 0; i < 8; ++i) all.emplace_back(20 + i, 2 + i / 4, i % 4);
  // Doubled braces are fmt's escape for literal ones. The first entry has no comma before it and
  // reads {"f1":10,"f2":0,"f4":1}.
  for (size_t i = 0; i < all.size(); ++i)
    json += fmt::format(R"({0}{{"f1":{1},"f2":{2},"f4":{3}}})", i ? "," : "", std::get<0>(all[i]), std::get<1>(all[i]),
                        std::get<2>(all[i]));
  return json + "]";
}

class ExpertTipsTest : public TableScreenFixture {
protected:
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720);
    TableScreenFixture::SetUp();
    table = Open(kTable, server);
    ASSERT_NE(table, nullptr);
    // Recording starts before the frame is sent, since the wait below needs to find the signal in
    // this list.
    auto fullStates = Hear<Net::SigFullGameState, SM_FULL_GAME_STATE>();
    server.Send(0, {FakeGameServer::Frame("p118", RunningHand())});
    ASSERT_TRUE(Await([&] { return !fullStates->empty(); }));
    // Later tests index the four groups and look up cards by id, so setup stops here if the hand
    // was not built as sent.
    ASSERT_EQ(table->mHandCards.size(), 13u);
    ASSERT_EQ(table->mGroupElements.size(), 4u);
    RunFor(0.1);
    // The three recorders start after the table has settled. A notice sent during setup would
    // otherwise be counted by tests that expect exactly one.
    notices = Hear<SigSendNotification, VantrelGames::Notification, int64_t>();
    hidden = Hear<SigHideNotification, std::string, int64_t>();
    tips = Hear<Net::SigExpertTipsBetterAction, SM_EXPERT_TIP_BETTER_ACTION>();
  }
  // Looks the session up anew on each call and dereferences the result, so it may be used only
  // after setup has opened the table.
  Net::SocketModelBase& Session() { return *sockets->_socketValue.Find(kTable); }
  // The argument order is not the field order: bestHand comes last here but is written to f2,
  // before the better card in f3 and the selected card in f4.
  void Tip(const std::string& action, int better, int selected, int seconds, const std::string& bestHand = "[]") {
    // The count is taken before sending, so an earlier tip cannot end the wait: with one tip
    // already heard, the wait needs a second.
    const size_t heard = tips->size();
    server.Send(0, {FakeGameServer::Frame("p263", fmt::format(R"("f1":"{0}","f2":{1},"f3":{2},"f4":{3},"f5":{4})", action,
                                                              bestHand, better, selected, seconds))});
    ASSERT_TRUE(Await([&] { return tips->size() > heard; }, 0.0));
  }
  // Gives false for a card the table does not have, for a card without a highlight object and for
  // a highlight that is switched off.
  bool CardLit(int id) const {
    const UiCard* card = table->TableCard(id);
    return card != nullptr && card->mExpertTipsHighlight && card->mExpertTipsHighlight->gameObject()->activeSelf();
  }
  bool GroupLit(size_t index) const { return table->mGroupElements[index]->IsGroupHighlighted(); }

  FakeGameServer server;
  // Set by Open in setup and not owned here; the fixture's tests only borrow it.
  UiTable* table = nullptr;
  std::shared_ptr<std::vector<std::tuple<VantrelGames::Notification, int64_t>>> notices;
  std::shared_ptr<std::vector<std::tuple<std::string, int64_t>>> hidden;
  std::shared_ptr<std::vector<std::tuple<SM_EXPERT_TIP_BETTER_ACTION>>> tips;
};

TEST_F(ExpertTipsTest, AWrongPickNamesTheBestGroupAndLightsItsCardsAndGroups) {
  // The best group of the open card 40 holds the player's whole first group and card 20.
  Tip("wrongPick", 40, 0, 5, R"([{"f1":[11,10,40,20],"f2":"PURE_SEQ","f3":0}])");
  ASSERT_TRUE(table->mExpertTipData.has_value());
  EXPECT_EQ(table->mExpertTipData->GroupName, Localization::Get("txt_et_valid_seq"));
  // This list holds group indexes while the next one holds card ids. Cards 11 and 10 make up all
  // of group 0, so index 0 stands for both; card 20 is one of four in its group and is listed by
  // itself.
  EXPECT_EQ(table->mExpertTipData->ExpertTipsGroup, std::vector<int32_t>{0}) << "a whole group of the player";
  EXPECT_EQ(table->mExpertTipData->ExpertTipsHandCards, std::vector<int32_t>{20}) << "the rest one by one";
  EXPECT_TRUE(CardLit(40)) << "the open deck's top card";
  EXPECT_TRUE(CardLit(20));
  EXPECT_TRUE(GroupLit(0));
  EXPECT_FALSE(GroupLit(1));
  ASSERT_EQ(notices->size(), 1u);
  // A reference into the recorded list, used again at the end of the test. Another notice could
  // make the vector reallocate, so copy the notice if a further tip is ever added in between.
  const VantrelGames::Notification& notice = std::get<0>(notices->back());
  EXPECT_EQ(notice.Type, 3);
  EXPECT_EQ(notice.Priority, 6);
  EXPECT_FLOAT_EQ(notice.ShowTime, 5.0f);
  EXPECT_NE(notice.Message.find(Localization::Get("et_msg_wrongpick_text2") + Localization::Get("txt_et_valid_seq")),
            std::string::npos)
      << "the group's name after its lead-in";
  // The message template's placeholder must have been filled in.
  EXPECT_EQ(notice.Message.find("{0}"), std::string::npos);

  // Touching a card takes the highlights away; the message stays for its time.
  table->OnCardSelected(engine::Handle<UiCard>(table->TableCard(24)));
  EXPECT_FALSE(CardLit(20));
  EXPECT_FALSE(GroupLit(0));
  EXPECT_TRUE(hidden->empty());
  EXPECT_TRUE(table->mExpertTipData.has_value());
  // Just past the tip's 5 seconds, which were not restarted by the touch.
  RunFor(5.1);
  EXPECT_FALSE(table->mExpertTipData.has_value());
  ASSERT_EQ(hidden->size(), 1u);
  EXPECT_EQ(std::get<0>(hidden->back()), notice.ID);
}

TEST_F(ExpertTipsTest, ANewTipCancelsTheEarlierTipsPendingClear) {
  // Without a cancel this tip would clear at 5 s. The second tip arrives at 2 s and ends at 7 s;
  // the checks fall at 2 + 3.5 = 5.5 s and 5.5 + 1.7 = 7.2 s, one on each side of the new end.
  Tip("jokerDiscarded", 0, 40, 5);
  RunFor(2.0);
  Tip("shouldDeclare", 24, 0, 5);
  ASSERT_TRUE(table->mExpertTipData.has_value());
  EXPECT_TRUE(CardLit(24)) << "a hand card to declare with lights up itself";
  RunFor(3.5);
  EXPECT_TRUE(table->mExpertTipData.has_value()) << "the first tip's time has passed; the new tip stays";
  EXPECT_TRUE(CardLit(24));
  RunFor(1.7);
  EXPECT_FALSE(table->mExpertTipData.has_value());
  EXPECT_FALSE(CardLit(24));
}

TEST_F(ExpertTipsTest, TipsThatShowNothing) {
  // Puts a tip in place first, so that the zero-second case below has something to clear.
  Tip("wrongDiscard", 0, 20, 8, R"([{"f1":[20,21,22],"f2":"PURE_SEQ","f3":0}])");
  ASSERT_TRUE(table->mExpertTipData.has_value());
  const size_t shown = notices->size();
  struct Case {
    const char* what;
    std::string action;
    int card;
    int seconds;
  };
  // The order matters: only the first case meets a live tip. The others start with none and show
  // that such a tip does not create one.
  for (const Case& c : {Case{"no time: clears the current tip", "wrongPick", 40, 0}, Case{"an unknown action", "goodMove", 40, 5},
                        Case{"an unknown card", "jokerDiscarded", 999, 5}, Case{"a card beyond the table", "shouldDeclare", 2704, 5}}) {
    // The card is passed as both better and selected, so the case holds whichever of the two the
    // action reads.
    Tip(c.action, c.card, c.card, c.seconds);
    EXPECT_FALSE(table->mExpertTipData.has_value()) << c.what;
    EXPECT_EQ(notices->size(), shown) << c.what;
  }
  EXPECT_FALSE(CardLit(21));
  EXPECT_FALSE(CardLit(20));

  // A wrong pick whose card is in no best-hand group: no name, no suffix, nothing lit in the hand.
  Tip("wrongPick", 40, 0, 5, R"([{"f1":[20,21,22],"f2":"PURE_SEQ","f3":0}])");
  ASSERT_TRUE(table->mExpertTipData.has_value());
  EXPECT_TRUE(table->mExpertTipData->GroupName.empty());
  EXPECT_TRUE(table->mExpertTipData->ExpertTipsHandCards.empty());
  EXPECT_TRUE(table->mExpertTipData->ExpertTipsGroup.empty());
  // The tip itself is still shown, so a notice exists to look at; only the lead-in to the group's
  // name is left out.
  EXPECT_EQ(std::get<0>(notices->back()).Message.find(Localization::Get("et_msg_wrongpick_text2")), std::string::npos);

  // While the first-time tutorial shows, tips are not shown at all.
  sockets->isFTUEDisplaying = true;
  const size_t before = notices->size();
  Tip("jokerDiscarded", 0, 40, 5);
  EXPECT_EQ(notices->size(), before);
  sockets->isFTUEDisplaying = false;
}

class BestGroupButtonTest : public ExpertTipsTest {
protected:
  void SetUp() override {
    // The base setup must run first, because it opens the table and session that the lines below
    // change.
    ExpertTipsTest::SetUp();
    // The table detail is optional, so it needs a value before its fields can be written.
    Session()._TableDetail.emplace();
    Session()._TableDetail->bestGroupEnabled = true;
    Session()._TableDetail->bestGroupVisibilityDelay = 1;
    Session()._GameStateEnum = GameStateEnum::RUNNING;
    table->mLocalPlayer->mPlayerStatus(PlayerStatus::Active);
    table->mIsFirstTurn = false;
    Session()._isActiveTable = true;
    table->UpdateCanvases(true);
  }
  bool ButtonShown() const { return table->mShowBestGroupBtn && table->mShowBestGroupBtn->gameObject()->activeSelf(); }
};

TEST_F(BestGroupButtonTest, TheButtonShowsAfterTheTablesDelayOnlyWhileTheRulesAllow) {
  table->SetBestGroupButtonVisibility(false);
  // The delay is set to 1 second: 0.9 s is still short of it, and the next 0.2 s brings the total
  // to 1.1 s.
  RunFor(0.9);
  EXPECT_FALSE(ButtonShown()) << "the table's delay";
  RunFor(0.2);
  EXPECT_TRUE(ButtonShown());
  table->SetBestGroupButtonVisibility(true);
  EXPECT_FALSE(ButtonShown()) << "forced off at once";

  struct Case {
    const char* what;
    std::function<void()> spoil;
    std::function<void()> mend;
  };
  // Each case breaks one condition and then restores it. Every mend must undo its spoil exactly,
  // or the next case would start with two conditions broken.
  const std::vector<Case> cases = {
      {"the first turn", [&] { table->mIsFirstTurn = true; }, [&] { table->mIsFirstTurn = false; }},
      {"a card in the finish slot", [&] { table->mIsCardInFinishSlot = true; }, [&] { table->mIsCardInFinishSlot = false; }},
      {"14 cards", [&] { table->mHandCards.emplace_back(table->TableCard(40)); }, [&] { table->mHandCards.pop_back(); }},
      {"a dropped player", [&] { table->mLocalPlayer->mPlayerStatus(PlayerStatus::Dropped); },
       [&] { table->mLocalPlayer->mPlayerStatus(PlayerStatus::Active); }},
      {"a table state other than running", [&] { Session()._GameStateEnum = GameStateEnum::DECLARATION_PHASE; },
       [&] { Session()._GameStateEnum = GameStateEnum::RUNNING; }},
      {"the table's offer off", [&] { Session()._TableDetail->bestGroupEnabled = false; },
       [&] { Session()._TableDetail->bestGroupEnabled = true; }},
  };
  for (const Case& c : cases) {
    // Passing here before the spoil shows that the earlier mend worked and that the refusal below
    // comes from this case's condition alone.
    EXPECT_TRUE(table->CanShowBestGroup()) << c.what;
    c.spoil();
    EXPECT_FALSE(table->CanShowBestGroup()) << c.what;
    table->SetBestGroupButtonVisibility(false);
    // Longer than the 1 second delay, so a hidden button means a refusal and not a wait still
    // running.
    RunFor(1.2);
    EXPECT_FALSE(ButtonShown()) << c.what;
    c.mend();
  }
}

TEST_F(BestGroupButtonTest, TheButtonAsksOnceAndGroupNowLaysTheHandOutTheBestWay) {
  auto requests = Hear<Net::SigClientRequest, std::string, std::shared_ptr<const QelPacket>, int64_t>();
  // Shows the button at once, without the delay, so no time has to pass before the tap.
  table->ShowBestGroupIcon();
  ASSERT_TRUE(ButtonShown());
  Tap(table->mShowBestGroupBtn.Get());
  EXPECT_FALSE(ButtonShown());
  ASSERT_FALSE(requests->empty());
  // The request goes out under p105, the name the answer below also carries, while the packet
  // inside it is p265.
  EXPECT_EQ(std::get<0>(requests->back()), "p105");
  EXPECT_EQ(std::get<1>(requests->back())->_id, "p265");

  // A second tap before the answer adds no second listener: one answer opens one pop-up.
  table->OnBestGroupShowClick(nullptr);
  // The four groups hold 4 + 3 + 3 + 3 = 13 cards, each card of the hand once. Their first group
  // differs from the starting 11, 10, so the final check cannot pass on the old layout.
  const std::string best =
      R"([{"f1":[10,11,12,13],"f2":"PURE_SEQ","f3":0},{"f1":[14,20,21],"f2":"IMPURE_SEQ","f3":0},)"
      R"({"f1":[22,23,24],"f2":"PURE_SET","f3":0},{"f1":[25,26,27],"f2":"INVALID","f3":20}])";
  auto answers = Hear<Net::SigBestHand, SM_BEST_HAND>();
  auto asks = Hear<SigShowBestGroup, int64_t, SM_BEST_HAND, NodeCallback>();
  server.Send(0, {FakeGameServer::Frame("p105", R"("f1":)" + best + R"(,"f2":60,"f3":20)")});
  ASSERT_TRUE(Await([&] { return !answers->empty(); }, 0.0)) << "the answer";
  ASSERT_EQ(asks->size(), 1u) << "one pop-up asked for";
  UiBestGroup* popUp = nullptr;
  // The pop-up appears some time after it is asked for, so each try searches the session's parent
  // node again.
  ASSERT_TRUE(Await([&] {
    engine::GameObject* node = Session()._parentTransform.Get();
    popUp = node != nullptr ? node->GetComponentInChildren<UiBestGroup>(false) : nullptr;
    return popUp != nullptr;
  }));
  EXPECT_TRUE(table->isbestGroupPopUpLoaded);
  EXPECT_TRUE(popUp->Advice().showCards);
  EXPECT_TRUE(popUp->mBottomLayerContainer->gameObject()->activeSelf());
  Step();
  Tap(popUp->mAutoGroupBttn.Get());
  RunFor(0.2);
  ASSERT_EQ(table->mGroupElements.size(), 4u);
  std::vector<int> first;
  for (UiCard* card : table->mGroupElements[0]->GetCards()) first.push_back(card->mCardId);
  EXPECT_EQ(first, (std::vector<int>{10, 11, 12, 13}));
  EXPECT_FALSE(table->isbestGroupPopUpLoaded) << "group now closes the pop-up";
}

TEST_F(BestGroupButtonTest, GroupNowOfCardsThatAreNotTheHandsChangesNothing) {
  std::vector<CARD_GROUP_PD> foreign;
  // Thirteen cards, as many as the hand has, but with ids 60 to 72: the refusal has to come from
  // the ids and not from the count.
  for (int i = 0; i < 13; ++i) foreign.push_back({60 + i, i / 4, i % 4});
  table->OnAutoGroupClicked(foreign);
  EXPECT_TRUE(mLogs.Contains("the best group does not hold the hand's cards"));
  EXPECT_EQ(table->mHandCards.size(), 13u);
  // The hand's ids run from 10 to 27, so an id below 40 means the foreign cards were not taken
  // over.
  EXPECT_EQ(table->mHandCards[0]->mCardId < 40, true);
}

TEST_F(ExpertTipsTest, TutorialStepsChainTheNextStepAndLockTheDropControlsWhileTheyArePointedAt) {
  auto plays = Hear<SigPlayStep, FTUEStep, Node>();
  // The drop button must be visible for the skipped sort at the end to lead on to the drop step.
  table->mDropBtn->SetVisibility(true);
  struct Case {
    FTUEStep done;
    std::vector<FTUEStep> next;
    bool dropTakesInput;
  };
  // The cases build on each other: finishing Sort points at the drop button and locks it, and
  // finishing Drop unlocks it again. Drop also chains nothing, hence its empty list.
  const std::vector<Case> cases = {
      {FTUEStep::Sort, {FTUEStep::Drop}, false},  {FTUEStep::Drop, {}, true},
      {FTUEStep::DragCard, {FTUEStep::GameInfo}, true}, {FTUEStep::GameInfo, {FTUEStep::Balance}, true},
      {FTUEStep::DeclareOpp, {FTUEStep::End}, true},
  };
  for (const Case& c : cases) {
    plays->clear();
    // No frame runs between the dispatch and the checks, so the table must react within the
    // dispatch itself.
    Bound<SigFTUEStepComplete>()->Dispatch(c.done);
    std::vector<FTUEStep> next;
    for (const auto& [step, node] : *plays) next.push_back(step);
    EXPECT_EQ(next, c.next) << int(c.done);
    EXPECT_EQ(table->mDropBtn->IsInteractive(), c.dropTakesInput) << int(c.done);
    EXPECT_EQ(table->lastCompletedFTUESTEP, c.done);
  }
  // A skipped sort goes on to the drop step while a drop control shows.
  plays->clear();
  Bound<SigFTUEStepSkipped>()->Dispatch(FTUEStep::Sort);
  ASSERT_EQ(plays->size(), 1u);
  EXPECT_EQ(std::get<0>(plays->back()), FTUEStep::Drop);
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest
