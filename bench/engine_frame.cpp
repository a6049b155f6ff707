// Cost of one frame with many live components, and of starting and finishing many tasks.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

struct Counter : engine::Component {
  int n = 0;
  void OnUpdate() override { ++n; }
};

struct BenchEngine {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "rummy-bench-engine";
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Engine> engine;
  BenchEngine() {
    engine::Log::SetConsoleOutput(false);
    engine::EngineConfig config;
    config.persistentDataPath = dir;
    config.clock = clock;
    engine = std::make_unique<engine::Engine>(config);
  }
  ~BenchEngine() {
    engine.reset();
    std::filesystem::remove_all(dir);
  }
};

void BM_FrameWithActiveComponents(benchmark::State& state) {
  BenchEngine b;
  const int count = int(state.range(0));
  for (int i = 0; i < count; ++i) engine::GameObject::Create("o")->AddComponent<Counter>();
  b.engine->Step(1.0 / 30);
  for (auto _ : state) b.engine->Step(1.0 / 30);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithActiveComponents)->Arg(10000);

engine::Task OneFrame() { co_await engine::NextFrame(); }

void BM_StartAndFinishTasks(benchmark::State& state) {
  BenchEngine b;
  auto* host = engine::GameObject::Create("host")->AddComponent<Counter>();
  const int count = int(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) host->StartTask(OneFrame());
    b.engine->Step(1.0 / 30);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StartAndFinishTasks)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
