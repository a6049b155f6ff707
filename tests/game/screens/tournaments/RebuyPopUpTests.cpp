// The rebuy offer over a points tournament table, against the fake game server: loaded from its
// template into the table's container as the point-tournament manager does, with the elimination
// record the server sent. Its texts and amounts; the countdown's seconds; Rebuy sending the rejoin
// request (and the server's success answer reaching the player); No, the back key and the end of
// the time leaving through the eliminated dialog, and leaving at once when that dialog is refused;
// a further elimination hiding the offer.
#include "game/screens/tournaments/UiRebuyCustomPopUp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRenderer.h"
#include "framework/ioc/FrameworkSignals.h"
#include "tests/game/screens/tournaments/TournamentTableFixture.h"

namespace PelorinGames::Rummy::tourneytest {
namespace {

constexpr int64_t kTable = 9200000003501;
// Fee 300 for 1,500 chips, 10 s to decide, 2,000 chips needed afterwards.
const std::string kOffer = R"("f0":7,"f1":true,"f2":300,"f3":1500,"f4":10,"f5":600,"f6":2000)";

class RebuyPopUpTest : public TournamentTableFixture {
protected:
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720);
    TournamentTableFixture::SetUp();
  }

  void Open(int64_t tableId = kTable) {
    ASSERT_TRUE(OpenTable(tableId, 0));
    SM_UPDATE_PLAYER local;
    local.tableID = tableId;
    local.userId = kLocal;
    local.tournamentChips = 40;
    Bound<PlayerModel>()->AddPlayer(local);
    Bound<PlayerModel>()->playerBalance = 1000;  // enough for the fee: the offer is made
    disabledTimers = Hear<Net::SigDisableTournamentTimer, int64_t>();
    // Disconnections and quits in the order they came.
    order = std::make_shared<std::vector<std::string>>();
    auto log = order;
    Bound<Net::SigSocketDisconnection>()->AddListener(
        Net::SigSocketDisconnection::Listener::Bind(receiver, [log](int64_t) { log->push_back("disconnect"); }));
    Bound<SigOnGameQuit>()->AddListener(
        SigOnGameQuit::Listener::Bind(receiver, [log](int64_t) { log->push_back("quit"); }));
  }

  // The server eliminates the local player, who can pay the fee: the table's point-tournament
  // manager loads the offer into the table's container and starts it with the record.
  UiRebuyCustomPopUp* Eliminate(const std::string& members = kOffer) {
    if (!Deliver<Net::SigEliminatedFromTournament, SM_ELIMINATED_FROM_TOURNAMENT>(
            {FakeGameServer::Frame("p267", members)}))
      return nullptr;
    UiRebuyCustomPopUp* made = nullptr;
    const auto opened = [&] {
      for (UiRebuyCustomPopUp* offer : Session()._parentTransform->GetComponentsInChildren<UiRebuyCustomPopUp>(true))
        if (offer != mOffer.Get()) made = offer;
      return made != nullptr;
    };
    if (!Await(opened)) return nullptr;
    Step();
    mOffer = made;
    return mOffer.Get();
  }
  UiRebuyCustomPopUp* Offer() const {
    UiRebuyCustomPopUp* offer = mOffer.Get();
    return offer && offer->gameObject()->activeInHierarchy() ? offer : nullptr;
  }
  std::string TimeLeft() const { return Offer() ? TextOf(Offer()->_TimeLeft.Get()) : "-"; }
  void RunOkay() {
    // Okay quits the table, which takes the box with it: its answer is run here rather than from
    // inside the box's own click handling.
    ASSERT_NE(Dialog(), nullptr);
    const std::function<void()> okay = Dialog()->OnOkay;
    ASSERT_TRUE(bool(okay));
    okay();
    RunFor(0.5);
  }

  engine::Handle<UiRebuyCustomPopUp> mOffer;
  std::shared_ptr<std::vector<std::tuple<int64_t>>> disabledTimers;
  std::shared_ptr<std::vector<std::string>> order;
};

TEST_F(RebuyPopUpTest, TheOfferShowsTheChipsTheOfferAndTheSecondsLeft) {
  Open();
  UiRebuyCustomPopUp* offer = Eliminate();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(TextOf(offer->_CurrentChipBalanceMessage.Get()), "Your chips: 40");
  EXPECT_EQ(TextOf(offer->_RequiredChipBalanceMessage.Get()), "Chips needed to play on after a rebuy: 2000");
  EXPECT_EQ(TextOf(offer->_RebuyValMessage.Get()), "Get 1500 chips for Rs.300");
  EXPECT_EQ(Events(), (std::vector<std::pair<AnalyticEvent, std::string>>{{AnalyticEvent::RebuyShown, "300"}}));
  EXPECT_EQ(offer->mTableID, kTable);

  RunFor(0.1);
  EXPECT_EQ(TimeLeft(), "9") << "as soon as any time has passed";
  RunFor(4.0);
  EXPECT_EQ(TimeLeft(), "5");
  RunFor(5.5);
  EXPECT_EQ(TimeLeft(), "0") << "during the last second";
  EXPECT_EQ(Dialog(), nullptr);

  // Set TABLE_SCREENSHOT_REBUY to keep the picture.
  engine::Canvas::ForceUpdateCanvases();
  engine::UiRenderer renderer;
  renderer.Render();
  if (const char* keep = std::getenv("TABLE_SCREENSHOT_REBUY")) renderer.SavePng(keep);
}

