// The countdown overlay of a table on the fake game server, from its shipped template: the exit
// button's lock (on, then off once at 3 s; at once for 3 s or less), nothing shown while the table
// tosses, the seconds in the count text, and the overlay hiding at the bar's end and on the toss.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "engine/ui/Screen.h"
#include "engine/ui/UiRenderer.h"
#include "game/table/overlays/UiGameCountdown.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using testsupport::FakeGameServer;

constexpr int64_t kTable = 9200000000601;

class GameCountdownTest : public TableScreenFixture {
protected:
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720);
    TableScreenFixture::SetUp();
    table = Open(kTable, server);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(Await([&] { return bool(table->mUiGameCountdown); }));
    countdown = table->mUiGameCountdown.Get();
    exits = Hear<SigUpdateExitBttn, int64_t, bool>();
    logStates = Hear<SigChangeGameLogGameState, int64_t, GameLogGameStates>();
    starts = Hear<Net::SigGameStart, SM_GAME_START>();
    Step();
  }
  Net::SocketModelBase& Session() { return *sockets->_socketValue.Find(kTable); }
  void GameStart(int ms) {
    const size_t heard = starts->size();
    server.Send(0, {FakeGameServer::Frame("p122", R"("f1":)" + std::to_string(ms))});
    ASSERT_TRUE(Await([&] { return starts->size() > heard; }, 0.0));
  }
  std::vector<bool> Exits() const {
    std::vector<bool> out;
    for (const auto& [t, on] : *exits) out.push_back(on);
    return out;
  }
  bool Shown() const { return countdown->gameObject()->activeSelf(); }

  FakeGameServer server;
  UiTable* table = nullptr;
  UiGameCountdown* countdown = nullptr;
  std::shared_ptr<std::vector<std::tuple<int64_t, bool>>> exits;
  std::shared_ptr<std::vector<std::tuple<int64_t, GameLogGameStates>>> logStates;
  std::shared_ptr<std::vector<std::tuple<SM_GAME_START>>> starts;
};

TEST_F(GameCountdownTest, TheExitButtonIsLockedOnceAtThreeSecondsOrAtOnceForShortCountdowns) {
  Session()._GameStateEnum = GameStateEnum::INITIALIZED;
  GameStart(10000);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(countdown->IsTimerRunning());
  EXPECT_EQ(Exits(), std::vector<bool>{true});
  ASSERT_FALSE(logStates->empty());
  EXPECT_EQ(std::get<1>(logStates->back()), GameLogGameStates::GAME_START_TIMER);
  RunFor(5.8);
  EXPECT_EQ(Exits(), std::vector<bool>{true}) << "4.2 s left";
  EXPECT_EQ(countdown->mCountText->GetText(), "4");
  RunFor(0.4);
  EXPECT_EQ(Exits(), (std::vector<bool>{true, false})) << "three whole seconds left";
  EXPECT_EQ(countdown->mCountText->GetText(), "3");
  RunFor(2.0);
  EXPECT_EQ(Exits(), (std::vector<bool>{true, false})) << "once per start";
  RunFor(2.0);
  EXPECT_FALSE(Shown()) << "hidden when the bar has run out (10.2 s)";

  exits->clear();
  GameStart(3000);
  EXPECT_EQ(Exits(), std::vector<bool>{false}) << "3 s or less: off at once";
  RunFor(1.0);
  EXPECT_EQ(Exits(), std::vector<bool>{false}) << "and not again";
  server.Send(0, {FakeGameServer::Frame("p104")});
  ASSERT_TRUE(Await([&] { return !Shown(); }, 0.0)) << "the toss hides it";
}

TEST_F(GameCountdownTest, NothingShowsWhileTheTableTossesDealsOrRuns) {
  for (GameStateEnum state : {GameStateEnum::TOSS_IN_PROGRESS, GameStateEnum::DEAL_STARTED, GameStateEnum::RUNNING,
                              GameStateEnum::TOSS_COMPLETED}) {
    Session()._GameStateEnum = state;
    const size_t logs = logStates->size();
    GameStart(10000);
    EXPECT_FALSE(Shown()) << int(state);
    EXPECT_TRUE(exits->empty()) << int(state);
    // The game start is reported by the table and again by the countdown it starts.
    ASSERT_EQ(logStates->size(), logs + 2) << int(state);
    EXPECT_EQ(std::get<1>(logStates->back()), GameLogGameStates::GAME_START_TIMER);
  }
  Session()._GameStateEnum = GameStateEnum::INITIALIZED;
  GameStart(0);
  EXPECT_FALSE(Shown()) << "no time, no countdown";
}

TEST_F(GameCountdownTest, TheRunningCountdownIsDrawnOverItsActiveTable) {
  Session()._GameStateEnum = GameStateEnum::INITIALIZED;
  Session()._isActiveTable = true;
  GameStart(10000);
  RunFor(0.1);
  engine::UiRenderer renderer;
  renderer.Render();
  if (const char* keep = std::getenv("RUMMY_KEEP_SCREENSHOT")) renderer.SavePng(keep);
  // The bar's filled part, in the countdown's amber, along the left of the bar (360 px up).
  int amber = 0;
  for (int x = 380; x < 460; ++x) {
    const engine::Color c = renderer.PixelAt(x, 360);
    amber += c.r > 0.85f && c.g > 0.6f && c.g < 0.8f && c.b < 0.3f;
  }
  EXPECT_GT(amber, 40) << "the bar is drawn";

  // Over a table in the background its canvas stays off.
  Session()._isActiveTable = false;
  GameStart(10000);
  RunFor(0.1);
  renderer.Render();
  amber = 0;
  for (int x = 380; x < 460; ++x) {
    const engine::Color c = renderer.PixelAt(x, 360);
    amber += c.r > 0.85f && c.g > 0.6f && c.g < 0.8f && c.b < 0.3f;
  }
  EXPECT_EQ(amber, 0);
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest
