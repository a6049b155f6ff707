// Cost of the frame in which many one-shot timers of the timer service fall due together (each
// fires once and leaves the service), at 1,000, 10,000 and 100,000 timers: linear work grows ten
// times per step.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchEngine.h"
#include "framework/ioc/InjectBindings.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/time/TimerService.h"
#include "RatioMain.h"

namespace {

using VantrelGames::Timer::SigTimerRegister;
using VantrelGames::Timer::TimerService;

struct Target {
  int64_t firings = 0;
  void OnTimer(float) { ++firings; }
};

void BM_OneShotTimersDueTogether(benchmark::State& state) {
  benchsupport::BenchEngine b("rummy-bench-timers");
  b.Start();
  engine::GameObject::Create("Bindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
  TimerService* service = engine::GameObject::Create("Timers")->AddComponent<TimerService>();
  b.engine->Step(1.0 / 30);  // the service starts and listens
  const auto* table = VantrelGames::IOC::InjectBindings::CurrentBindings();
  auto signal = std::static_pointer_cast<SigTimerRegister>(table->at(typeid(SigTimerRegister)));
  const int count = int(state.range(0));
  Target target;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < count; ++i) signal->Dispatch({&target, &Target::OnTimer}, 0.5f, true, 0);
    b.engine->Step(0.25);  // counted, not yet due
    state.ResumeTiming();
    b.engine->Step(0.5);  // every timer fires and is removed
  }
  if (!service->Listeners().empty()) state.SkipWithError("timers left after firing");
  state.SetItemsProcessed(state.iterations() * count);
  benchmark::DoNotOptimize(target.firings);
}
BENCHMARK(BM_OneShotTimersDueTogether)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return benchratio::RunWithRatios(
      argc, argv,
      {{"one-shot timers due together: 10,000 / 1,000", "BM_OneShotTimersDueTogether/10000",
        "BM_OneShotTimersDueTogether/1000", "about 10 (linear)"},
       {"one-shot timers due together: 100,000 / 10,000", "BM_OneShotTimersDueTogether/100000",
        "BM_OneShotTimersDueTogether/10000", "about 10 (linear)"}});
}
