// The sit-and-go manager at a deals table on the fake game server: the phase a late arrival's time
// left falls into, the spin time from the timers configuration, the machines it asks for (idle at a
// game start, the result screen and the next-game timer; kicked off for a new game, resumed for a toss
// in progress), and a table without a configuration or without Init asking for nothing to start.
#include "game/screens/tournaments/SnGManager.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "game/screens/tournaments/UiRummySlotMachine.h"
#include "tests/game/screens/tournaments/TournamentTableFixture.h"

namespace PelorinGames::Rummy::tourneytest {
namespace {

constexpr int64_t kTable = 9200000003501;
// The values are milliseconds: 5000 for the spin, 2000 for the result, 3000 for the prize's
// fly-out and 1000 of delay after them, so a toss with 6000 ms left is at the very start of the
// fly-out.
const std::string kTimers = FakeGameServer::Frame("p266", R"("f1":5000,"f2":2000,"f3":3000,"f4":1000)");

TEST(SlotMachinePhaseTest, TheTimeLeftFallsIntoSpinFlyOutResultOrNothing) {
  SM_SPIN_AND_GO_TIMERS_CONFIG config;
  config.spinnerTime = 5000;
  config.prizeUpdateTime = 3000;
  config.resultTime = 2000;
  config.tossAnimationDelayTime = 1000;
  struct Case {
    int64_t timeLeftMs;
    SlotMachinePhase phase;
    int32_t seconds;
  };
  // The time left is measured back from the end: 1000 of delay, 2000 of result, 3000 of fly-out
  // and 5000 of spin, 11000 in all. With 7000 left, 7000 - 6000 = 1000 ms of spin remain, so 1 s;
  // with 2500 left, 1500 ms of result remain, cut down to 1 s. The borders differ: 6000 already
  // counts as fly-out with its full 3 s, while 3000 and 1000 still belong to the phase that is
  // ending, with 0 s.
  const std::vector<Case> cases = {
      {11000, SlotMachinePhase::SpinnerPhase1, 5},    {7000, SlotMachinePhase::SpinnerPhase1, 1},
      {6000, SlotMachinePhase::PrizeFlyOutPhase2, 3}, {3000, SlotMachinePhase::PrizeFlyOutPhase2, 0},
      {2500, SlotMachinePhase::ShowResultPhase3, 1},  {1000, SlotMachinePhase::ShowResultPhase3, 0},
      {500, SlotMachinePhase::None, 0},               {-20, SlotMachinePhase::None, 0},
  };
  for (const Case& c : cases) {
    const SlotMachinePhaseAndTime got = SnGManager::GetSlotMachinePhase(config, c.timeLeftMs);
    EXPECT_EQ(got.first, c.phase) << c.timeLeftMs;
    EXPECT_EQ(got.second, c.seconds) << c.timeLeftMs;
  }
}

struct Load {
  Node parent;
  int32_t spinTime;
  int64_t tableId;
  bool kicks;
};

class SnGManagerTest : public TournamentTableFixture {
protected:
  // Init is left to the tests, because the table id and variant passed to it decide which messages
  // the manager answers.
  void SetUp() override {
    TournamentTableFixture::SetUp();
    ASSERT_TRUE(OpenTable(kTable, 3));
    holder = engine::GameObject::Create("SnG", Session()._parentTransform.Get());
    manager = holder->AddComponent<SnGManager>();
    // Each request is kept as a tuple in the signal's argument order: parent, spin time in
    // seconds, table id, and the callback that receives the loaded machine.
    auto heard = Hear<SigLoadSlotMachine, Node, int32_t, int64_t, engine::Delegate<void(engine::Handle<UiRummySlotMachine>)>>();
    loads = heard;
  }
  // Sends a frame and runs frames until its signal has been heard.
  template <class Sig, class Record>
  void Send(const std::string& frame) {
    // The inner parentheses keep the comma between the template arguments from splitting the
    // macro's argument. A failed assertion leaves only this helper, and the calling test runs on.
    ASSERT_TRUE((Deliver<Sig, Record>({frame})));
  }
  // Kicks the last asked-for machine off on a machine made here; the run's parameters and phase.
  UiRummySlotMachine* KickLast() {
    // Null means that there was no request, or that the last one was for an idle machine and
    // carries no callback to run.
    if (loads->empty()) return nullptr;
    auto& callback = std::get<3>(loads->back());
    if (!callback) return nullptr;
    auto* machine = engine::GameObject::Create("Machine", holder)->AddComponent<UiRummySlotMachine>();
    // Running the callback by hand stands for the end of a load, so the kick-off values can be
    // read from the machine without a template.
    callback(engine::Handle<UiRummySlotMachine>(machine));
    return machine;
  }

