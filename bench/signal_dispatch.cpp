// Cost of one dispatch of a two-value signal with two listeners, beside a Boost.Signals2 signal with
// two slots taking the same values; and of a dispatch with two listeners and a three-command
// sequence whose commands each receive the signal and both values by injection, pooled and not
// pooled. The "allocs" counter is the number of heap allocations per dispatch. The two-listener rows
// run twice: with a text longer than the small-text buffer and with a short one (a player's name),
// the same text for both sides.
#include <benchmark/benchmark.h>
#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "framework/ioc/BindingManager.h"
#include "framework/ioc/Command.h"
#include "framework/ioc/Injectable.h"
#include "framework/ioc/Signal.h"
#include "RatioMain.h"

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

// The heap allocations per iteration since `before`.
void CountAllocations(benchmark::State& state, int64_t before) {
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(benchsupport::AllocationCount() - before),
                                                benchmark::Counter::kAvgIterations);
}

void BM_DispatchTwoListenersThreeCommands(benchmark::State& state) {
  benchsupport::BenchEngine b("rummy-bench-signal");
  b.Start();
  const bool pooled = state.range(0) != 0;
  auto* bindings = engine::GameObject::Create("Bindings")->AddComponent<SeatBindings>(pooled);
  Listener first, second;
  SigSeat* seat = bindings->Seat();
  seat->AddListener({&first, &Listener::OnSeat});
  seat->AddListener({&second, &Listener::OnSeat});
  const std::string name = "a player name longer than the small-text buffer";
  int64_t table = 0;
  seat->Dispatch(++table, name);  // the first dispatch sizes the injected texts
  const int64_t allocationsBefore = benchsupport::AllocationCount();
  for (auto _ : state) {
    seat->Dispatch(++table, name);
    benchmark::DoNotOptimize(gSink);
  }
  CountAllocations(state, allocationsBefore);
  benchmark::DoNotOptimize(first.sum + second.sum);
  state.SetLabel(pooled ? "pooled" : "not pooled");
}
BENCHMARK(BM_DispatchTwoListenersThreeCommands)->Arg(1)->Arg(0);

class SigPair : public Signal<int64_t, std::string> {};

const std::string kLongName = "a player name longer than the small-text buffer";
const std::string kShortName = "Asha";

// range(0): 1 for the long text, 0 for the short one.
const std::string& NameFor(const benchmark::State& state) { return state.range(0) != 0 ? kLongName : kShortName; }

void BM_SignalTwoListeners(benchmark::State& state) {
  benchsupport::BenchEngine b("rummy-bench-signal");
  b.Start();
  const std::string& name = NameFor(state);
  Listener first, second;
  SigPair signal;
  signal.AddListener({&first, &Listener::OnSeat});
  signal.AddListener({&second, &Listener::OnSeat});
  int64_t table = 0;
  signal.Dispatch(++table, name);  // sizes the recorded text
  const int64_t before = benchsupport::AllocationCount();
  for (auto _ : state) signal.Dispatch(++table, name);
  CountAllocations(state, before);
  benchmark::DoNotOptimize(first.sum + second.sum);
}
BENCHMARK(BM_SignalTwoListeners)->Arg(1)->Arg(0);

void BM_Signals2TwoSlots(benchmark::State& state) {
  const std::string& name = NameFor(state);
  Listener first, second;
  boost::signals2::signal<void(int64_t, const std::string&)> signal;
  signal.connect([&first](int64_t t, const std::string& n) { first.OnSeat(t, n); });
  signal.connect([&second](int64_t t, const std::string& n) { second.OnSeat(t, n); });
  int64_t table = 0;
  const int64_t before = benchsupport::AllocationCount();
  for (auto _ : state) signal(++table, name);
  CountAllocations(state, before);
  benchmark::DoNotOptimize(first.sum + second.sum);
}
BENCHMARK(BM_Signals2TwoSlots)->Arg(1)->Arg(0);

}  // namespace

int main(int argc, char** argv) {
  return benchratio::RunWithRatios(
      argc, argv,
      {{"number and long text, two listeners / Boost.Signals2, two slots", "BM_SignalTwoListeners/1",
        "BM_Signals2TwoSlots/1", "at most 0.33"},
       {"number and short text, two listeners / Boost.Signals2, two slots", "BM_SignalTwoListeners/0",
        "BM_Signals2TwoSlots/0", "at most 0.33"}});
}
