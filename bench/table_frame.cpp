// One frame of a shown table, built from the shipped points template with the shipped card
// template: six seats (the local one and five opponents) whose turn timers run, and all 108 cards
// of the table's two decks in the hand's group layouts, flying to slots that move every second;
// beside the same table at rest (no timer, every card in its slot) and the engine's empty frame.
// "allocs_per_frame" is the number of heap allocations per frame: none at rest, and a seat writes
// its seconds only when they change. And the table between games with every overlay running over it
// (the hint strip turning, the countdown, the pool-split countdown, a twinkle row), beside the same
// table at rest: the overlays format their texts only when a second changes.
#include <benchmark/benchmark.h>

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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/ioc/BindingManager.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/cards/CardModel.h"
#include "game/cards/CmdLoadCards.h"
#include "game/cards/UiCard.h"
#include "game/core/SessionModels.h"
#include "game/session/SocketDataModel.h"
#include "game/table/GameExtensions.h"
#include "game/table/UiOpponentPlayerSeat.h"
#include "game/table/UiPlayer.h"
#include "game/table/hand/UiGroupElements.h"
#include "game/table/hand/UiObjectPoolGroupElement.h"
#include "game/table/overlays/UiGameCountdown.h"
#include "game/table/overlays/UiHints.h"
#include "game/table/overlays/UiSplitScreen.h"
#include "game/table/overlays/UiTwinkleEffect.h"
#include "game/table/screen/UiTable.h"

namespace {

namespace R = PelorinGames::Rummy;
using PelorinGames::Networking::SocketDataModel;
using PelorinGames::Networking::SocketModelBase;

constexpr int64_t kTable = 42;

// The models a table reads; no signal is bound, so the table and its seats talk to nobody.
class TableBindings : public VantrelGames::IOC::BindingManager {
  void SetBindings() override {
    BindingManager::SetBindings();
    AddRoot();
    BindModel<SocketDataModel>();
    BindModel<R::GameDataModel>();
    BindModel<R::PlayerModel>();
    BindModel<R::CardModel>();
  }
};

std::shared_ptr<engine::Template> LoadTemplate(const std::string& name, const std::string& file) {
  std::ifstream in(std::string(RUMMY_CONTENT_SOURCE_DIR) + "/" + file);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  return engine::Template::Parse(name, text.str(), error);
}

struct ShownTable : benchsupport::BenchEngine {
  ShownTable() : benchsupport::BenchEngine("rummy-bench-table-frame") {
    Start();
    engine::Screen::SetResolution(1280, 720);
    VantrelGames::RegisterUiToolkitContent();
    R::RegisterTableScreens();
    auto* bindings = engine::GameObject::Create("Bindings")->AddComponent<TableBindings>();
    engine->Step(1.0 / 30);
    auto sockets = std::static_pointer_cast<SocketDataModel>(bindings->_Bindings()->at(typeid(SocketDataModel)));
    session = &sockets->_socketValue.Set(kTable, SocketModelBase{});
    session->_isActiveTable = true;
    session->_GameStateEnum = R::GameStateEnum::RUNNING;

    const auto card = LoadTemplate("PfCard", "bundles/cards1/templates/PfCard.json");
    std::vector<R::UiCard*> cards;
    for (int number = 0; number < 2; ++number) {
      for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 13; ++rank) cards.push_back(Make(*card, R::CardShape(suit), R::CardSequence(rank), number));
      cards.push_back(Make(*card, R::CardShape::Jocker, R::CardSequence::Joker, number));
    }
    engine::GameObject* node = LoadTemplate("tablepoints", "bundles/table/templates/tablepoints.json")->Instantiate();
    table = node->GetComponent<R::UiTable>();
    for (R::UiCard* c : cards) c->gameObject()->SetParent(table->_Panel->gameObject());
    table->Init(kTable, 6, cards);

    // The local seat and five opponents.
    seats.push_back(table->mLocalPlayer.Get());
    table->mLocalPlayer->gameObject()->SetActive(true);
    for (int i = 1; i <= 5; ++i) {
      R::UiPlayer* seat =
          table->GetEmptyPlayerSlot(engine::Transform::Of(table->mUiOpponentPlayerSeats[size_t(i - 1)]->gameObject()));
      seat->SetTableId(kTable);
      seat->gameObject()->SetActive(true);
      seats.push_back(seat);
    }
    // Every card in the hand: twelve groups of nine.
    table->MiddlePanel->SetActive(true);
    for (size_t i = 0; i < cards.size(); ++i) {
      if (i % 9 == 0) group = table->mUiObjectPoolGroupElement->GetLayoutElement();
      R::GameExtensions::SetParent(cards[i], engine::Transform::Of(group->gameObject()), 0);
      cards[i]->SetState(R::CardState::GameDeck);
      cards[i]->SetVisibility(true);
      cards[i]->AttachtoHandCardParent(table->mCardsTransForm.Get());
      group->AddCard(cards[i]);
      table->mHandCards.emplace_back(cards[i]);
    }
    row = engine::RectTransform::Of(table->mUiObjectPoolGroupElement->gameObject());
    // Settle: every card in its slot.
    for (int f = 0; f < 60; ++f) Frame();
  }