  engine::GameObject* holder = nullptr;
  SnGManager* manager = nullptr;
  std::shared_ptr<std::vector<std::tuple<Node, int32_t, int64_t, engine::Delegate<void(engine::Handle<UiRummySlotMachine>)>>>>
      loads;
};

// Without Init the id stays 0 and the variant None, so even the timers message must leave no
// trace: the spin time is still 0 after it.
TEST_F(SnGManagerTest, AManagerThatWasNeverInitialisedMatchesNoMessage) {
  EXPECT_EQ(manager->TableId(), 0);
  EXPECT_EQ(manager->Variant(), GameVariant::None);
  Send<Net::SigSnGTimersConfig, SM_SPIN_AND_GO_TIMERS_CONFIG>(kTimers);
  Send<Net::SigBeginNewGame, SM_BEGIN_NEW_GAME>(FakeGameServer::Frame("p104", R"("f3":120)"));
  Send<Net::SigShowTossInProgress, SM_SHOW_TOSS_IN_PROGRESS>(FakeGameServer::Frame("p162", R"("f3":9000)"));
  EXPECT_EQ(manager->SpinTime(), 0);
  EXPECT_TRUE(loads->empty());
}

TEST_F(SnGManagerTest, ANewGameKicksOffTheWholeRunWithThePrizeWithoutItsFraction) {
  manager->Init(kTable, GameVariant::Deal_SnG);
  Send<Net::SigSnGTimersConfig, SM_SPIN_AND_GO_TIMERS_CONFIG>(
      FakeGameServer::Frame("p266", R"("f1":4500,"f2":2000,"f3":3000,"f4":1000)"));
  EXPECT_EQ(manager->SpinTime(), 4) << "4,500 ms spins 4 s";
  // The prize arrives as a decimal number and is cut, not rounded: 1234.9 becomes 1234, both in
  // the manager and in the parameters handed to the machine.
  Send<Net::SigBeginNewGame, SM_BEGIN_NEW_GAME>(FakeGameServer::Frame("p104", R"("f3":1234.9)"));
  ASSERT_EQ(loads->size(), 1u);
  const auto& [parent, spin, tableId, callback] = loads->front();
  EXPECT_EQ(parent.Get(), Session()._parentTransform.Get()) << "under the manager's parent";
  EXPECT_EQ(spin, 4);
  EXPECT_EQ(tableId, kTable);
  EXPECT_EQ(manager->Prize(), 1234);
  UiRummySlotMachine* machine = KickLast();
  ASSERT_NE(machine, nullptr);
  EXPECT_EQ(machine->Parameters().Prize, 1234);
  EXPECT_EQ(machine->Parameters().AnimTime, 3);
  EXPECT_EQ(machine->Parameters().ResultTime, 2);
  // None marks a run from its beginning; a resumed run would carry the phase it enters.
  EXPECT_EQ(machine->Phase(), SlotMachinePhase::None);
}

TEST_F(SnGManagerTest, ALateArrivalResumesInItsPhaseWithTheLastPrize) {
  manager->Init(kTable, GameVariant::Deal_SnG);
  Send<Net::SigSnGTimersConfig, SM_SPIN_AND_GO_TIMERS_CONFIG>(kTimers);
  // Before any new game of the table the prize is 0.
  Send<Net::SigShowTossInProgress, SM_SHOW_TOSS_IN_PROGRESS>(FakeGameServer::Frame("p162", R"("f3":6000)"));
  ASSERT_EQ(loads->size(), 1u);
  // With 6000 ms left, taking off 2000 of result and 1000 of delay leaves 3000 ms, hence the
  // fly-out with 3 s to go.
  UiRummySlotMachine* machine = KickLast();
  ASSERT_NE(machine, nullptr);
  EXPECT_EQ(machine->Parameters().Prize, 0);
  EXPECT_EQ(machine->Phase(), SlotMachinePhase::PrizeFlyOutPhase2);
  EXPECT_EQ(machine->Parameters().AnimTime, 3) << "the fly-out's seconds left";
  EXPECT_EQ(machine->_SpinTime, 0.0f) << "no spin when resuming in the fly-out";

  // Past the result: nothing is asked for.
  Send<Net::SigShowTossInProgress, SM_SHOW_TOSS_IN_PROGRESS>(FakeGameServer::Frame("p162", R"("f3":500)"));
  // 500 ms is less than the 1000 ms delay, which gives phase None, so the count stays at the one
  // earlier request.
  EXPECT_EQ(loads->size(), 1u);
}

TEST_F(SnGManagerTest, IdleMachinesForTheStartTheResultScreenAndTheNextGameTimer) {
  manager->Init(kTable, GameVariant::Deal_SnG);
  Send<Net::SigGameStart, SM_GAME_START>(FakeGameServer::Frame("p122", R"("f1":10000)"));
  Send<Net::SigFullGameState, SM_FULL_GAME_STATE>(FakeGameServer::Frame("p118", R"("f15":"RUNNING")"));
  Send<Net::SigFullGameState, SM_FULL_GAME_STATE>(FakeGameServer::Frame("p118", R"("f15":"GAME_END_RESULT_SCREEN")"));
  ASSERT_EQ(loads->size(), 2u) << "the game start and the result screen; a running state loads nothing";
  // An empty callback is what marks an idle load: the machine appears, but nothing starts it.
  for (const auto& load : *loads) EXPECT_FALSE(bool(std::get<3>(load))) << "loaded without a kick-off";
}

// The timers supply both the run's lengths and the borders of its phases. A new game can still
// show an idle machine without them, but a toss in progress has no phase to resume in.
TEST_F(SnGManagerTest, WithoutATimersConfigurationANewGameLoadsAnIdleMachineAndATossIsIgnored) {
  manager->Init(kTable, GameVariant::Deal_SnG);
  Send<Net::SigBeginNewGame, SM_BEGIN_NEW_GAME>(FakeGameServer::Frame("p104", R"("f3":120)"));
  ASSERT_EQ(loads->size(), 1u);
  EXPECT_FALSE(bool(std::get<3>(loads->front()))) << "nothing to kick it off with";
  Send<Net::SigShowTossInProgress, SM_SHOW_TOSS_IN_PROGRESS>(FakeGameServer::Frame("p162", R"("f3":9000)"));
  EXPECT_EQ(loads->size(), 1u);
}

TEST_F(SnGManagerTest, AnotherVariantKeepsTheManagerAway) {
  // The table id is the right one here, so the variant alone must keep the manager from answering.
  manager->Init(kTable, GameVariant::Deal);
  Send<Net::SigSnGTimersConfig, SM_SPIN_AND_GO_TIMERS_CONFIG>(kTimers);
  Send<Net::SigBeginNewGame, SM_BEGIN_NEW_GAME>(FakeGameServer::Frame("p104", R"("f3":120)"));
  Send<Net::SigGameStart, SM_GAME_START>(FakeGameServer::Frame("p122", R"("f1":10000)"));
  EXPECT_TRUE(loads->empty());
}

}  // namespace
}  // namespace PelorinGames::Rummy::tourneytest
