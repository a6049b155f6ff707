// The first-time tutorial at the table: made from the shipped "ftue" content when the server says
// the player is new ("p228"), played step by step as the table names the steps, and ended by End,
// a disconnection of any table or the lobby.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "framework/time/TimerService.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiToggleItem.h"
#include "game/cards/UiCard.h"
#include "game/core/GameUtilities.h"
#include "game/screens/tutorial/FTUEStepData.h"
#include "game/screens/tutorial/TutorialComponents.h"
#include "game/screens/tutorial/UiFTUE.h"
#include "game/table/UiPlayer.h"
#include "tests/game/table/TableScreenFixture.h"
#include "support/FakeGameServer.h"
#include "support/FakePointsGame.h"
#include "support/LogCapture.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using engine::Input;
using testsupport::FakeGameServer;
using testsupport::FakePointsGame;

constexpr int64_t kTable = 9400000000001;
constexpr int64_t kOtherTable = 9400000000002;

UiFTUE* Tour() {
  engine::GameObject* node = engine::GameObject::Find(UiFTUE::kObjectName);
  return node != nullptr ? node->GetComponent<UiFTUE>() : nullptr;
}

class TutorialTest : public TableScreenFixture {
protected:
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720);
    Input::Reset();
    RegisterTutorialComponents();
    TableScreenFixture::SetUp();
    Host("Init", R"({"playerId":42,"userName":"Asha","isMultiTableEnabled":true,"maxTableLimit":6})");
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject::Create("TimerService")->AddComponent<VantrelGames::Timer::TimerService>();
    completed = Hear<SigFTUEStepComplete, FTUEStep>();
    skipped = Hear<SigFTUEStepSkipped, FTUEStep>();
  }
  ~TutorialTest() override { Input::Reset(); }

  // A table on a plain server, and the new-player notice on it.
  UiFTUE* OpenWithTour(FakeGameServer& server, int64_t tableId = kTable) {
    if (Open(tableId, server) == nullptr) return nullptr;
    NewPlayer(server);
    if (!Await([] { return Tour() != nullptr; })) return nullptr;
    Step();  // its first frame: it listens from here on
    return Tour();
  }
  void NewPlayer(FakeGameServer& server, size_t connection = 0) { server.Send(connection, {FakeGameServer::Frame("p228")}); }
  void Play(FTUEStep step) { Bound<SigPlayStep>()->Dispatch(step, Node()); }
  static std::vector<FTUEStep> Steps(const std::vector<std::tuple<FTUEStep>>& heard) {
    std::vector<FTUEStep> steps;
    for (const auto& [step] : heard) steps.push_back(step);
    return steps;
  }
  void Tap() {
    Input::PressMouseButton(0);
    Step();
    Input::ReleaseMouseButton(0);
    Step();
  }

  std::shared_ptr<std::vector<std::tuple<FTUEStep>>> completed, skipped;
};

// ---- making the tour ----

TEST_F(TutorialTest, TheNewPlayerNoticeMakesOneTourOnItsTable) {
  FakeGameServer server;
  UiFTUE* tour = OpenWithTour(server);
  ASSERT_NE(tour, nullptr);
  EXPECT_TRUE(games->IsFTUELoaded);
  EXPECT_EQ(tour->mTableID(), kTable);
  // Placed under the table and drawn, since the table is in front; the mask waits for a step.
  EXPECT_EQ(tour->gameObject()->GetParent(), sockets->_socketValue.Find(kTable)->_parentTransform.Get());
  ASSERT_NE(tour->GetComponent<engine::Canvas>(), nullptr);
  EXPECT_TRUE(tour->GetComponent<engine::Canvas>()->enabled());
  ASSERT_TRUE(tour->_Mask);
  EXPECT_FALSE(tour->_Mask->activeSelf());
  // Every step kind but None and End has its entry in the shipped content.
  for (int32_t kind = 1; kind <= 12; ++kind)
    EXPECT_TRUE(std::any_of(tour->_Steps.begin(), tour->_Steps.end(),
                            [kind](const FTUEStepData& s) { return s._StepType == FTUEStep(kind); }))
        << kind;

  // A second notice, on this table or another one, makes no second tour.
  FakeGameServer other;
  ASSERT_NE(Open(kOtherTable, other, 0, true), nullptr);
  NewPlayer(server);
  NewPlayer(other);
  RunFor(1.0);
  size_t tours = 0;
  const engine::Engine& running = engine::Engine::Current();
  for (size_t i = 0; i < running.RootCount(); ++i) tours += running.GetRoot(i)->GetComponentsInChildren<UiFTUE>(true).size();
  EXPECT_EQ(tours, 1u);
}

