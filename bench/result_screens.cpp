// A six-row pool result screen built from the shipped template: a later result refreshing it (the
// rows moved and re-initialised in place, none made), and a frame of its countdown in which the
// shown second does not change, beside the engine's empty frame. "allocs_per_frame" counts heap
// allocations: a countdown frame whose second stays writes nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "RatioMain.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "framework/ioc/BindingManager.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/cards/CardModel.h"
#include "game/core/SessionModels.h"
#include "game/screens/results/ResultScreenComponents.h"
#include "game/screens/results/UiResultScreens.h"
#include "game/session/SocketDataModel.h"
#include "game/table/overlays/ResultScreenParameters.h"
#include "game/table/screen/UiTable.h"

namespace {

namespace R = PelorinGames::Rummy;
using PelorinGames::Networking::SocketDataModel;
using PelorinGames::Networking::SocketModelBase;

// The session, the game start data and both Init calls must use this same table id, as the
// screen's models are filled under it.
constexpr int64_t kTable = 42;
// The local player's id and the first of the six user ids, which run from 1000 to 1005.
constexpr int64_t kLocal = 1000;

// The models a result screen reads; no signal is bound, so the screen talks to nobody.
class ResultBindings : public VantrelGames::IOC::BindingManager {
  // The base class sets its own bindings first. The fixture fetches three of these models by type
  // with at(), which throws if a type was never bound, so a model dropped here stops the set-up.
  void SetBindings() override {
    BindingManager::SetBindings();
    AddRoot();
    BindModel<SocketDataModel>();
    BindModel<R::GameDataModel>();
    BindModel<R::PlayerModel>();
    BindModel<R::CardModel>();
  }
};

// The path is relative to the content source directory, while `name` is only what the template is
// called when it is parsed.
std::shared_ptr<engine::Template> LoadTemplate(const std::string& name, const std::string& file) {
  std::ifstream in(std::string(RUMMY_CONTENT_SOURCE_DIR) + "/" + file);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  return engine::Template::Parse(name, text.str(), error);
}

// Makes a declared hand of 13 cards in groups of 4, 4, 4 and 1. With `first` 13, the cards run
// from 13 to 25 and the last is {25, 3, 0}.
R::SM_PLAYER_FINAL_HAND Hand(int64_t userId, const std::string& name, int first) {
  R::SM_PLAYER_FINAL_HAND hand;
  hand.userId = userId;
  hand.userName = name;
  hand.hasDeclared = true;
  hand.score = 40;
  std::vector<R::CARD_GROUP_PD> cards;
  for (int i = 0; i < 13; ++i) cards.push_back({first + i, i / 4, i % 4});
  hand.cardGroup = cards;
  return hand;
}

// Brings the screen to rest with its first result shown. The order is fixed: registrations,
// bindings, model values, template, Init, because each step uses what the earlier ones left. It
// derives from BenchEngine, so the engine outlives the members declared here.
struct ShownResult : benchsupport::BenchEngine {
  ShownResult() : benchsupport::BenchEngine("rummy-bench-result-screens") {
    Start();
    engine::Screen::SetResolution(1280, 720);
    VantrelGames::RegisterUiToolkitContent();
    R::RegisterTableScreens();
    R::RegisterResultScreens();
    auto* bindings = engine::GameObject::Create("Bindings")->AddComponent<ResultBindings>();
    // The bindings component gets a frame to set itself up before its map is read below.
    engine->Step(1.0 / 30);
    auto sockets = std::static_pointer_cast<SocketDataModel>(bindings->_Bindings()->at(typeid(SocketDataModel)));
    // Set hands back a reference to the stored session, so the two lines below change the model
    // itself and not a copy.
    SocketModelBase& session = sockets->_socketValue.Set(kTable, SocketModelBase{});
    session._isActiveTable = true;
    session._GameStateEnum = R::GameStateEnum::DEAL_END_RESULT_SCREEN;
    auto players = std::static_pointer_cast<R::PlayerModel>(bindings->_Bindings()->at(typeid(R::PlayerModel)));
    // The initial data needs a value before the player id can be written through it.
    players->initData = R::InitData{};
    players->initData->playerId = kLocal;
    auto games = std::static_pointer_cast<R::GameDataModel>(bindings->_Bindings()->at(typeid(R::GameDataModel)));
    // The variant is given twice, here and in the result's own `gv`, and the two must agree; the
    // same goes for the session's state and the result's GameState.
    games->gameStartData[kTable].gameVariant = R::GameVariant::Pool;

    engine::GameObject* node = LoadTemplate("PfResultScreenPool", "bundles/resultscreenpool/templates/PfResultScreenPool.json")->Instantiate();
    screen = node->GetComponent<R::UiResultScreenPool>();
    const char* names[] = {"Asha", "Ravi", "Meera", "Kabir", "Isha", "Dev"};
    // Player i gets cards 13 * i to 13 * i + 12, so the six rows cover 0 to 77 with no card
    // repeated.
    for (int i = 0; i < 6; ++i) first.SM_PLAYER_FINAL_HANDs.push_back(Hand(kLocal + i, names[i], 13 * i));
    first.GameId = "1001";
    first.GameState = "DEAL_END_RESULT_SCREEN";
    first.gv = R::GameVariant::Pool;
    first.WinnerId = kLocal + 1;
    // This Init builds the rows, outside any timing; the benchmark then measures only refreshes of
    // them.
    screen->Init(first, kTable);
    // The later result: the same players in another order.
    later = first;
    // Only the copy is reversed, so `first` keeps Asha on top while `later` starts with Dev. The
    // winner stays user 1001.
    std::reverse(later.SM_PLAYER_FINAL_HANDs.begin(), later.SM_PLAYER_FINAL_HANDs.end());
    // Ten frames let the layout and other first-time work settle before a measurement starts.
    for (int f = 0; f < 10; ++f) Frame();
  }
  // Canvases are updated by hand before the step, and the countdown benchmark does the same in its
  // timed frames.
  void Frame() {
    engine::Canvas::ForceUpdateCanvases();
    engine->Step(1.0 / 30);
  }

