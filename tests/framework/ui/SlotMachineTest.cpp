// The prize slot machine on the manual clock: the stop table, each reel's own spin time within the
// 0..10 s range, the completion at the machine's spin time, the spring dip, and the reels ending
// on their symbols.
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "framework/ui/SlotMachine.h"

namespace {

using VantrelGames::ListRows;
using VantrelGames::UiBase;
using VantrelGames::UiItem;
using VantrelGames::SlotMachine::ReelUnits;
using VantrelGames::SlotMachine::UiReelBehaviour;
using VantrelGames::SlotMachine::UiSlotBehaviour;
using VantrelGames::SlotMachine::UiSlotMachine;

// Notes when the spin is reported complete.
struct WatchedMachine : UiSlotMachine {
  // Stores the clock time of each report, so the tests can check both when it came and that it
  // came exactly once.
  void OnSpinComplete() override { completedAt.push_back(engine::Time::time()); }
  std::vector<double> completedAt;
};

class SlotMachineTest : public uitest::UiFixture {
protected:
  SlotMachineTest() {
    // Shared UI state is static, so it is cleared before the first object is made and again when
    // the fixture goes.
    UiBase::ResetShared();
    // Rows are made the way their templates are: a reel window with its strip, or a symbol.
    ListRows::SetObjectCopier([this](const engine::GameObject& source, engine::GameObject* parent) {
      // Only the name of the source is looked at, nothing is cloned from it: "Slot" gives a full
      // reel, any other name gives a symbol.
      return source.GetName() == "Slot" ? MakeReel(parent)->gameObject() : MakeSymbol(parent)->gameObject();
    });
  }
  ~SlotMachineTest() override {
    // The copier captures this fixture, so it must be removed before the fixture is gone.
    ListRows::SetObjectCopier(nullptr);
    UiBase::ResetShared();
  }

  static UiItem* MakeSymbol(engine::GameObject* parent) {
    engine::RectTransform* row = Node("Symbol", parent, {100, 100});
    row->gameObject()->AddComponent<engine::Image>();
    return row->gameObject()->AddComponent<UiItem>();
  }

  UiSlotBehaviour* MakeReel(engine::GameObject* parent) {
    engine::RectTransform* window = Node("Slot", parent, {100, 100});
    engine::RectTransform* strip = Node("Strip", window, {100, 0});
    strip->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    strip->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetEnabled(false);
    // The symbol template hangs under the window, not the strip, so the strip's children are just
    // the symbols, four for four sprites.
    engine::GameObject* symbolTemplate = MakeSymbol(window->gameObject())->gameObject();
    auto* reel = strip->gameObject()->AddComponent<UiReelBehaviour>();
    reel->_Grid = strip->gameObject();
    reel->_Template = symbolTemplate;
    auto* slot = window->gameObject()->AddComponent<UiSlotBehaviour>();
    slot->_UiReelBehaviour = reel;
    slot->_AnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Read at the moment a reel is made, so a test has to set `spring` before the machine builds
    // its reels.
    slot->_HasSpringEffect = spring;
    // With these three values the dip adds 2 s to a reel's last movement: a 3 s spin last moves at
    // 5 s.
    slot->_SpringEffectDistance = 5;
    slot->_SpringEffectDuration = 5;
    slot->_SpringEffectSpeed = 5;
    return slot;
  }

  WatchedMachine* MakeMachine(float spinTime, float offset) {
    engine::Canvas* canvas = RootCanvas("Slots");
    engine::RectTransform* grid = Node("Grid", RectOf(canvas), {300, 100});
    auto* machine = canvas->gameObject()->AddComponent<WatchedMachine>();
    machine->_Grid = grid->gameObject();
    // Serves only by its name, which makes the copier build a reel for each row.
    machine->_Template = Node("Slot", RectOf(canvas))->gameObject();
    machine->_SpinTime = spinTime;
    machine->_TimeOffset = offset;
    machine->_SpaceBetweenTwoSymbolsInSameReel = 20;
    // Four symbols of 100 with a gap of 20 make one turn of the strip 4 x 120 = 480.
    for (int i = 0; i < 4; ++i) machine->_SpritesPerReel.push_back(std::make_shared<engine::Sprite>());
    Step();
    return machine;
  }

  static float StripY(const UiSlotBehaviour* reel) {
    return engine::Transform::Of(reel->_UiReelBehaviour->gameObject())->localPosition().y;
  }

