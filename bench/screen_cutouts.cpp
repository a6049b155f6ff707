// Per-frame cost of the cut-out components: the orientation watcher and the cut-out marker while
// it only waits (one comparison and one flag test a frame, no heap allocation), beside the same
// scene without them, and the marker while it follows the cut-out after an orientation change.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/ui/NotchController.h"
#include "framework/ui/Orientation.h"
#include "AllocationCounter.h"
#include "BenchEngine.h"

namespace {

enum class Scene { Without, Waiting, Following };

// An overlay canvas with `nodes` plain nodes; with the watcher and the marker unless `Without`.
void Populate(Scene scene, int nodes) {
  engine::Screen::SetResolution(1280, 720);
  engine::Screen::SetSafeArea({80, 0, 1200, 720});
  engine::GameObject* root = engine::GameObject::Create("Canvas");
  root->AddComponent<engine::RectTransform>();
  root->AddComponent<engine::Canvas>();
  for (int i = 0; i < nodes; ++i) engine::GameObject::Create("Node", root)->AddComponent<engine::RectTransform>();
  if (scene == Scene::Without) return;
  engine::GameObject::Create("Orientation")->AddComponent<VantrelGames::Orientation>();
  engine::GameObject* marker = engine::GameObject::Create("Notch", root);
  marker->AddComponent<engine::RectTransform>();
  marker->AddComponent<VantrelGames::NotchController>();
}

void BM_CutoutFrame(benchmark::State& state) {
  const auto scene = Scene(state.range(0));
  benchsupport::BenchEngine b("rummy-bench-cutouts");
  b.Start();
  engine::Screen::Reset();
  Populate(scene, 50);
  b.engine->Step(1.0 / 30);
  // Past the marker's following time; a following run keeps it following by turning the phone.
  for (int i = 0; i < 120; ++i) b.engine->Step(1.0 / 30);
  const int64_t before = benchsupport::AllocationCount();
  int frame = 0;
  for (auto _ : state) {
    if (scene == Scene::Following && ++frame % 60 == 0)
      engine::Screen::SetOrientation(frame % 120 == 0 ? engine::ScreenOrientation::LandscapeLeft
                                                      : engine::ScreenOrientation::LandscapeRight);
    b.engine->Step(1.0 / 30);
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(double(benchsupport::AllocationCount() - before) / double(state.iterations()));
  engine::Screen::Reset();
}
BENCHMARK(BM_CutoutFrame)->ArgName("scene(0 without,1 waiting,2 following)")->Arg(0)->Arg(1)->Arg(2);

}  // namespace

BENCHMARK_MAIN();
