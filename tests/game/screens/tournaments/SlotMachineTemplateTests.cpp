// The shipped "slotmachine" template loaded through the load command at a sit-and-go table on the
// fake game server: idle with its cover, then a prize run on the manual clock whose reels (one per
// stop index) stop with the prize's digits and spades in their windows, and the machine going after
// the fly-out and the result; and the template's own reel symbols (the atlas the build draws) on
// every reel, each reel coming to rest at its own spin time. Set SLOT_MACHINE_SCREENSHOT to a path
// to keep the picture mid-run, SLOT_MACHINE_SYMBOLS to a path prefix to keep the template's
// symbols mid-spin and at rest ("<prefix>-spin.png", "<prefix>-rest.png").
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UiRenderer.h"
#include "framework/ui/SlotMachine.h"
#include "game/screens/tournaments/UiRummySlotMachine.h"
#include "tests/game/screens/tournaments/TournamentTableFixture.h"

namespace PelorinGames::Rummy::tourneytest {
namespace {

using VantrelGames::SlotMachine::Sprites;
using VantrelGames::SlotMachine::UiSlotBehaviour;

constexpr int64_t kTable = 9200000003701;

// The eleven reel symbols, 0 to 9 and the spade, each a 3 x 5 glyph ('#' lit, top row first).
constexpr std::array<const char*, 11> kGlyphs = {
    "####.##.##.####", "..#..#..#..#..#", "###..#####..###", "###..####..####", "#.##.####..#..#",
    "####..###..####", "####..####.####", "###..#..#..#..#", "####.#####.####", "####.####..####",
    ".#.######.#.###"};

// Sprites for the symbols, each glyph drawn 8 pixels to its dot on a light tile.
Sprites SymbolSprites() {
  constexpr int kDot = 8, kWidth = 5 * kDot, kHeight = 7 * kDot;
  Sprites sprites;
  for (size_t i = 0; i < kGlyphs.size(); ++i) {
    auto texture = std::make_shared<engine::Texture2D>(kWidth, kHeight);
    texture->Fill(245, 240, 225, 255);
    const engine::Color32 ink = i == 10 ? engine::Color32{20, 20, 30, 255} : engine::Color32{170, 20, 30, 255};
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const int col = x / kDot - 1, row = 5 - y / kDot;  // y counts from the bottom row
        if (col >= 0 && col < 3 && row >= 0 && row < 5 && kGlyphs[i][row * 3 + col] == '#')
          texture->SetPixel(x, y, ink);
      }
    texture->Apply();
    sprites.push_back(engine::Sprite::Create(texture));
  }
  return sprites;
}

class SlotMachineTemplateTest : public TournamentTableFixture {
protected:
  void SetUp() override {
    TournamentTableFixture::SetUp();
    ASSERT_TRUE(OpenTable(kTable, 3));
  }

  // Asks for a machine the way the sit-and-go manager does and waits for the template to load.
  UiRummySlotMachine* Load(int32_t spinTime) {
    loaded = {};
    using Loaded = engine::Delegate<void(engine::Handle<UiRummySlotMachine>)>;
    Bound<SigLoadSlotMachine>()->Dispatch(Node(Session()._parentTransform.Get()), spinTime, kTable,
                                          Loaded::Bind(receiver, [this](engine::Handle<UiRummySlotMachine> machine) {
                                            loaded = machine;
                                          }));
    if (!Await([&] { return loaded.Get() != nullptr; })) return nullptr;
    return loaded.Get();
  }

  // The symbol shown in the middle of a reel's window: its row under the window's centre.
  static int ShownSymbol(UiSlotBehaviour* reel) {
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector3 centre = engine::RectTransform::Of(reel->gameObject())->position();
    const std::vector<VantrelGames::UiItem*> rows =
        reel->_UiReelBehaviour->GetChildren<VantrelGames::UiItem>(false);
    for (size_t i = 0; i < rows.size(); ++i)
      if (std::abs(engine::RectTransform::Of(rows[i]->gameObject())->position().y - centre.y) < 1) return int(i);
    return -1;
  }

