// A table screen made from the shipped content, joined to the fake game server on 127.0.0.1, with a
// hand of 14 cards in six groups:
// - the hand laid out again after a drag: a card dropped into another group, then the frame whose
//   end validates the groups and builds and sends the arrangement report (the goal: well under a
//   frame of 33 ms, below 1 ms);
// - the table's per-frame hand steps (the visuals in slot order, the drop place of a running drag,
//   the hand-size guard) and their heap allocations, which should be none.
// "allocs" is the number of heap allocations per iteration.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"
#include "framework/content/AssetConfigData.h"
#include "framework/content/ResourceManager.h"
#include "framework/ioc/BindingManager.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/services/UtBehaviour.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/cards/UiCard.h"
#include "game/core/SessionModels.h"
#include "game/main/GameBindings.h"
#include "game/session/MessageProcessor.h"
#include "game/session/SocketDataModel.h"
#include "game/table/hand/UiGroupElements.h"
#include "game/table/screen/UiTable.h"
#include "support/FakeGameServer.h"

namespace {

namespace R = PelorinGames::Rummy;
namespace Net = PelorinGames::Networking;
using VantrelGames::FlutterWidget::FlutterMessage;
using VantrelGames::FlutterWidget::SigOnFlutterMessage;

constexpr int64_t kTable = 9300000000001;

template <class T>
std::shared_ptr<T> Bound() {
  const auto* table = VantrelGames::IOC::BindingManager::Instance()->_Bindings();
  const auto it = table->find(typeid(T));
  return it == table->end() ? nullptr : std::static_pointer_cast<T>(it->second);
}

// What the content manager's ready call is bound to.
class ReadyOwner : public engine::Component {};

struct HandTable {
  benchsupport::BenchEngine bench{"rummy-bench-hand", RUMMY_CONTENT_DIR};
  testsupport::FakeGameServer server;
  R::UiTable* table = nullptr;

  HandTable() {
    engine::Screen::SetResolution(1280, 720);
    bench.Start();
    VantrelGames::UtBehaviour::Init();
    VantrelGames::RegisterUiToolkitContent();
    R::RegisterTableScreens();
    engine::GameObject::Create("FrameworkBindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
    engine::GameObject::Create("GameBindings")->AddComponent<R::GameBindings>();
    engine::GameObject::Create("Processor")->AddComponent<Net::MessageProcessor>();
    bool ready = false;
    auto* owner = engine::GameObject::Create("Ready")->AddComponent<ReadyOwner>();
    VantrelGames::AssetLoading::ResourceManager::Init(
        VantrelGames::AssetLoading::ResourceManager::ReadyCallback::Bind(owner, [&ready] { ready = true; }),
        VantrelGames::AssetLoading::InitMode::Default);
    Until([&] { return ready; });
    VantrelGames::AssetLoading::AssetConfigData::Init("AssetMappingRummy");
    Bound<R::GameDataModel>()->mSocketInstanceParentT = engine::GameObject::Create("Sockets");
    Host("Init", R"({"playerId":8000000000042,"userName":"Asha","isMultiTableEnabled":true,"maxTableLimit":6})");
    Host("GameStart", R"({"tableInstanceId":)" + std::to_string(kTable) +
                          R"(,"tableConfigId":7,"serverURL":"ws://","gameIP":")" + server.Url().substr(5) +
                          R"(","numPlayers":6,"gameVariant":0,"isCashGame":false,"isTournament":false,)"
                          R"("isBackgroundTable":false})");
    auto sockets = Bound<Net::SocketDataModel>();
    Until([&] {
      const Net::SocketModelBase* s = sockets->_socketValue.Find(kTable);
      return s != nullptr && s->_isLoggedIn && s->_parentTransform;
    });
    const Net::SocketModelBase* session = sockets->_socketValue.Find(kTable);
    table = session != nullptr && session->_parentTransform ? session->_parentTransform->GetComponent<R::UiTable>()
                                                            : nullptr;
    if (table == nullptr) return;
    // 14 cards in six groups: 3, 3, 2, 2, 2, 2.
    const std::vector<std::vector<int32_t>> groups = {{1, 5, 9}, {2, 6, 10}, {3, 7}, {0, 4}, {8, 12}, {16, 52}};
    for (const auto& ids : groups) {
      std::vector<R::UiCard*> cards;
      for (int32_t id : ids) {
        R::UiCard* card = table->TableCard(id);
        card->SetVisibility(true);
        table->mHandCards.emplace_back(card);
        cards.push_back(card);
      }
      table->CreateNewGroup(cards, false);
    }
    for (int i = 0; i < 40; ++i) Step();
  }

  void Host(const std::string& type, const std::string& data) {
    Bound<SigOnFlutterMessage>()->Dispatch(FlutterMessage(type, data));
  }
  void Step() { bench.engine->Step(1.0 / 30); }
  template <class Pred>
  void Until(Pred done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
      engine::ContentLoader::WaitIdle();
      Step();
      if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
};

// One card dragged from the first group into the last and dropped there, then the frame that
// validates and reports; the next iteration drags it back, so the hand keeps its six groups.
void BM_HandRelaidAfterDrag(benchmark::State& state) {
  HandTable hand;
  if (hand.table == nullptr) {
    state.SkipWithError("the table did not open");
    return;
  }
  R::UiTable& table = *hand.table;
  R::UiCard* card = table.mGroupElements.front()->GetCards().back();
  engine::GameObject* first = table.mGroupElements.front()->gameObject();
  engine::GameObject* last = table.mGroupElements.back()->gameObject();
  bool forth = true;
  int64_t allocations = 0;
  for (auto _ : state) {
    table.OnCardDragging(engine::Handle<R::UiCard>(card));
    table.mPlaceHolder->gameObject()->SetActive(true);
    table.mPlaceHolder->gameObject()->SetParent(forth ? last : first);
    forth = !forth;
    const int64_t before = benchsupport::AllocationCount();
    table.OnCardDropped(engine::Handle<R::UiCard>(card));
    hand.Step();
    allocations += benchsupport::AllocationCount() - before;
  }
  state.counters["allocs"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
  state.counters["groups"] = double(table.mGroupElements.size());
  state.counters["reported"] = double(table.mCardGroupList.size());
}
BENCHMARK(BM_HandRelaidAfterDrag)->Unit(benchmark::kMicrosecond);

// The table's own per-frame step while a drag runs: the card held over one group (0), or swept
// across the hand so that the placeholder changes group every few frames (1).
void BM_HandFrameWhileDragging(benchmark::State& state) {
  HandTable hand;
  if (hand.table == nullptr) {
    state.SkipWithError("the table did not open");
    return;
  }
  R::UiTable& table = *hand.table;
  R::UiCard* card = table.mGroupElements.front()->GetCards().front();
  table.OnCardDragging(engine::Handle<R::UiCard>(card));
  engine::Transform* own = engine::Transform::Of(card->gameObject());
  const engine::Vector3 start = own->position();
  const bool sweep = state.range(0) != 0;
  table.OnUpdate();  // the first frame sizes the reused list
  int64_t allocations = 0;
  int frame = 0;
  for (auto _ : state) {
    own->SetPosition({start.x + (sweep ? float(frame++ % 600) : 30.0f), start.y, 0});
    const int64_t before = benchsupport::AllocationCount();
    table.OnUpdate();
    allocations += benchsupport::AllocationCount() - before;
  }
  state.counters["allocs"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HandFrameWhileDragging)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