  static R::UiCard* Make(const engine::Template& shape, R::CardShape suit, R::CardSequence rank, int number) {
    R::UiCard* card = shape.Instantiate()->GetComponent<R::UiCard>();
    card->Init(suit, rank, nullptr);
    card->SetCardId(R::CmdLoadCards::GetCardId(suit, rank, number));
    return card;
  }

  // A frame as the program runs it: the layout brought up to date, then the engine's step.
  void Frame() {
    engine::Canvas::ForceUpdateCanvases();
    engine->Step(1.0 / 30);
  }
  void StartTimers() {
    // Long turns, so that no timer runs out while the benchmark runs.
    for (R::UiPlayer* seat : seats) seat->OnTimerStart(1e6f, 1e6f);
    Frame();
  }
  // Every second the hand's row shifts, and every card flies after its slot.
  void MoveCards() {
    if (++frames % 30 != 0) return;
    engine::Vector2 at = row->anchoredPosition();
    at.x = at.x > 0 ? -20.0f : 20.0f;
    row->SetAnchoredPosition(at);
  }

  // The table between games with its overlays running: hints, countdown, split offer, twinkle row.
  void StartOverlays() {
    session->_GameStateEnum = R::GameStateEnum::INITIALIZED;
    auto* hints = LoadTemplate("PfUiHints", "bundles/table/templates/PfUiHints.json")->Instantiate(table->gameObject())
                      ->GetComponent<R::UiHints>();
    R::SM_GAME_PLAY_HINTS record;
    record.tableID = kTable;
    record.hintList = std::vector<std::string>{"Keep a pure sequence", "Jokers save points", "Drop early"};
    hints->Init(record);
    auto* countdown = LoadTemplate("PfUiGameCountdown", "bundles/table/templates/PfUiGameCountdown.json")
                          ->Instantiate(table->gameObject())
                          ->GetComponent<R::UiGameCountdown>();
    countdown->Init(kTable);
    Frame();
    countdown->StartCountDown(1e6f);
    auto* split = LoadTemplate("PfUiSplitScreen", "bundles/table/templates/PfUiSplitScreen.json")
                      ->Instantiate(table->gameObject())
                      ->GetComponent<R::UiSplitScreen>();
    Frame();
    split->Init(kTable);
    split->ModifyDuration(1e6f);
    engine::GameObject* row = engine::GameObject::Create("Twinkle", table->gameObject());
    auto* twinkle = row->AddComponent<R::UiTwinkleEffect>();
    for (int i = 0; i < 24; ++i) twinkle->mBuilbs.emplace_back(engine::GameObject::Create("Bulb", row));
    twinkle->_Play = true;
    for (int f = 0; f < 30; ++f) Frame();
  }

  SocketModelBase* session = nullptr;
  R::UiTable* table = nullptr;
  R::UiGroupElements* group = nullptr;
  engine::RectTransform* row = nullptr;
  std::vector<R::UiPlayer*> seats;
  int frames = 0;
};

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

void BM_EngineEmptyFrame(benchmark::State& state) {
  benchsupport::BenchEngine bench("rummy-bench-table-empty");
  bench.Start();
  Measure(state, [&] { bench.engine->Step(1.0 / 30); });
}
BENCHMARK(BM_EngineEmptyFrame);

void BM_TableAtRest(benchmark::State& state) {
  ShownTable table;
  Measure(state, [&] { table.Frame(); });
}
BENCHMARK(BM_TableAtRest);

void BM_TableSixTimersAnd108MovingCards(benchmark::State& state) {
  ShownTable table;
  table.StartTimers();
  Measure(state, [&] {
    table.MoveCards();
    table.Frame();
  });
}
BENCHMARK(BM_TableSixTimersAnd108MovingCards);

void BM_TableWithEveryOverlay(benchmark::State& state) {
  ShownTable table;
  table.StartOverlays();
  Measure(state, [&] { table.Frame(); });
}
BENCHMARK(BM_TableWithEveryOverlay);

}  // namespace

int main(int argc, char** argv) {
  return benchratio::RunWithRatios(
      argc, argv,
      {{"table at rest / empty engine frame", "BM_TableAtRest", "BM_EngineEmptyFrame", "no allocation at rest"},
       {"six timers and 108 moving cards / table at rest", "BM_TableSixTimersAnd108MovingCards", "BM_TableAtRest",
        "what the play adds"},
       {"every overlay running / table at rest", "BM_TableWithEveryOverlay", "BM_TableAtRest",
        "hints, countdown, split countdown and twinkle: no allocation per frame"}});
}