TEST_F(TutorialTest, AContentThatFailsToLoadIsTriedAgainAtTheNextNotice) {
  // The tutorial's bundle is missing from the device: the load fails and nothing is marked.
  const std::filesystem::path moved = DataDir() / "ftue";
  ASSERT_TRUE(std::filesystem::exists(moved));
  const std::filesystem::path aside = moved.string() + ".aside";
  std::filesystem::rename(moved, aside);

  testsupport::LogCapture logs;
  FakeGameServer server;
  ASSERT_NE(Open(kTable, server), nullptr);
  NewPlayer(server);
  ASSERT_TRUE(Await([&] { return logs.Contains("Failed to load asset : "); }));
  EXPECT_FALSE(games->IsFTUELoaded);
  EXPECT_EQ(Tour(), nullptr);

  std::filesystem::rename(aside, moved);
  NewPlayer(server);
  EXPECT_TRUE(Await([] { return Tour() != nullptr; }));
  EXPECT_TRUE(games->IsFTUELoaded);
}

TEST(FTUEStepDataTest, AStepMadeInCodeHoldsThreeSecondsAtOnceWithoutOffset) {
  const FTUEStepData step;
  EXPECT_EQ(step._HoldTime, 3.0f);
  EXPECT_EQ(step._Delay, 0.0f);
  EXPECT_EQ(step._Offset.x, 0.0f);
  EXPECT_EQ(step._Offset.y, 0.0f);
  EXPECT_EQ(step._Offset.z, 0.0f);
  EXPECT_FALSE(step._Skip);
}

// ---- playing steps ----

TEST_F(TutorialTest, AStepHoldsItsTimeOrEndsAtATapOnItsOwnTable) {
  FakeGameServer server;
  UiFTUE* tour = OpenWithTour(server);
  ASSERT_NE(tour, nullptr);
  FTUEStepData& timer = *std::find_if(tour->_Steps.begin(), tour->_Steps.end(),
                                      [](const FTUEStepData& s) { return s._StepType == FTUEStep::Timer; });
  timer._Delay = 0.5f;
  timer._HoldTime = 3.0f;
  Play(FTUEStep::Timer);
  RunFor(0.4);
  EXPECT_FALSE(tour->IsPlaying());
  RunFor(0.2);
  ASSERT_TRUE(tour->IsPlaying());
  EXPECT_EQ(tour->_Mask->activeSelf(), timer._ShowMask);
  ASSERT_FALSE(timer._OnEnterObjects.empty());
  EXPECT_TRUE(timer._OnEnterObjects[0]._Object->activeSelf());
  RunFor(2.8);
  EXPECT_TRUE(completed->empty());
  RunFor(0.3);
  EXPECT_EQ(Steps(*completed), std::vector<FTUEStep>{FTUEStep::Timer});
  EXPECT_FALSE(tour->_Mask->activeSelf());
  EXPECT_FALSE(timer._OnEnterObjects[0]._Object->activeSelf());

  // A completed step is never played again; a tap ends the next one at once.
  Play(FTUEStep::Timer);
  RunFor(0.7);
  EXPECT_FALSE(tour->IsPlaying());
  Play(FTUEStep::Balance);
  RunFor(0.2);
  ASSERT_TRUE(tour->IsPlaying());
  Tap();
  EXPECT_EQ(Steps(*completed), (std::vector<FTUEStep>{FTUEStep::Timer, FTUEStep::Balance}));
}

TEST_F(TutorialTest, ATapOnABackgroundTableLeavesTheStepToItsTime) {
  FakeGameServer server;
  ASSERT_NE(Open(kOtherTable, server), nullptr);
  FakeGameServer background;
  ASSERT_NE(Open(kTable, background, 0, true), nullptr);
  NewPlayer(background);
  ASSERT_TRUE(Await([] { return Tour() != nullptr; }));
  Step();
  UiFTUE* tour = Tour();
  EXPECT_EQ(tour->mTableID(), kTable);
  EXPECT_FALSE(tour->GetComponent<engine::Canvas>()->enabled());
  Play(FTUEStep::GameInfo);
  RunFor(0.2);
  ASSERT_TRUE(tour->IsPlaying());
  Tap();
  EXPECT_TRUE(completed->empty());
  RunFor(3.0);
  EXPECT_EQ(Steps(*completed), std::vector<FTUEStep>{FTUEStep::GameInfo});
}

TEST_F(TutorialTest, AStepMarkedToSkipIsReportedSkippedAndShowsNothing) {
  FakeGameServer server;
  UiFTUE* tour = OpenWithTour(server);
  ASSERT_NE(tour, nullptr);
  Bound<SigSkipFTUEStep>()->Dispatch(FTUEStep::Discard);
  Play(FTUEStep::Discard);
  RunFor(0.2);
  EXPECT_EQ(Steps(*skipped), std::vector<FTUEStep>{FTUEStep::Discard});
  EXPECT_FALSE(tour->IsPlaying());
  EXPECT_FALSE(tour->_Mask->activeSelf());
  // Not complete, so it may be reported skipped again.
  Play(FTUEStep::Discard);
  RunFor(0.2);
  EXPECT_EQ(skipped->size(), 2u);
  EXPECT_TRUE(completed->empty());
}

