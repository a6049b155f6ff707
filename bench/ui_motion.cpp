// Cost of a frame of the toolkit's per-frame template components, and the heap allocations it makes
// (none are expected once they run):
//   a list of rows scrolled every frame, each row with a masked visibility watcher, beside the same
//   list without watchers, and the watchers' own share of that frame beside a bare per-frame update
//   of as many components;
//   nodes running ObFloat, ObRotate and UiScrollUV, beside a bare per-frame update of as many
//   components.
// Sizes double from row to row, so the time per frame should double with them.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "framework/ui/MotionComponents.h"
#include "framework/ui/SurfaceEffects.h"
#include "framework/ui/UiVisibilityChangeNotify.h"
#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "RatioMain.h"

namespace {

using namespace VantrelGames;

engine::RectTransform* Rect(const char* name, engine::GameObject* parent, engine::Vector2 size) {
  auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}

// A component that does as little as a per-frame update can: the floor the others are held to.
struct Bare : engine::Component {
  float value = 0;
  void OnUpdate() override { value += engine::Time::deltaTime(); }
};

// `rows` rows of 40 under a content node that moves every frame, inside a 400-high visible area.
void ScrolledList(benchmark::State& state, bool watched) {
  benchsupport::BenchEngine b("rummy-bench-ui-motion");
  b.Start();
  engine::Screen::SetResolution(1280, 720);
  engine::RectTransform* canvas = Rect("Canvas", nullptr, {1280, 720});
  canvas->gameObject()->AddComponent<engine::Canvas>();
  engine::RectTransform* area = Rect("Area", canvas->gameObject(), {400, 400});
  engine::RectTransform* content = Rect("Content", area->gameObject(), {400, 40});
  const int rows = int(state.range(0));
  int notices = 0;
  for (int i = 0; i < rows; ++i) {
    engine::RectTransform* row = Rect("Row", content->gameObject(), {380, 36});
    row->SetAnchoredPosition({0, -40.0f * float(i)});
    if (!watched) continue;
    auto* watcher = row->gameObject()->AddComponent<UiVisibilityChangeNotifyMasked>();
    watcher->_MaskedRectTransform = area;
    watcher->OnVisibilityChangeEvent =
        UiVisibilityWatcher::VisibilityChanged::Bind(watcher, [&notices](UiVisibilityWatcher*, bool) { ++notices; });
  }
  b.engine->Step(1.0 / 30);
  float y = 0;
  const int64_t before = benchsupport::AllocationCount();
  for (auto _ : state) {
    y += 7;
    if (y > 40.0f * float(rows)) y = 0;
    content->SetAnchoredPosition({0, y});
    b.engine->Step(1.0 / 30);
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(double(benchsupport::AllocationCount() - before) / double(state.iterations()));
  state.counters["notices"] = double(notices);
  state.SetComplexityN(rows);
}

void BM_ScrolledListWithWatchers(benchmark::State& state) { ScrolledList(state, true); }
void BM_ScrolledListBare(benchmark::State& state) { ScrolledList(state, false); }
BENCHMARK(BM_ScrolledListWithWatchers)->Arg(125)->Arg(250)->Arg(500)->Complexity(benchmark::oN);
BENCHMARK(BM_ScrolledListBare)->Arg(125)->Arg(250)->Arg(500)->Complexity(benchmark::oN);

// `count` nodes, each with one of ObFloat, ObRotate and UiScrollUV in turn.
void BM_MotionComponents(benchmark::State& state) {
  benchsupport::BenchEngine b("rummy-bench-ui-motion");
  b.Start();
  const int count = int(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::GameObject* node = engine::GameObject::Create("Node");
    node->AddComponent<engine::RectTransform>();
    switch (i % 3) {
      case 0: {
        auto* floater = node->AddComponent<ObFloat>();
        floater->_Speed = {0, 1, 0};
        floater->_Distance = {0, 10, 0};
        break;
      }
      case 1: node->AddComponent<ObRotate>()->_Speed = {0, 0, 90}; break;
      case 2: {
        node->AddComponent<engine::Image>();
        node->AddComponent<UiScrollUV>();
        break;
      }
    }
  }
  b.engine->Step(1.0 / 30);
  b.engine->Step(1.0 / 30);  // the floaters' delayed start, and the scrollers' own materials
  const int64_t before = benchsupport::AllocationCount();
  for (auto _ : state) b.engine->Step(1.0 / 30);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(double(benchsupport::AllocationCount() - before) / double(state.iterations()));
  state.SetComplexityN(count);
}
BENCHMARK(BM_MotionComponents)->Arg(250)->Arg(500)->Arg(1000)->Complexity(benchmark::oN);

void BM_BareComponents(benchmark::State& state) {
  benchsupport::BenchEngine b("rummy-bench-ui-motion");
  b.Start();
  const int count = int(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::GameObject* node = engine::GameObject::Create("Node");
    node->AddComponent<engine::RectTransform>();
    node->AddComponent<Bare>();
  }
  b.engine->Step(1.0 / 30);
  const int64_t before = benchsupport::AllocationCount();
  for (auto _ : state) b.engine->Step(1.0 / 30);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(double(benchsupport::AllocationCount() - before) / double(state.iterations()));
  state.SetComplexityN(count);
}
BENCHMARK(BM_BareComponents)->Arg(250)->Arg(500)->Arg(1000)->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) {
  return benchratio::RunWithRatios(
      argc, argv,
      {{"500 scrolled rows with watchers / without", "BM_ScrolledListWithWatchers/500", "BM_ScrolledListBare/500",
        "none: the list alone does no work a row"},
       {"500 rows: the watchers' own share / 500 bare updates", "BM_ScrolledListWithWatchers/500",
        "BM_BareComponents/500", "at most 2", "BM_ScrolledListBare/500"},
       {"1,000 nodes of ObFloat, ObRotate, UiScrollUV / 1,000 bare updates", "BM_MotionComponents/1000",
        "BM_BareComponents/1000", "at most 2"}});
}
