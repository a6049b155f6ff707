// Cost of one dispatch of a two-value signal with two listeners and a three-command sequence whose
// commands each receive the signal and both values by injection, pooled and not pooled. The
// "allocs" counter is the number of heap allocations per dispatch.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/ioc/BindingManager.h"
#include "framework/ioc/Command.h"
#include "framework/ioc/Injectable.h"
#include "framework/ioc/Signal.h"

#include "CountingAllocator.h"

namespace {

using namespace VantrelGames::IOC;

class SigSeat : public Signal<int64_t, std::string> {};

int64_t gSink = 0;

template <int N>
class CmdStep : public Command {
  InjectSignal<SigSeat> mSigSeat{this};
  InjectParameter<int64_t> mTableId{this};
  InjectParameter<std::string> mName{this};
  void Execute() override {
    gSink += *mTableId + static_cast<int64_t>(mName->size()) + N;
    Release();
  }
};

struct Listener {
  int64_t sum = 0;
  void OnSeat(int64_t tableId, const std::string& name) { sum += tableId + static_cast<int64_t>(name.size()); }
};

class SeatBindings : public BindingManager {
public:
  explicit SeatBindings(bool pooled) : mPooled(pooled) {}
  SigSeat* Seat() { return mSeat.get(); }

protected:
  void SetBindings() override { mSeat = BindSignal<SigSeat>(); }
  void SetFlow() override {
    CommandBinder& flow = On<SigSeat>().Do<CmdStep<1>>().Do<CmdStep<2>>().Do<CmdStep<3>>();
    if (!mPooled) flow.DoNotPool();
  }

private:
  bool mPooled;
  std::shared_ptr<SigSeat> mSeat;
};

struct BenchEngine {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "rummy-bench-signal";
  std::unique_ptr<engine::Engine> engine;
  BenchEngine() {
    engine::Log::SetConsoleOutput(false);
    engine::EngineConfig config;
    config.persistentDataPath = dir;
    config.clock = std::make_shared<engine::ManualClock>();
    engine = std::make_unique<engine::Engine>(config);
  }
  ~BenchEngine() {
    engine.reset();
    std::filesystem::remove_all(dir);
  }
};

void BM_DispatchTwoListenersThreeCommands(benchmark::State& state) {
  BenchEngine b;
  const bool pooled = state.range(0) != 0;
  auto* bindings = engine::GameObject::Create("Bindings")->AddComponent<SeatBindings>(pooled);
  Listener first, second;
  SigSeat* seat = bindings->Seat();
  seat->AddListener({&first, &Listener::OnSeat});
  seat->AddListener({&second, &Listener::OnSeat});
  const std::string name = "a player name longer than the small-text buffer";
  int64_t table = 0;
  seat->Dispatch(++table, name);  // the first dispatch sizes the injected texts
  const int64_t allocationsBefore = gAllocations.load();
  for (auto _ : state) {
    seat->Dispatch(++table, name);
    benchmark::DoNotOptimize(gSink);
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(gAllocations.load() - allocationsBefore),
                                                benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(first.sum + second.sum);
  state.SetLabel(pooled ? "pooled" : "not pooled");
}
BENCHMARK(BM_DispatchTwoListenersThreeCommands)->Arg(1)->Arg(0);

}  // namespace

BENCHMARK_MAIN();
