// A table dealt by the local game server, as `bash scripts/run.sh` plays it, in this process: the
// client (shipped content, host bridge, the scripted local host) against rummy-local-server's game
// on 127.0.0.1 with its delays at 0.
//
//   BM_LocalTableFrame      one frame of the dealt table at rest (goal: at most 0.5 ms; compare
//                           bench_client_idle_frame); "allocs" is heap allocations per frame (goal 0).
//   BM_LocalTableDraw       drawing that table at 1280 x 720, the whole picture each time.
//   BM_StartToDealtHand     from the client's start to the 13 dealt cards in the hand, on the stepped
//                           clock (frames of 1/30 s, each after the content worker is idle); compare
//                           bench_client_startup's start to "UnityReady" (goal: the deal adds at most
//                           200 ms).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "app/Client.h"
#include "app/LocalGameHost.h"
#include "app/LocalPointsGame.h"
#include "app/LoopbackWebSocketServer.h"
#include "app/StdioHost.h"
#include "engine/content/ContentLoader.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRenderer.h"
#include "framework/ioc/BindingManager.h"
#include "game/session/SocketDataModel.h"
#include "game/table/screen/UiTable.h"

namespace {

constexpr const char* kToken = "bench-token";

class SilentTransport final : public engine::HostTransport {
public:
  void OnMessage(const std::string&) override {}
  void OnSceneLoaded(const std::string&, int, bool, bool) override {}
};

// The client and the local server, up to the dealt hand.
struct LocalTable {
  benchsupport::BenchEngine bench{"rummy-bench-local-table", RUMMY_CONTENT_DIR};
  app::LocalPointsGame game{[] {
                              app::LocalGameOptions options;
                              options.token = kToken;
                              options.seed = 1;
                              options.countdown = std::chrono::milliseconds(0);
                              options.resultPause = std::chrono::milliseconds(0);
                              options.turnTime = std::chrono::hours(1);
                              return options;
                            }(),
                            [](const std::string&) {}};
  app::LoopbackWebSocketServer server{game};
  int hostPipe[2] = {-1, -1};
  std::unique_ptr<app::HostLineReader> input;
  std::unique_ptr<app::Client> client;

  bool Start() {
    std::string why;
    if (!server.Start(0, why) || pipe(hostPipe) != 0) return false;
    input = std::make_unique<app::HostLineReader>(hostPipe[0]);
    app::LocalGameSettings settings;
    settings.serverUrl = "ws://127.0.0.1:" + std::to_string(server.Port()) + "/";
    settings.token = kToken;
    auto host = std::make_shared<app::LocalGameHost>(std::make_shared<SilentTransport>(), settings);
    client = std::make_unique<app::Client>(bench.config, host, *input);
    host->Attach(client->Engine());
    return true;
  }
  bool Dealt() const {
    using PelorinGames::Networking::SocketDataModel;
    const auto* manager = VantrelGames::IOC::BindingManager::Instance();
    const auto* bindings = manager ? manager->_Bindings() : nullptr;
    if (bindings == nullptr) return false;
    const auto it = bindings->find(typeid(SocketDataModel));
    if (it == bindings->end()) return false;
    const auto* session = std::static_pointer_cast<SocketDataModel>(it->second)->_socketValue.Find(77000001);
    const auto* table = session && session->_parentTransform ? session->_parentTransform->GetComponent<PelorinGames::Rummy::UiTable>() : nullptr;
    return table && table->mHandCards.size() == 13 && !table->mIsAnimatingCards;
  }
  // Frames until the hand is dealt (at most a minute of real time).
  bool StepToDeal() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!Dealt() && std::chrono::steady_clock::now() < until) {
      engine::ContentLoader::WaitIdle();
      client->Engine().Step(1.0 / 30);
      usleep(200);
    }
    return Dealt();
  }
  ~LocalTable() {
    client.reset();
    if (hostPipe[1] >= 0) close(hostPipe[1]);
    server.Stop();
  }
};

void BM_LocalTableFrame(benchmark::State& state) {
  LocalTable t;
  if (!t.Start() || !t.StepToDeal()) {
    state.SkipWithError("the table was not dealt");
    return;
  }
  for (int i = 0; i < 120; ++i) t.client->Engine().Step(1.0 / 30);  // the deal's motion settled
  const int64_t before = benchsupport::AllocationCount();
  for (auto _ : state) t.client->Engine().Step(1.0 / 30);
  state.counters["allocs"] = benchmark::Counter(double(benchsupport::AllocationCount() - before),
                                                benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LocalTableFrame);

void BM_LocalTableDraw(benchmark::State& state) {
  LocalTable t;
  if (!t.Start() || !t.StepToDeal()) {
    state.SkipWithError("the table was not dealt");
    return;
  }
  engine::Screen::SetResolution(1280, 720);
  for (int i = 0; i < 120; ++i) t.client->Engine().Step(1.0 / 30);
  engine::UiRenderer renderer;
  for (auto _ : state) {
    renderer.Invalidate();
    renderer.Render();
  }
}
BENCHMARK(BM_LocalTableDraw)->Unit(benchmark::kMillisecond);

void BM_StartToDealtHand(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    LocalTable t;
    if (!t.Start() || !t.StepToDeal()) {
      state.SkipWithError("the table was not dealt");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_StartToDealtHand)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