  // Runs `seconds` of 0.05 s frames and gives, per reel, the time its strip last moved.
  std::vector<double> LastMoves(const std::vector<UiSlotBehaviour*>& reels, double seconds) {
    // A reel that does not move at all keeps 0 here.
    std::vector<double> last(reels.size(), 0);
    std::vector<float> y(reels.size());
    for (size_t i = 0; i < reels.size(); ++i) y[i] = StripY(reels[i]);
    const double end = engine::Time::time() + seconds;
    while (engine::Time::time() < end) {
      // Positions are compared after each frame, so a recorded time can be off by about a frame;
      // the 0.11 s tolerance in the test allows for two.
      Step(0.05);
      for (size_t i = 0; i < reels.size(); ++i)
        if (StripY(reels[i]) != y[i]) {
          y[i] = StripY(reels[i]);
          last[i] = engine::Time::time();
        }
    }
    return last;
  }

  bool spring = false;
};

TEST_F(SlotMachineTest, TheStopTableReachesTheLowerHalfInLessThanOneTurn) {
  // The first number is the distance to travel, the second the resting position. With a turn of
  // 480, symbol 1 rests at 120 and travels 480 - 120 = 360. Symbol 3 lies past the half (2), so a
  // whole turn is added: 480 - 360 + 480 = 600.
  const std::map<int32_t, ReelUnits> expected = {{0, {480, 0}}, {1, {360, 120}}, {2, {240, 240}}, {3, {600, 360}}};
  EXPECT_EQ(UiSlotBehaviour::StopTable(100, 4, 20), expected);
  // A turn is 3 x 110 = 330, so symbol 2 travels 330 - 220 + 330 = 440 and rests at 220.
  const std::map<int32_t, ReelUnits> odd = {{0, {330, 0}}, {1, {220, 110}}, {2, {440, 220}}};
  EXPECT_EQ(UiSlotBehaviour::StopTable(100, 3, 10), odd) << "half of 3 is 1: symbol 2 takes more than a turn";
}

TEST_F(SlotMachineTest, EachReelSpinsForItsOwnTimeAndStopsOnItsSymbol) {
  struct Case {
    bool spring;
    float spinTime, offset;
    std::vector<double> stops;  // when each reel's strip last moves
  } cases[] = {
      {false, 8, 1.5f, {8, 9.5, 10}},  // the third reel's 11 s is cut to 10 s
      {false, 3, 0.5f, {3, 3.5, 4}},
      {true, 3, 0.5f, {5, 5.5, 6}},    // the dip and the way back take 1 s each
  };
  for (const Case& c : cases) {
    // Set before the machine is made, as the copier reads it for every reel.
    spring = c.spring;
    WatchedMachine* machine = MakeMachine(c.spinTime, c.offset);
    const double start = engine::Time::time();
    // One reel per entry, and each entry is the index of the symbol to stop on.
    machine->KickOff({1, 3, 0});
    const std::vector<UiSlotBehaviour*> reels = machine->GetChildren<UiSlotBehaviour>(true);
    ASSERT_EQ(reels.size(), 3u);
    // 12 s outlasts the slowest reel, which stops at 10 s.
    const std::vector<double> last = LastMoves(reels, 12);
    for (size_t i = 0; i < reels.size(); ++i)
      EXPECT_NEAR(last[i] - start, c.stops[i], 0.11) << "reel " << i << " of " << c.spinTime << "+" << c.offset;
    // Symbols 1, 3 and 0 rest at the second number of their stop table rows. The comparison is
    // exact, so the last frame must put the strip on its position and not just near it.
    EXPECT_EQ(StripY(reels[0]), 120);
    EXPECT_EQ(StripY(reels[1]), 360);
    EXPECT_EQ(StripY(reels[2]), 0);
    ASSERT_EQ(machine->completedAt.size(), 1u);
    // Completion does not wait for the later reels or the dip: in the first case it comes at 8 s
    // while the other reels run on to 9.5 s and 10 s.
    EXPECT_NEAR(machine->completedAt[0] - start, c.spinTime, 0.051) << "complete at the machine's spin time";
    EXPECT_EQ(reels[0]->_UiReelBehaviour->GetChildren(true).size(), 4u) << "one symbol per sprite";
    EXPECT_EQ(reels[0]->mMaxYPosReelCanGoTo(), 480);
    E().DestroyImmediate(machine->gameObject());
  }
}

TEST_F(SlotMachineTest, ASymbolOffTheStripIsLoggedAndTheReelStaysStill) {
  WatchedMachine* machine = MakeMachine(2, 0);
  // The strip has symbols 0 to 3, so 7 has no stop position.
  machine->KickOff({7});
  const std::vector<UiSlotBehaviour*> reels = machine->GetChildren<UiSlotBehaviour>(true);
  ASSERT_EQ(reels.size(), 1u);
  // Runs past the 2 s spin time, so that the completion is due as well.
  RunFor(3, 0.05);
  EXPECT_EQ(StripY(reels[0]), 0);
  EXPECT_TRUE(mLogs.Contains("no symbol 7 among 4"));
  // A reel that cannot spin must not hold back the machine's completion.
  EXPECT_EQ(machine->completedAt.size(), 1u);
}

}  // namespace
