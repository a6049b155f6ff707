// The sit-and-go prize machine at a table on the fake game server: the reels' stop indices for a
// prize, a fresh run flying the prize out and going after the fly-out and the result, runs resumed
// in the fly-out or the result phase (no spin, no fly-out, gone after the time left), and the table's
// messages that end it early (a full state at the result screen keeps it).
#include "game/screens/tournaments/UiRummySlotMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/game/screens/tournaments/TournamentTableFixture.h"

namespace PelorinGames::Rummy::tourneytest {
namespace {

constexpr int64_t kTable = 9200000003601;

TEST(SlotMachineStopIndicesTest, OneReelPerDigitWithSpadesUpToFive) {
  const std::vector<std::pair<int32_t, std::vector<int32_t>>> cases = {
      {250, {2, 5, 0, 10, 10}},
      {7, {7, 10, 10, 10, 10}},
      {0, {0, 10, 10, 10, 10}},
      {100000, {1, 0, 0, 0, 0, 0}},
      {9999999, {9, 9, 9, 9, 9, 9, 9}},
      // Out of range: shown as 0, so that no prize makes more than seven reels.
      {10000000, {0, 10, 10, 10, 10}},
      {-5, {0, 10, 10, 10, 10}},
  };
  for (const auto& [value, indices] : cases)
    EXPECT_EQ(UiRummySlotMachine::GetArrOfIntsToStopSlotMachineAt(value), indices) << value;
}

class RummySlotMachineTest : public TournamentTableFixture {
protected:
  void SetUp() override {
    TournamentTableFixture::SetUp();
    ASSERT_TRUE(OpenTable(kTable, 3));
    flyOuts = Hear<SigPlayPrizeFlyOutAnim, PrizeFlyOutAnimParameters, int64_t>();
    machine = engine::GameObject::Create("Machine", Session()._parentTransform.Get())->AddComponent<UiRummySlotMachine>();
    machine->Init(kTable, 4);
    Step();
  }
  bool Shown() const { return machine->gameObject()->activeSelf(); }
  static PrizeFlyOutAnimParameters Prize(int32_t prize, int32_t anim, int32_t result) {
    PrizeFlyOutAnimParameters p;
    p.Prize = prize;
    p.AnimTime = anim;
    p.ResultTime = result;
    return p;
  }

  UiRummySlotMachine* machine = nullptr;
  std::shared_ptr<std::vector<std::tuple<PrizeFlyOutAnimParameters, int64_t>>> flyOuts;
};

TEST_F(RummySlotMachineTest, AFreshRunSpinsFliesThePrizeOutAndGoesAfterTheFlyOutAndTheResult) {
  machine->KickOff(Prize(250, 3, 2));
  EXPECT_TRUE(Heard(AnalyticEvent::Spinner_start));
  RunFor(3.9);
  EXPECT_TRUE(flyOuts->empty()) << "still spinning";
  RunFor(0.2);
  EXPECT_TRUE(Heard(AnalyticEvent::Spinner_end));
  ASSERT_EQ(flyOuts->size(), 1u);
  EXPECT_EQ(std::get<0>(flyOuts->front()).Prize, 250);
  EXPECT_EQ(std::get<1>(flyOuts->front()), kTable);
  RunFor(4.8);
  EXPECT_TRUE(Shown());
  RunFor(0.3);
  EXPECT_FALSE(Shown()) << "gone 5 s after the spin";
}

TEST_F(RummySlotMachineTest, AResumedRunNeitherSpinsNorFliesOutAndGoesAfterItsTimeLeft) {
  struct Case {
    SlotMachinePhase phase;
    int32_t secondsLeft;
    double goneAfter;
  };
  // Fly-out with 2 s left and a 3 s result: 5 s; the result with 1 s left: 1 s.
  for (const Case& c : {Case{SlotMachinePhase::PrizeFlyOutPhase2, 2, 5.0}, Case{SlotMachinePhase::ShowResultPhase3, 1, 1.0}}) {
    SCOPED_TRACE(int(c.phase));
    machine = engine::GameObject::Create("Machine", Session()._parentTransform.Get())->AddComponent<UiRummySlotMachine>();
    machine->Init(kTable, 4);
    Step();
    flyOuts->clear();
    machine->KickOff(Prize(120, 3, 3), {c.phase, c.secondsLeft});
    EXPECT_EQ(machine->_SpinTime, 0.0f);
    RunFor(c.goneAfter - 0.2);
    EXPECT_TRUE(Shown());
    RunFor(0.4);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(flyOuts->empty());
  }
}

TEST_F(RummySlotMachineTest, AResumedSpinSpinsForItsSecondsLeftAndFliesOut) {
  machine->KickOff(Prize(120, 3, 2), {SlotMachinePhase::SpinnerPhase1, 2});
  EXPECT_EQ(machine->_SpinTime, 2.0f);
  RunFor(2.1);
  EXPECT_EQ(flyOuts->size(), 1u);
}

TEST_F(RummySlotMachineTest, TheTablesMessagesEndItButTheResultScreenKeepsIt) {
  ASSERT_TRUE((Deliver<Net::SigFullGameState, SM_FULL_GAME_STATE>(
      {FakeGameServer::Frame("p118", R"("f15":"GAME_END_RESULT_SCREEN")")})));
  EXPECT_TRUE(Shown());
  ASSERT_TRUE((Deliver<Net::SigFullGameState, SM_FULL_GAME_STATE>({FakeGameServer::Frame("p118", R"("f15":"RUNNING")")})));
  EXPECT_FALSE(Shown());

  for (const std::string& frame : {FakeGameServer::Frame("p103"), FakeGameServer::Frame("p104")}) {
    machine = engine::GameObject::Create("Machine", Session()._parentTransform.Get())->AddComponent<UiRummySlotMachine>();
    machine->Init(kTable, 4);
    Step();
    ASSERT_TRUE(Shown());
    server.Send(mConnection, {frame});
    EXPECT_TRUE(Await([&] { return !Shown(); }, 0.0)) << frame;
  }
}

}  // namespace
}  // namespace PelorinGames::Rummy::tourneytest
