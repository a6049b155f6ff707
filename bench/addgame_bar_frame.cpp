// One frame of the multi-table bar of the cash app, built from the shipped "addgamebar" template:
// six tabs, the front one and five background tables each counting the local player's turn down;
// beside the same bar at rest and the engine's empty frame. "allocs_per_frame" is the number of
// heap allocations per frame; "allocs_in_still_frames" counts only frames whose shown seconds did
// not change, which must do none.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "RatioMain.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "framework/ioc/BindingManager.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/core/SessionModels.h"
#include "game/screens/widgets/UIAddGameItem.h"
#include "game/screens/widgets/UiAddGame.h"
#include "game/session/GameSignals.h"
#include "game/session/SocketDataModel.h"
#include "game/table/UiPlayer.h"

namespace {

namespace R = PelorinGames::Rummy;
using PelorinGames::Networking::SocketDataModel;
using PelorinGames::Networking::SocketModelBase;

// The tables get the ids 100 to 105, this value plus the tab index, so table 100 is the front tab
// and 101 to 105 are the background ones.
constexpr int64_t kFirstTable = 100;
constexpr int64_t kLocal = 42;
constexpr int kTabs = 6;

// Every type that ShownBar later fetches from the bindings table has to be bound here, because its
// lookups use at(), which throws for a missing key.
class BarBindings : public VantrelGames::IOC::BindingManager {
  void SetBindings() override {
    BindingManager::SetBindings();
    AddRoot();
    BindModel<SocketDataModel>();
    BindModel<R::GameDataModel>();
    BindModel<R::PlayerModel>();
    BindSignal<R::SigShowTurnTimer>();
  }
};

struct ShownBar : benchsupport::BenchEngine {
  ShownBar() : benchsupport::BenchEngine("rummy-bench-addgame-bar") {
    // The cash app: its product settings in the content folder.
    config.contentPath = dir / "content";
    std::filesystem::create_directories(config.contentPath / "settings");
    // The temporary stream is closed at the end of this statement, so the settings are on disk
    // before Start() runs.
    std::ofstream(config.contentPath / "settings" / "ProductSettings.json") << R"({"_AppType": "Cash"})";
    Start();
    engine::Screen::SetResolution(1280, 720);
    VantrelGames::RegisterUiToolkitContent();
    R::RegisterSeatComponents();
    R::RegisterAddGameComponents();
    auto* bindings = engine::GameObject::Create("Bindings")->AddComponent<BarBindings>();
    // The bindings object gets one frame before its table is read below.
    engine->Step(1.0 / 30);
    const auto* table = bindings->_Bindings();
    // The static casts are not checked at run time: the type in each typeid key must be the type
    // it is cast to.
    auto sockets = std::static_pointer_cast<SocketDataModel>(table->at(typeid(SocketDataModel)));
    auto players = std::static_pointer_cast<R::PlayerModel>(table->at(typeid(R::PlayerModel)));
    timers = std::static_pointer_cast<R::SigShowTurnTimer>(table->at(typeid(R::SigShowTurnTimer)));
    R::InitData init;
    init.playerId = kLocal;
    init.isMultiTableEnabled = true;
    init.maxTableLimit = kTabs;
    players->initData = init;
    for (int i = 0; i < kTabs; ++i) {
      // Set hands back a reference to the stored session, so the two assignments below change the
      // model itself and not a copy.
      SocketModelBase& session = sockets->_socketValue.Set(kFirstTable + i, SocketModelBase{});
      session._isActiveTable = i == 0;
      session._GameStateEnum = R::GameStateEnum::RUNNING;
    }
    std::ifstream in(std::string(RUMMY_CONTENT_SOURCE_DIR) + "/bundles/widgets/templates/PfUiAddGameBar.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    bar = engine::Template::Parse("PfUiAddGameBar", text.str(), error)->Instantiate()->GetComponent<R::UiAddGame>();
    for (int i = 0; i < kTabs; ++i) bar->OnTableLoaded(kFirstTable + i);
    bar->TabSwitched(kFirstTable, false);
    // Thirty frames of 1/30 s, one second of engine time, let the work of building the bar pass
    // before anything is measured.
    for (int f = 0; f < 30; ++f) Frame();
  }
  // A measured bar frame is a forced canvas update followed by an engine step, while the
  // empty-frame reference runs the step alone; the ratio between them includes the canvas update.
  void Frame() {
    engine::Canvas::ForceUpdateCanvases();
    engine->Step(1.0 / 30);
  }
  // The local player's long turn at every background table.
  void StartCountdowns() {
    for (int i = 1; i < kTabs; ++i) {
      R::PlayerTurnData data;
      data.userId = kLocal;
      data.IsLocalPlayer = true;
      data.turnTimer = R::TurnTimer::Turn;
      // At 1/30 s a frame, a million seconds last 30 million frames, so the turn neither runs out
      // nor comes near the 15 and 5 second thresholds while measuring.
      data.totalTurnTimeSec = 1e6f;
      data.turnTimeLeftInSec = 1e6f;
      data.GreenColorThreshold = 15;
      data.OrangeColorThreshold = 5;
      timers->Dispatch(kFirstTable + i, data);
    }
    // The frame right after the dispatches is run here, which keeps it out of the measured loop.
    Frame();
  }
  // The sum serves only to detect a change. All countdowns run the same way, so ticks cannot
  // cancel out: five tabs going from 900 to 899 lower it by 5.
  int32_t ShownSeconds() const {
    int32_t sum = 0;
    for (const auto& tab : bar->mUIAddGameItems) sum += tab->ShownSeconds();
    return sum;
  }

  R::UiAddGame* bar = nullptr;
  std::shared_ptr<R::SigShowTurnTimer> timers;
};

template <class F>
void Measure(benchmark::State& state, F frame, const ShownBar* shown = nullptr) {
  long allocations = 0;
  long still = 0;
  for (auto _ : state) {
    // The seconds are read before the first count and again after the second, so whatever those
    // reads allocate stays out of the frame's figure.
    const int32_t seconds = shown != nullptr ? shown->ShownSeconds() : 0;
    const int64_t before = benchsupport::AllocationCount();
    frame();
    const int64_t made = benchsupport::AllocationCount() - before;
    allocations += made;
    // Without a bar to watch, every frame counts as still, and both counters then cover the same
    // allocations.
    if (shown == nullptr || shown->ShownSeconds() == seconds) still += made;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
  // This is a total over the run, not an average, so a single allocation in one still frame
  // remains visible however many iterations there are.
  state.counters["allocs_in_still_frames"] = double(still);
}

void BM_EngineEmptyFrame(benchmark::State& state) {
  benchsupport::BenchEngine bench("rummy-bench-addgame-empty");
  bench.Start();
  Measure(state, [&] { bench.engine->Step(1.0 / 30); });
}
BENCHMARK(BM_EngineEmptyFrame);

void BM_BarSixTabsAtRest(benchmark::State& state) {
  ShownBar bar;
  Measure(state, [&] { bar.Frame(); }, &bar);
}
BENCHMARK(BM_BarSixTabsAtRest);

void BM_BarFiveBackgroundCountdowns(benchmark::State& state) {
  ShownBar bar;
  // The turns start before Measure, so the signal dispatches are not part of any measured frame.
  bar.StartCountdowns();
  Measure(state, [&] { bar.Frame(); }, &bar);
}
BENCHMARK(BM_BarFiveBackgroundCountdowns);

}  // namespace

int main(int argc, char** argv) {
  // Each row names its label, the benchmark to divide, the one to divide by, and a note; the names
  // must match the registered functions.
  return benchratio::RunWithRatios(
      argc, argv,
      {{"bar at rest / empty engine frame", "BM_BarSixTabsAtRest", "BM_EngineEmptyFrame", "six idle tabs"},
       {"five counting tabs / bar at rest", "BM_BarFiveBackgroundCountdowns", "BM_BarSixTabsAtRest",
        "what the countdowns add"}});
}