TEST_F(TutorialTest, AStopEndsOnlyTheStepThatPlays) {
  FakeGameServer server;
  UiFTUE* tour = OpenWithTour(server);
  ASSERT_NE(tour, nullptr);
  Play(FTUEStep::Avatar);
  RunFor(0.2);
  Bound<SigStopStep>()->Dispatch(FTUEStep::Sort);
  EXPECT_TRUE(tour->IsPlaying());
  Bound<SigStopStep>()->Dispatch(FTUEStep::Avatar);
  EXPECT_EQ(Steps(*completed), std::vector<FTUEStep>{FTUEStep::Avatar});
}

TEST_F(TutorialTest, AStepKindWithoutAnEntryIsLoggedAndIgnored) {
  FakeGameServer server;
  UiFTUE* tour = OpenWithTour(server);
  ASSERT_NE(tour, nullptr);
  testsupport::LogCapture logs;
  Play(FTUEStep::None);
  RunFor(0.2);
  EXPECT_TRUE(logs.Contains("Could not find FTUE step: 0"));
  EXPECT_FALSE(tour->IsPlaying());
  EXPECT_NE(Tour(), nullptr);
}

// The lifted part of the table sits above the mask, and the table shows no expert tips meanwhile.
TEST_F(TutorialTest, TheSortStepLiftsTheSortButtonAboveTheMaskAndPutsItBack) {
  FakeGameServer server;
  UiFTUE* tour = OpenWithTour(server);
  ASSERT_NE(tour, nullptr);
  UiTable* table = TableOf(kTable);
  engine::GameObject* sort = table->mSortBtn->gameObject();
  const bool shown = sort->activeSelf();
  ASSERT_EQ(sort->GetComponent<engine::Canvas>(), nullptr);
  Play(FTUEStep::Sort);
  RunFor(0.2);
  ASSERT_TRUE(tour->IsPlaying());
  engine::Canvas* lifted = sort->GetComponent<engine::Canvas>();
  ASSERT_NE(lifted, nullptr);
  EXPECT_TRUE(lifted->overrideSorting());
  EXPECT_GT(lifted->sortingOrder(), tour->GetComponent<engine::Canvas>()->sortingOrder());
  EXPECT_TRUE(sockets->isFTUEDisplaying);
  EXPECT_EQ(sort->activeSelf(), shown);
  RunFor(3.0);
  EXPECT_EQ(Steps(*completed), std::vector<FTUEStep>{FTUEStep::Sort});
  Step();
  EXPECT_EQ(sort->GetComponent<engine::Canvas>(), nullptr);
  EXPECT_FALSE(sockets->isFTUEDisplaying);
  EXPECT_EQ(sort->activeSelf(), shown);
}

// ---- ending the tour ----

struct EndCase {
  const char* name;
  int which;  // 0: End, 1: this table disconnects, 2: another table disconnects, 3: the lobby
};