  engine::Handle<UiRummySlotMachine> loaded;
};

TEST_F(SlotMachineTemplateTest, APrizeRunStopsEachReelOnItsDigitThenTheMachineGoes) {
  struct Case {
    int32_t prize;
    std::vector<int> shown;  // per reel; 10 is the spade
  } cases[] = {
      {250, {2, 5, 0, 10, 10}},
      {1204567, {1, 2, 0, 4, 5, 6, 7}},
      {86420135, {0, 10, 10, 10, 10}},  // above seven digits: shown as 0
  };
  for (const Case& c : cases) {
    UiRummySlotMachine* machine = Load(4);
    ASSERT_NE(machine, nullptr) << "the template did not load for " << c.prize;
    EXPECT_EQ(machine->_SpinTime, 4);
    ASSERT_NE(machine->_Cover.Get(), nullptr);
    ASSERT_NE(machine->_ReelPanel.Get(), nullptr);
    EXPECT_TRUE(machine->_Cover->activeSelf()) << "idle, the cover shows";
    EXPECT_FALSE(machine->_ReelPanel->activeSelf());
    machine->_SpritesPerReel = SymbolSprites();

    PrizeFlyOutAnimParameters parameters;
    parameters.Prize = c.prize;
    parameters.AnimTime = 3;
    parameters.ResultTime = 2;
    machine->KickOff(parameters);
    EXPECT_FALSE(machine->_Cover->activeSelf());
    EXPECT_TRUE(machine->_ReelPanel->activeSelf());
    const std::vector<UiSlotBehaviour*> reels = machine->GetChildren<UiSlotBehaviour>(false);
    ASSERT_EQ(reels.size(), c.shown.size()) << c.prize;

    RunFor(2);
    if (c.prize == 1204567) {
      for (int frame = 0; frame < 3; ++frame) {
        engine::Canvas::ForceUpdateCanvases();
        Step();
      }
      engine::UiRenderer renderer;
      renderer.Render();
      if (const char* keep = std::getenv("SLOT_MACHINE_SCREENSHOT")) renderer.SavePng(keep);
    }
    RunFor(5);  // every reel has stopped, its spring dip done; the machine stays for the result
    ASSERT_TRUE(loaded.Get() != nullptr && loaded->gameObject()->activeInHierarchy()) << c.prize;
    EXPECT_TRUE(machine->mParticleSystemObject->activeSelf()) << "the win effect once the reels stop";
    for (size_t i = 0; i < reels.size(); ++i) EXPECT_EQ(ShownSymbol(reels[i]), c.shown[i]) << c.prize << " reel " << i;

    RunFor(3);  // 4 s of spin, then 3 s of fly-out and 2 s of result
    EXPECT_TRUE(loaded.Get() == nullptr || !loaded->gameObject()->activeInHierarchy()) << c.prize;
  }
}

float Distance(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_F(SlotMachineTemplateTest, TheTemplatesSymbolsShowOnEveryReelAndEachReelRestsAtItsOwnTime) {
  UiRummySlotMachine* machine = Load(4);
  ASSERT_NE(machine, nullptr);
  ASSERT_EQ(machine->_SpritesPerReel.size(), 11u) << "the digits and the spade, from the template";
  for (size_t i = 0; i < machine->_SpritesPerReel.size(); ++i) {
    ASSERT_NE(machine->_SpritesPerReel[i], nullptr) << i;
    EXPECT_EQ(machine->_SpritesPerReel[i]->name, i < 10 ? std::to_string(i) : std::string("Spade"));
  }

  PrizeFlyOutAnimParameters parameters;
  parameters.Prize = 250;
  parameters.AnimTime = 3;
  parameters.ResultTime = 2;
  machine->KickOff(parameters);
  const std::vector<UiSlotBehaviour*> reels = machine->GetChildren<UiSlotBehaviour>(false);
  ASSERT_EQ(reels.size(), 5u);
  const std::vector<int32_t> stops = {2, 5, 0, 10, 10};
  for (UiSlotBehaviour* reel : reels) {
    const std::vector<VantrelGames::UiItem*> rows = reel->_UiReelBehaviour->GetChildren<VantrelGames::UiItem>(false);
    ASSERT_EQ(rows.size(), 11u);
    for (size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(rows[k]->GetSprite(), machine->_SpritesPerReel[k]) << k;
  }

  // Reel i spins 4 + 0.25 i s and then dips on its spring (1 s at speed 8 each way: 0.25 s) before
  // it rests: it moves until then, and no more after.
  const auto stripY = [](UiSlotBehaviour* reel) {
    return engine::Transform::Of(reel->_UiReelBehaviour->gameObject())->localPosition().y;
  };
  std::vector<float> lastY(reels.size()), lastMoved(reels.size(), 0);
  for (size_t i = 0; i < reels.size(); ++i) lastY[i] = stripY(reels[i]);
  const char* keep = std::getenv("SLOT_MACHINE_SYMBOLS");
  constexpr int kFrames = 6 * 30;
  for (int frame = 1; frame <= kFrames; ++frame) {
    Step();
    for (size_t i = 0; i < reels.size(); ++i) {
      const float y = stripY(reels[i]);
      if (y != lastY[i]) lastMoved[i] = float(frame) / 30;
      lastY[i] = y;
    }
    if (frame == 2 * 30 && keep) {
      engine::Canvas::ForceUpdateCanvases();
      engine::UiRenderer renderer;
      renderer.Render();
      renderer.SavePng(std::string(keep) + "-spin.png");
    }
  }
  for (size_t i = 0; i < reels.size(); ++i) {
    const float spin = 4 + 0.25f * float(i);
    EXPECT_GE(lastMoved[i], spin) << "reel " << i << " stopped early";
    EXPECT_LE(lastMoved[i], spin + 0.25f + 0.1f) << "reel " << i << " went on after its time";
    EXPECT_EQ(lastY[i], float(reels[i]->mReelIndexUnitsPair().at(stops[i]).YStopPos)) << "reel " << i;
    EXPECT_EQ(ShownSymbol(reels[i]), stops[i]) << "reel " << i;
  }

  // At rest, each window shows its symbol's ink: the deep red of a digit or the black of the spade.
  engine::Canvas::ForceUpdateCanvases();
  engine::UiRenderer renderer;
  renderer.Render();
  if (keep) renderer.SavePng(std::string(keep) + "-rest.png");
  const engine::Color digitInk{0.55f, 0.10f, 0.12f, 1}, spadeInk{0.08f, 0.08f, 0.10f, 1};
  for (size_t i = 0; i < reels.size(); ++i) {
    const engine::Vector3 centre = engine::RectTransform::Of(reels[i]->gameObject())->position();
    int digit = 0, spade = 0;
    for (int y = int(centre.y) - 40; y <= int(centre.y) + 40; ++y)
      for (int x = int(centre.x) - 30; x <= int(centre.x) + 30; ++x) {
        const engine::Color pixel = renderer.PixelAt(x, y);
        digit += Distance(pixel, digitInk) < 0.15f;
        spade += Distance(pixel, spadeInk) < 0.15f;
      }
    if (stops[i] == 10) {
      EXPECT_GT(spade, 300) << "reel " << i;
      EXPECT_EQ(digit, 0) << "reel " << i;
    } else {
      EXPECT_GT(digit, 300) << "reel " << i;
      EXPECT_EQ(spade, 0) << "reel " << i;
    }
  }
}

}  // namespace
}  // namespace PelorinGames::Rummy::tourneytest
