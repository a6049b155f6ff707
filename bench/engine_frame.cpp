// Engine costs, each beside its reference in the same run, with the ratios printed at the end:
//   - a frame of 10,000 active components against 10,000 bare virtual calls (and, as a second
//     reference for the growth, virtual calls on objects as large as the component);
//   - how a frame grows from 1,000 to 100,000 active components, and what idle components
//     (no update hook, disabled, or on an inactive object) add to an empty frame;
//   - how starting and stopping tasks, creating and destroying roots and children, scene loads,
//     timed destroys and component destruction beside unrelated tasks grow with their count;
//   - a frame of the timer service's repeating timers not due, beside the same floor;
//   - an event raise with many handlers whose targets were destroyed, against one with live ones;
//   - heap allocations in an idle frame ("allocs" counter; the global allocation functions are
//     replaced with counting ones).
// Run with e.g. --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true: the
// ratios are then taken from the medians.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/ioc/InjectBindings.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/time/TimerService.h"

#include "AllocationCounter.h"
#include "BenchEngine.h"

namespace {

using engine::Component;
using engine::GameObject;

struct Counter : Component {
  int n = 0;
  void OnUpdate() override { ++n; }
};

// A component with no frame hooks.
struct Idle : Component {};

struct BenchEngine : benchsupport::BenchEngine {
  BenchEngine() : benchsupport::BenchEngine("rummy-bench-engine") { Start(); }
  void Step() { engine->Step(1.0 / 30); }
};

// ---- a frame against bare virtual calls ----

struct Virtual {
  virtual ~Virtual() = default;
  virtual void Update() = 0;
};
struct VirtualCounter : Virtual {
  int n = 0;
  void Update() override { ++n; }
};
// As large as the benchmark's component, its counter as far in: beside the small one, it shows what
// the memory system alone adds as the objects stop fitting in the caches.
struct ComponentSized : Virtual {
  unsigned char pad[sizeof(Counter) - sizeof(void*) - sizeof(int)];
  int n = 0;
  void Update() override { ++n; }
};

template <class T>
void BM_BareVirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<Virtual>> objects;
  for (int64_t i = 0; i < state.range(0); ++i) objects.push_back(std::make_unique<T>());
  for (auto _ : state)
    for (auto& o : objects) {
      Virtual* v = o.get();
      benchmark::DoNotOptimize(v);
      v->Update();
    }
}
BENCHMARK_TEMPLATE(BM_BareVirtualCalls, VirtualCounter)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK_TEMPLATE(BM_BareVirtualCalls, ComponentSized)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_FrameActive(benchmark::State& state) {
  BenchEngine b;
  for (int64_t i = 0; i < state.range(0); ++i) GameObject::Create("o")->AddComponent<Counter>();
  b.Step();
  for (auto _ : state) b.Step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameActive)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_FrameEmpty(benchmark::State& state) {
  BenchEngine b;
  b.Step();
  for (auto _ : state) b.Step();
}
BENCHMARK(BM_FrameEmpty);

// 100,000 components that need no frame work: a third without hooks, a third disabled, a third on
// an inactive object.
void BM_FrameIdleComponents(benchmark::State& state) {
  BenchEngine b;
  const int64_t third = state.range(0) / 3;
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  for (int64_t i = 0; i < third; ++i) {
    GameObject::Create("idle")->AddComponent<Idle>();
    GameObject::Create("off")->AddComponent<Counter>()->SetEnabled(false);
    GameObject::Create("under", hidden)->AddComponent<Counter>();
  }
  b.Step();
  for (auto _ : state) b.Step();
}
BENCHMARK(BM_FrameIdleComponents)->Arg(100000);

// ---- frames of objects that wait ----

engine::Task Forever() {
  while (true) co_await engine::NextFrame();
}

engine::Task WaitingAnHour() {
  while (true) co_await engine::WaitSeconds(3600);
}

// A frame while `count` tasks wait for a time an hour away.
void BM_FrameWaitingTasks(benchmark::State& state) {
  BenchEngine b;
  auto* host = GameObject::Create("host")->AddComponent<Idle>();
  for (int64_t i = 0; i < state.range(0); ++i) (void)host->StartTask(WaitingAnHour());
  b.Step();
  for (auto _ : state) b.Step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWaitingTasks)->Arg(1000)->Arg(10000)->Arg(100000);