class TutorialEndTest : public TutorialTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TutorialEndTest, TheTourGoes) {
  FakeGameServer server;
  FakeGameServer other;
  ASSERT_NE(OpenWithTour(server), nullptr);
  ASSERT_NE(Open(kOtherTable, other, 0, true), nullptr);
  switch (GetParam().which) {
    case 0: Play(FTUEStep::End); break;
    case 1: Bound<SigHangleUiOnDisconnectOrConnect>()->Dispatch(kTable, false); break;
    case 2: Bound<SigHangleUiOnDisconnectOrConnect>()->Dispatch(kOtherTable, false); break;
    default: Bound<SigOpenLobby>()->Dispatch(kOtherTable); break;
  }
  Step();
  EXPECT_EQ(Tour(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ends, TutorialEndTest,
                         ::testing::Values(EndCase{"End", 0}, EndCase{"OwnDisconnection", 1},
                                           EndCase{"OtherDisconnection", 2}, EndCase{"Lobby", 3}),
                         [](const auto& c) { return std::string(c.param.name); });

// ---- the tour through a scripted game ----

class TutorialGameTest : public TutorialTest {
protected:
  // The scripted game with the new-player notice first; returns once Avatar has completed and the
  // next turn has begun.
  UiTable* StartTour(bool autoSort) {
    GameUtilities::SetSortCards(autoSort);
    game.tableId = kTable;
    game.localId = 42;
    game.firstFrames = {FakeGameServer::Frame("p228")};
    game.Install(server);
    analytics = Hear<SigSendAnalyticsEvent, AnalyticEvent, int64_t, std::optional<std::string>>();
    UiTable* table = Open(kTable, server);
    if (table == nullptr || !Await([] { return Tour() != nullptr; })) return nullptr;
    // The deal ends: Avatar plays while the first turn already runs.
    if (!Await([&] { return std::count(completed->begin(), completed->end(), std::tuple{FTUEStep::Avatar}) == 1; }))
      return nullptr;
    server.Send(0, {game.LocalTurn()});
    return table;
  }
  bool Played(AnalyticEvent event) const {
    return std::any_of(analytics->begin(), analytics->end(), [event](const auto& a) { return std::get<0>(a) == event; });
  }

  FakeGameServer server;
  FakePointsGame game;
  std::shared_ptr<std::vector<std::tuple<AnalyticEvent, int64_t, std::optional<std::string>>>> analytics;
};

// After Sort the tour points at the drop button: it does not react when Sort completed (the player
// is being shown it), and reacts as usual when the cards were sorted for the player (Sort skipped).
class TutorialDropStepTest : public TutorialGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TutorialDropStepTest, DropFollowsSortWhetherSortCompletesOrIsSkipped) {
  const bool autoSort = GetParam();
  UiTable* table = StartTour(autoSort);
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(Await([&] { return Tour()->CurrentStep()->_StepType == FTUEStep::Drop && Tour()->IsPlaying(); }));
  const std::vector<FTUEStep> done = Steps(*completed);
  const std::vector<FTUEStep> passed = Steps(*skipped);
  EXPECT_EQ(std::count(done.begin(), done.end(), FTUEStep::Sort), autoSort ? 0 : 1);
  EXPECT_EQ(std::count(passed.begin(), passed.end(), FTUEStep::Sort), autoSort ? 1 : 0);
  EXPECT_EQ(table->mDropBtn->IsInteractive(), autoSort);
  Tap();
  ASSERT_TRUE(Await([&] { return std::get<0>(completed->back()) == FTUEStep::Drop; }));
  EXPECT_TRUE(table->mDropBtn->IsInteractive());
  // The tap ended the step only: no drop went to the server.
  EXPECT_EQ(server.Count(0, "p077"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Sorting, TutorialDropStepTest, ::testing::Values(false, true),
                         [](const auto& c) { return std::string(c.param ? "SortedForThePlayer" : "NotSorted"); });

TEST_F(TutorialGameTest, ANewPlayersFirstGameRunsTheTourFromAvatarToEnd) {
  UiTable* table = StartTour(false);
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(Played(AnalyticEvent::TutorialPlayed));
  ASSERT_TRUE(Await([&] { return Tour()->CurrentStep()->_StepType == FTUEStep::Drop && Tour()->IsPlaying(); }));
  EXPECT_EQ(Steps(*completed), (std::vector<FTUEStep>{FTUEStep::Avatar, FTUEStep::Sort}));
  Tap();
  // The local turn runs: PickCard follows.
  ASSERT_TRUE(Await([&] { return std::get<0>(completed->back()) == FTUEStep::PickCard; }));

  // The draw brings the Timer step with its card.
  Bound<SigOnCloseDeckClicked>()->Dispatch(kTable);
  ASSERT_TRUE(Await([&] { return table->mHandCards.size() == 14; }));
  ASSERT_TRUE(Await([&] { return std::get<0>(completed->back()) == FTUEStep::Timer; }));
  Bound<SigOnCardDiscard>()->Dispatch(kTable, engine::Handle<UiCard>(table->TableCard(game.firstHand[0])));
  ASSERT_TRUE(Await([&] { return table->mHandCards.size() == 13 && table->mCurrentPlayer && table->mCurrentPlayer->IsLocalPlayer(); }));
  // The second draw: DragCard, then GameInfo and Balance in turn.
  Bound<SigOnCloseDeckClicked>()->Dispatch(kTable);
  ASSERT_TRUE(Await([&] { return std::get<0>(completed->back()) == FTUEStep::Balance; }));
  const std::vector<FTUEStep> steps = Steps(*completed);
  for (FTUEStep step : {FTUEStep::DragCard, FTUEStep::GameInfo})
    EXPECT_NE(std::find(steps.begin(), steps.end(), step), steps.end()) << int32_t(step);

  // The local declaration: DeclareYou, then the tour ends.
  RunFor(0.2);
  Bound<SigOnFinishCard>()->Dispatch(engine::Handle<UiCard>(table->TableCard(game.firstHand[1])), kTable);
  ASSERT_TRUE(Await([&] { return table->mDeclaringCards; }));
  ASSERT_TRUE(Await([&] { return Tour() == nullptr; }));
  EXPECT_EQ(std::get<0>(completed->back()), FTUEStep::DeclareYou);
  EXPECT_TRUE(Played(AnalyticEvent::TutorialEnded));
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest
