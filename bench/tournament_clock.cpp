// One frame of a tournament table's game clock running (its text rewritten only when its second
// changes) beside the engine's empty frame. "allocs_per_frame" is the number of heap allocations per
// frame; "allocs_in_still_frames" counts only frames whose shown second did not change, which must do
// none.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ioc/BindingManager.h"
#include "framework/ui/UiProgressBar.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"
#include "game/table/overlays/UiTournamentTimer.h"

namespace {

namespace R = PelorinGames::Rummy;
namespace Net = PelorinGames::Networking;

constexpr int64_t kTable = 100;

// Binds what the clock scene needs. RunningClock later takes the socket model and the time signal
// out of this table by type with at(), which throws if a binding is missing.
class ClockBindings : public VantrelGames::IOC::BindingManager {
  void SetBindings() override {
    BindingManager::SetBindings();
    AddRoot();
    BindModel<Net::SocketDataModel>();
    BindModel<R::PlayerModel>();
    BindSignal<Net::SigGameTimeLeft>();
  }
};

engine::GameObject* Node(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* node = engine::GameObject::Create(name, parent);
  node->AddComponent<engine::RectTransform>();
  return node;
}

struct RunningClock : benchsupport::BenchEngine {
  RunningClock() : benchsupport::BenchEngine("rummy-bench-tournament-clock") {
    Start();
    auto* bindings = engine::GameObject::Create("Bindings")->AddComponent<ClockBindings>();
    engine->Step(1.0 / 30);
    const auto* table = bindings->_Bindings();
    auto sockets = std::static_pointer_cast<Net::SocketDataModel>(table->at(typeid(Net::SocketDataModel)));
    sockets->_socketValue.Set(kTable, Net::SocketModelBase{})._isTournament = true;
    auto timeLeft = std::static_pointer_cast<Net::SigGameTimeLeft>(table->at(typeid(Net::SigGameTimeLeft)));

    engine::GameObject* root = Node("Clock", nullptr);
    // The tree stays inactive while it is wired, so the clock first becomes active with both of
    // its fields set.
    root->SetActive(false);
    engine::GameObject* background = Node("Background", root);
    background->AddComponent<engine::Image>();
    engine::GameObject* barNode = Node("Bar", background);
    auto* bar = barNode->AddComponent<VantrelGames::UiProgressBar>();
    bar->_Bar = barNode->AddComponent<engine::Image>();
    bar->_TextItem = Node("Text", barNode)->AddComponent<engine::Text>();
    clock = root->AddComponent<R::UiTournamentTimer>();
    clock->mGameTimeLeftBG = background->AddComponent<VantrelGames::UiItem>();
    clock->mGameTimeLeft = bar;
    root->SetActive(true);
    // The table id must equal the record's tableID below, and a frame runs in between, so the
    // clock already has its table when the time arrives.
    clock->SetTableId(kTable);
    Step();
    // A long tournament, so that the clock does not run out while the benchmark runs.
    R::SM_GAME_TIME_LEFT record;
    record.tableID = kTable;
    record.timeRemaining = 1000000000;
    timeLeft->Dispatch(record);
    // Thirty frames of 1/30 s pass about one second of game time, which keeps the first display of
    // the time out of the measurement.
    for (int f = 0; f < 30; ++f) Step();
  }
  void Step() { engine->Step(1.0 / 30); }
  // Returns a copy, so a text taken before a frame can still be compared after the clock has
  // rewritten its own.
  std::string Shown() const { return clock->mGameTimeLeft->_TextItem->text(); }

  R::UiTournamentTimer* clock = nullptr;
};

// Runs one frame per iteration and counts its allocations. Without a clock to look at, every frame
// counts as still, so both counters then cover the same allocations.
template <class F>
void Measure(benchmark::State& state, F frame, const RunningClock* shown = nullptr) {
  long allocations = 0;
  long still = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string before = shown != nullptr ? shown->Shown() : std::string();
    state.ResumeTiming();
    // Read after the text has been copied, so that only the frame lies between the two readings.
    const int64_t count = benchsupport::AllocationCount();
    frame();
    const int64_t made = benchsupport::AllocationCount() - count;
    allocations += made;
    state.PauseTiming();
    // At 30 frames a second the text changes about once in 30 frames. If 300 frames hold 10
    // changes of 2 allocations each, the average is 20 / 300 = 0.07 and the still count stays 0.
    if (shown == nullptr || shown->Shown() == before) still += made;
    state.ResumeTiming();
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
  // A total, not an average, so even one stray allocation shows however many iterations run.
  state.counters["allocs_in_still_frames"] = double(still);
}

void BM_EngineEmptyFrame(benchmark::State& state) {
  benchsupport::BenchEngine bench("rummy-bench-tournament-clock-empty");
  bench.Start();
  Measure(state, [&] { bench.engine->Step(1.0 / 30); });
}
BENCHMARK(BM_EngineEmptyFrame);

void BM_TournamentClockRunning(benchmark::State& state) {
  RunningClock clock;
  // An empty text would equal itself in every frame and make all of them count as still.
  if (clock.Shown().empty()) {
    state.SkipWithError("the clock shows nothing");
    return;
  }
  Measure(state, [&] { clock.Step(); }, &clock);
}
BENCHMARK(BM_TournamentClockRunning);

}  // namespace

BENCHMARK_MAIN();