// A frame while `count` tasks each wait for the next frame: all of them resume in every frame.
void BM_FrameResumedTasks(benchmark::State& state) {
  BenchEngine b;
  auto* host = GameObject::Create("host")->AddComponent<Idle>();
  for (int64_t i = 0; i < state.range(0); ++i) (void)host->StartTask(Forever());
  b.Step();
  for (auto _ : state) b.Step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameResumedTasks)->Arg(1000)->Arg(10000)->Arg(100000);

// A frame while `count` components each have a repeating delayed call, every hour.
void BM_FrameRepeatingTimers(benchmark::State& state) {
  BenchEngine b;
  int calls = 0;
  for (int64_t i = 0; i < state.range(0); ++i) {
    auto* c = GameObject::Create("o")->AddComponent<Idle>();
    c->RegisterOperation("tick", [&calls] { ++calls; });
    c->InvokeRepeating("tick", 3600, 3600);
  }
  b.Step();
  for (auto _ : state) b.Step();
  benchmark::DoNotOptimize(calls);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameRepeatingTimers)->Arg(1000)->Arg(10000)->Arg(100000);

// A frame while the timer service holds `count` repeating timers, every hour.
struct TimerTarget {
  int firings = 0;
  void OnTimer(float) { ++firings; }
};
void BM_FrameTimerService(benchmark::State& state) {
  BenchEngine b;
  GameObject::Create("Bindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
  GameObject::Create("Timers")->AddComponent<VantrelGames::Timer::TimerService>();
  b.Step();  // the service starts and listens
  const auto* table = VantrelGames::IOC::InjectBindings::CurrentBindings();
  auto signal = std::static_pointer_cast<VantrelGames::Timer::SigTimerRegister>(
      table->at(typeid(VantrelGames::Timer::SigTimerRegister)));
  TimerTarget target;
  for (int64_t i = 0; i < state.range(0); ++i) signal->Dispatch({&target, &TimerTarget::OnTimer}, 3600.0f, -1);
  b.Step();
  for (auto _ : state) b.Step();
  benchmark::DoNotOptimize(target.firings);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameTimerService)->Arg(1000)->Arg(10000)->Arg(100000);

// ---- growth with the count ----

// Starts `count` tasks and stops each by its handle, in start order.
void BM_TasksStartStop(benchmark::State& state) {
  BenchEngine b;
  auto* host = GameObject::Create("host")->AddComponent<Counter>();
  std::vector<engine::TaskHandle> handles(size_t(state.range(0)));
  for (auto _ : state) {
    for (auto& h : handles) h = host->StartTask(Forever());
    for (auto& h : handles) {
      host->StopTask(h);
      benchmark::DoNotOptimize(h.IsRunning());
    }
    b.Step();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TasksStartStop)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Destroys `count` components, one per object, while 4,000 tasks run on another object.
void BM_ComponentsDestroyBesideTasks(benchmark::State& state) {
  BenchEngine b;
  auto* host = GameObject::Create("host")->AddComponent<Counter>();
  for (int i = 0; i < 4000; ++i) (void)host->StartTask(Forever());
  std::vector<GameObject*> objects(size_t(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& o : objects) {
      o = GameObject::Create("o");
      o->AddComponent<Counter>();
    }
    state.ResumeTiming();
    for (GameObject* o : objects) b.engine->Destroy(o);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ComponentsDestroyBesideTasks)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Creates `count` roots and destroys them in creation order, outside a frame.
void BM_RootsCreateDestroy(benchmark::State& state) {
  BenchEngine b;
  std::vector<GameObject*> objects(size_t(state.range(0)));
  for (auto _ : state) {
    for (auto& o : objects) o = GameObject::Create("o");
    for (GameObject* o : objects) b.engine->Destroy(o);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RootsCreateDestroy)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Creates `count` children of one parent and destroys them in creation order.
void BM_ChildrenCreateDestroy(benchmark::State& state) {
  BenchEngine b;
  GameObject* parent = GameObject::Create("parent");
  std::vector<GameObject*> objects(size_t(state.range(0)));
  for (auto _ : state) {
    for (auto& o : objects) o = GameObject::Create("o", parent);
    for (GameObject* o : objects) b.engine->Destroy(o);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ChildrenCreateDestroy)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A scene of `count` roots, each with a component, replaced by an empty scene.
void BM_SceneLoad(benchmark::State& state) {
  BenchEngine b;
  const int64_t count = state.range(0);
  b.engine->RegisterScene("full", [count](const engine::Scene&) {
    for (int64_t i = 0; i < count; ++i) GameObject::Create("o")->AddComponent<Counter>();
  });
  b.engine->RegisterScene("empty", [](const engine::Scene&) {});
  for (auto _ : state) {
    state.PauseTiming();
    b.engine->LoadScene("full");
    state.ResumeTiming();
    b.engine->LoadScene("empty");
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SceneLoad)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// `count` objects destroyed after delays spread over 30 frames; runs the frames until all are gone.
void BM_TimedDestroy(benchmark::State& state) {
  BenchEngine b;
  std::vector<GameObject*> objects(size_t(state.range(0)));
  for (auto _ : state) {
    for (size_t i = 0; i < objects.size(); ++i) {
      objects[i] = GameObject::Create("o");
      b.engine->Destroy(objects[i], double(i % 30 + 1) / 30);
    }
    for (int frame = 0; frame < 32; ++frame) b.Step();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TimedDestroy)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// ---- events ----

struct Target : Component {
  int64_t sum = 0;
  void OnLoaded(const engine::Scene& scene, engine::LoadSceneMode) { sum += scene.buildIndex; }
};

// Two live handlers, with `range(0)` handlers whose targets were destroyed beside them.
void BM_EventRaise(benchmark::State& state) {
  BenchEngine b;
  engine::Event<const engine::Scene&, engine::LoadSceneMode> event;
  for (int64_t i = 0; i < state.range(0); ++i) {
    auto* t = GameObject::Create("dead")->AddComponent<Target>();
    event.Add({t, &Target::OnLoaded});
    b.engine->Destroy(t->gameObject());
  }
  auto* live = GameObject::Create("live")->AddComponent<Target>();
  event.Add({live, &Target::OnLoaded});
  event.Add({live, &Target::OnLoaded});
  const engine::Scene scene{"s", 1, true, true};
  b.Step();
  const int64_t before = benchsupport::AllocationCount();
  for (auto _ : state) event.Raise(scene, engine::LoadSceneMode::Single);
  state.counters["allocs"] = benchmark::Counter(double(benchsupport::AllocationCount() - before), benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(live->sum);
}
BENCHMARK(BM_EventRaise)->Arg(0)->Arg(10000);

// ---- allocations in an idle frame ----

engine::Task Waiting() {
  while (true) {
    co_await engine::WaitSeconds(3600);
    co_await engine::NextFrame();
  }
}

// A settled scene: updating components, idle ones, waiting tasks, a repeating delayed call, a
// frame hook and handlers on the engine's events. Nothing in it changes from frame to frame.
void BM_IdleFrameAllocations(benchmark::State& state) {
  BenchEngine b;
  for (int i = 0; i < 1000; ++i) {
    GameObject* o = GameObject::Create("o");
    auto* c = o->AddComponent<Counter>();
    o->AddComponent<Idle>();
    if (i % 10 == 0) (void)c->StartTask(Waiting());
    if (i == 0) {
      c->RegisterOperation("tick", [] {});
      c->InvokeRepeating("tick", 3600, 3600);
    }
  }
  int hookRuns = 0;
  b.engine->AddFrameHook([&hookRuns] { ++hookRuns; });
  for (int i = 0; i < 3; ++i) b.Step();
  const int64_t before = benchsupport::AllocationCount();
  for (auto _ : state) b.Step();
  state.counters["allocs"] = benchmark::Counter(double(benchsupport::AllocationCount() - before), benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(hookRuns);
}
BENCHMARK(BM_IdleFrameAllocations);

// ---- the ratios ----

// Keeps each benchmark's time per iteration (its median when repeated) and prints the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      const std::string name = run.run_name.str();
      if (run.run_type == Run::RT_Aggregate || !mMedian.count(name)) mTimes[name] = run.GetAdjustedRealTime() * Scale(run.time_unit);
      if (run.run_type == Run::RT_Aggregate) mMedian[name] = true;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios() const {
    std::printf("\n%-62s %10s\n", "ratio", "value");
    Ratio("frame of 10,000 active components / 10,000 virtual calls", "BM_FrameActive/10000", "BM_BareVirtualCalls<VirtualCounter>/10000");
    Growth("frame, active components", "BM_FrameActive");
    Growth("frame, tasks waiting an hour", "BM_FrameWaitingTasks");
    Growth("frame, tasks resumed every frame", "BM_FrameResumedTasks");
    Growth("frame, repeating delayed calls not due", "BM_FrameRepeatingTimers");
    Growth("frame, timer service's repeating timers not due", "BM_FrameTimerService");
    Growth("reference: bare virtual calls", "BM_BareVirtualCalls<VirtualCounter>");
    Growth("reference: bare virtual calls, component-sized objects", "BM_BareVirtualCalls<ComponentSized>");
    Ratio("frame of 100,000 active components / 100,000 component-sized calls", "BM_FrameActive/100000",
          "BM_BareVirtualCalls<ComponentSized>/100000");
    Ratio("frame with 100,000 idle components / empty frame", "BM_FrameIdleComponents/100000", "BM_FrameEmpty");
    Growth("tasks started and stopped by handle", "BM_TasksStartStop");
    Growth("components destroyed beside 4,000 tasks", "BM_ComponentsDestroyBesideTasks");
    Growth("roots created and destroyed", "BM_RootsCreateDestroy");
    Growth("children created and destroyed", "BM_ChildrenCreateDestroy");
    Growth("scene load clearing roots", "BM_SceneLoad");
    Growth("timed destroys", "BM_TimedDestroy");
    Ratio("raise, 2 live + 10,000 dead handlers / 2 live", "BM_EventRaise/10000", "BM_EventRaise/0");

    // Each frame's growth from 10,000 to 100,000 beside the bare virtual calls' over the same range:
    // at most 1.5 times as fast.
    std::printf("\n%-44s %9s %9s %9s\n", "growth 10,000 -> 100,000", "frame", "floor", "limit");
    const double floor = GrowthOf("BM_BareVirtualCalls<VirtualCounter>");
    for (const auto& [what, name] : {std::pair{"active components", "BM_FrameActive"},
                                     std::pair{"tasks waiting an hour", "BM_FrameWaitingTasks"},
                                     std::pair{"tasks resumed every frame", "BM_FrameResumedTasks"},
                                     std::pair{"repeating delayed calls not due", "BM_FrameRepeatingTimers"},
                                     std::pair{"timer service, repeating timers not due", "BM_FrameTimerService"}}) {
      const double growth = GrowthOf(name);
      if (growth <= 0 || floor <= 0) continue;
      std::printf("%-44s %8.1fx %8.1fx %8.1fx  %s\n", what, growth, floor, 1.5 * floor,
                  growth <= 1.5 * floor ? "within" : "over");
    }
    std::printf("%-44s %8.2fx %9s %8.1fx\n", "frame of 10,000 components / virtual calls",
                TimeRatio("BM_FrameActive/10000", "BM_BareVirtualCalls<VirtualCounter>/10000"), "", 10.0);
  }

private:
  static double Scale(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kSecond: return 1e9;
      case benchmark::kMillisecond: return 1e6;
      case benchmark::kMicrosecond: return 1e3;
      default: return 1.0;
    }
  }
  void Ratio(const char* what, const std::string& a, const std::string& b) const {
    auto ia = mTimes.find(a), ib = mTimes.find(b);
    if (ia == mTimes.end() || ib == mTimes.end() || ib->second <= 0) return;
    std::printf("%-62s %9.2fx\n", what, ia->second / ib->second);
  }
  double TimeRatio(const std::string& a, const std::string& b) const {
    auto ia = mTimes.find(a), ib = mTimes.find(b);
    if (ia == mTimes.end() || ib == mTimes.end() || ib->second <= 0) return 0;
    return ia->second / ib->second;
  }
  double GrowthOf(const std::string& name) const { return TimeRatio(name + "/100000", name + "/10000"); }
  void Growth(const std::string& what, const std::string& name) const {
    Ratio((what + ": 1,000 -> 10,000").c_str(), name + "/10000", name + "/1000");
    Ratio((what + ": 10,000 -> 100,000").c_str(), name + "/100000", name + "/10000");
  }

  std::map<std::string, double> mTimes;
  std::map<std::string, bool> mMedian;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
