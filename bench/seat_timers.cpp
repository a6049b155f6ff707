// Six opponent seats of a table, each with its widgets: one frame with every seat's turn timer
// running (the bars fill, the seconds and colours are rewritten only when they change) beside the
// same frame with no timer running. "allocs_per_frame" is the number of heap allocations per frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiProgressBar.h"
#include "game/table/UiOpponentPlayer.h"

namespace {

using PelorinGames::Rummy::UiOpponentPlayer;
using VantrelGames::UiItem;
using VantrelGames::UiProgressBar;

engine::GameObject* Node(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* node = engine::GameObject::Create(name, parent);
  node->AddComponent<engine::RectTransform>();
  return node;
}

UiItem* Label(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* node = Node(name, parent);
  auto* image = node->AddComponent<engine::Image>();
  auto* text = Node("Text", node)->AddComponent<engine::Text>();
  auto* item = node->AddComponent<UiItem>();
  item->_Image = image;
  item->_TextItem = text;
  return item;
}

UiProgressBar* Bar(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* node = Node(name, parent);
  auto* fill = node->AddComponent<engine::Image>();
  auto* bar = node->AddComponent<UiProgressBar>();
  bar->_Bar = fill;
  return bar;
}

struct SixSeats : benchsupport::BenchEngine {
  SixSeats() : benchsupport::BenchEngine("rummy-bench-seat-timers") {
    Start();
    for (int i = 0; i < 6; ++i) {
      engine::GameObject* root = Node("Seat" + std::to_string(i), nullptr);
      root->SetActive(false);
      auto* seat = root->AddComponent<UiOpponentPlayer>();
      seat->mTimerBase = Label("TimerFrame", root);
      seat->mProgressBarBase = Label("BarFrame", root);
      seat->mTimerInSec = Label("Seconds", root);
      seat->mTxtPlayerName = Label("Name", root);
      seat->mTxtPlayerStaus = Label("Status", root);
      seat->mUiProgressBar = Bar("Bar", root);
      seat->mUiProgressBarImage = Bar("BackBar", root);
      root->SetActive(true);
      seats.push_back(seat);
    }
    Step();
  }
  void Step() { engine->Step(1.0 / 30); }
  void StartTimers() {
    // Long turns, so that no timer runs out while the benchmark runs.
    for (UiOpponentPlayer* seat : seats) seat->OnTimerStart(1e6f, 1e6f);
    Step();
  }
  std::vector<UiOpponentPlayer*> seats;
};

void Measure(benchmark::State& state, SixSeats& table) {
  long allocations = 0;
  for (auto _ : state) {
    const int64_t before = benchsupport::AllocationCount();
    table.Step();
    allocations += benchsupport::AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
}

void BM_SixSeatsIdle(benchmark::State& state) {
  SixSeats table;
  Measure(state, table);
}
BENCHMARK(BM_SixSeatsIdle);

void BM_SixSeatsTimersRunning(benchmark::State& state) {
  SixSeats table;
  table.StartTimers();
  Measure(state, table);
}
BENCHMARK(BM_SixSeatsTimersRunning);

}  // namespace

BENCHMARK_MAIN();