  R::UiResultScreenPool* screen = nullptr;
  R::ResultScreenParameters first;
  R::ResultScreenParameters later;
};

// Counts only what `frame` allocates, reading the counter right before and after it; the average
// is taken once the loop has ended.
template <class F>
void Measure(benchmark::State& state, F frame) {
  long allocations = 0;
  for (auto _ : state) {
    const int64_t before = benchsupport::AllocationCount();
    frame();
    allocations += benchsupport::AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
}

// The baseline has no canvas and no screen, so a ratio over it includes everything the result
// screen adds.
void BM_EngineEmptyFrame(benchmark::State& state) {
  benchsupport::BenchEngine bench("rummy-bench-result-empty");
  bench.Start();
  Measure(state, [&] { bench.engine->Step(1.0 / 30); });
}
BENCHMARK(BM_EngineEmptyFrame);

void BM_PoolResultRefreshedByALaterResult(benchmark::State& state) {
  ShownResult shown;
  bool flip = false;
  for (auto _ : state) {
    // The fixture ended on `first`, so the first pass shows `later` and each pass after it swaps
    // again. Every refresh therefore has rows to move; repeating one result would leave them in
    // place.
    flip = !flip;
    shown.screen->Init(flip ? shown.later : shown.first, kTable);
  }
  // Read after all refreshes, so rows added along the way would show as a number above six.
  state.counters["rows"] = double(shown.screen->RowCount());
}
BENCHMARK(BM_PoolResultRefreshedByALaterResult);

void BM_PoolResultCountdownFrame(benchmark::State& state) {
  ShownResult shown;
  // A countdown long enough that the benchmark never sees its end; frames of no time, so the shown
  // second stays and the frame writes no text.
  shown.screen->StartNextGameCountdown(100000, false);
  // One ordinary frame lets the countdown write its first text before allocations are counted.
  shown.Frame();
  // Frame() is not used here because it moves time on by 1/30 s, and 30 such frames would change
  // the shown second and write text.
  Measure(state, [&] {
    engine::Canvas::ForceUpdateCanvases();
    shown.engine->Step(0);
  });
}
BENCHMARK(BM_PoolResultCountdownFrame);

}  // namespace

int main(int argc, char** argv) {
  // Both rows divide by the empty frame, which must stay registered under this name.
  return benchratio::RunWithRatios(
      argc, argv,
      {{"pool result refresh / empty engine frame", "BM_PoolResultRefreshedByALaterResult", "BM_EngineEmptyFrame",
        "six rows moved and re-initialised"},
       {"pool result countdown frame / empty engine frame", "BM_PoolResultCountdownFrame", "BM_EngineEmptyFrame",
        "no allocation while the second stays"}});
}