TEST_F(RebuyPopUpTest, RebuySendsTheRejoinRequestAndTheServersSuccessReachesThePlayer) {
  Open();
  server.Answer("p244", {FakeGameServer::Frame("p250", R"("f1":"SUCCESS","f2":600,"f3":5)")});
  ASSERT_TRUE((Deliver<Net::SigTournamentInfo, SM_TOURNAMENT_INFO>({FakeGameServer::Frame("p247", R"("f15":1500)")})));
  UiRebuyCustomPopUp* offer = Eliminate();
  ASSERT_NE(offer, nullptr);
  resets->clear();
  Tap(offer->_RebuyBtn.Get());
  EXPECT_TRUE(server.WaitForText(mConnection, "p244"));
  ASSERT_TRUE(Await([&] { return Dialog() != nullptr; }));
  EXPECT_EQ(Offer(), nullptr) << "the offer hides";
  EXPECT_EQ(resets->size(), 1u);
  EXPECT_EQ(Header(), "Rebuy Successful");
  EXPECT_EQ(Message(), "Rebuy successful. You got 1500 chips.");
  RunFor(11.0);
  EXPECT_NE(Session()._tournamentStatus, TournamentStatus::ROUND_LOOSE) << "the time running out does nothing now";
  EXPECT_FALSE(Heard(AnalyticEvent::RebuyNoClicked));
  EXPECT_TRUE(Heard(AnalyticEvent::RebuyAttempted));
  EXPECT_TRUE(disconnections->empty());
  EXPECT_TRUE(quits->empty());
}

TEST_F(RebuyPopUpTest, NoTheBackKeyAndTheEndOfTheTimeLeaveThroughTheEliminatedDialog) {
  enum class Way { No, BackKey, TimeUp };
  for (Way way : {Way::No, Way::BackKey, Way::TimeUp}) {
    SCOPED_TRACE(static_cast<int>(way));
    Open(kTable + static_cast<int>(way));
    UiRebuyCustomPopUp* offer = Eliminate();
    ASSERT_NE(offer, nullptr);
    switch (way) {
      case Way::No: Tap(offer->_NoBtn.Get()); break;
      case Way::BackKey:
        engine::Input::PressKey(engine::KeyCode::Escape);
        Step();
        engine::Input::ReleaseKey(engine::KeyCode::Escape);
        // The back key clicks No, whose click is raised after its half-second delay.
        RunFor(1.0);
        break;
      case Way::TimeUp:
        RunFor(9.5);
        ASSERT_NE(Offer(), nullptr) << "still deciding";
        RunFor(1.0);
        break;
    }
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_EQ(Session()._tournamentStatus, TournamentStatus::ROUND_LOOSE);
    EXPECT_EQ(Header(), "Eliminated");
    EXPECT_EQ(Message(), "You have been eliminated from the tournament.");
    EXPECT_EQ(Events(), (std::vector<std::pair<AnalyticEvent, std::string>>{{AnalyticEvent::RebuyShown, "300"},
                                                                           {AnalyticEvent::RebuyNoClicked, "300"}}));
    EXPECT_EQ(disabledTimers->size(), 1u);
    EXPECT_EQ(*order, std::vector<std::string>{"disconnect"});
    RunFor(2.0);
    RunOkay();
    EXPECT_EQ(*order, (std::vector<std::string>{"disconnect", "quit"}));
    EXPECT_FALSE(Heard(AnalyticEvent::RebuyAttempted));
    EXPECT_EQ(server.Count(mConnection, "p244"), 0u);
  }
}

TEST_F(RebuyPopUpTest, ARefusedEliminatedDialogDisconnectsAndQuitsAtOnce) {
  Open();
  UiRebuyCustomPopUp* offer = Eliminate();
  ASSERT_NE(offer, nullptr);
  Occupy(1);
  ASSERT_EQ(Message(), "busy");
  // The busy dialog lies over the offer and would take a tap: No is answered directly.
  offer->OnNoButtonClick();
  RunFor(0.5);
  EXPECT_EQ(*order, (std::vector<std::string>{"disconnect", "quit"}));
  EXPECT_EQ(std::get<0>(quits->front()), kTable);
}

TEST_F(RebuyPopUpTest, AFurtherEliminationHidesTheOfferWithoutAnAnswer) {
  Open();
  engine::Handle<UiRebuyCustomPopUp> first(Eliminate());
  ASSERT_TRUE(first);
  // Another elimination with a rebuy on offer: the open offer goes without an answer and the
  // manager makes a new one, which answers on its own.
  UiRebuyCustomPopUp* next = Eliminate();
  ASSERT_NE(next, nullptr);
  RunFor(1.0);
  EXPECT_FALSE(first && first->gameObject()->activeInHierarchy());
  EXPECT_FALSE(Heard(AnalyticEvent::RebuyNoClicked));
  EXPECT_TRUE(order->empty());
  EXPECT_EQ(server.Count(mConnection, "p244"), 0u);
  Tap(next->_NoBtn.Get());
  EXPECT_EQ(Header(), "Eliminated");
}

}  // namespace
}  // namespace PelorinGames::Rummy::tourneytest
