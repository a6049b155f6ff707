// A frame of a screen of 1,000 UI objects: the update and layout with nothing changed (which must
// allocate nothing, and costs in proportion to the objects: 2,000 as well), the same after one label changed (a full layout), and the frame drawn at
// 1280 x 720. Heap allocations are counted by replacing the global allocator.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "AllocationCounter.h"

namespace {

struct UiScreen {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "rummy-bench-ui";
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Engine> engine;
  engine::Text* firstLabel = nullptr;
  std::vector<engine::RectTransform*> buttons;

  // A canvas with a column of rows; each row a background, a button and 8 cells (an image and a
  // label in turn): 10 objects with a rectangle a row.
  explicit UiScreen(int rows) {
    engine::Log::SetConsoleOutput(false);
    engine::Screen::SetResolution(1280, 720);
    engine::EngineConfig config;
    config.persistentDataPath = dir;
    config.clock = clock;
    engine = std::make_unique<engine::Engine>(config);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::GraphicRaycaster>();
    auto* column = root->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(1);
    int objects = 0;
    for (int r = 0; r < rows; ++r) {
      engine::GameObject* row = engine::GameObject::Create("Row", root);
      row->AddComponent<engine::RectTransform>();
      row->AddComponent<engine::Image>()->SetColor({0.1f, 0.3f, 0.2f, 1});
      row->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(4);
      ++objects;
      engine::GameObject* button = engine::GameObject::Create("Button", row);
      button->AddComponent<engine::RectTransform>();
      button->AddComponent<engine::Image>();
      button->AddComponent<engine::Button>();
      buttons.push_back(button->GetComponent<engine::RectTransform>());
      ++objects;
      for (int c = 0; c < 8; ++c, ++objects) {
        engine::GameObject* cell = engine::GameObject::Create("Cell", row);
        cell->AddComponent<engine::RectTransform>();
        if (c % 2 == 0) {
          cell->AddComponent<engine::Image>()->SetColor({0.8f, 0.2f, 0.2f, 1});
          cell->AddComponent<engine::LayoutElement>()->SetPreferredWidth(40);
        } else {
          auto* label = cell->AddComponent<engine::Text>();
          label->SetText("Row " + std::to_string(r) + " ಕನ್ನಡ");
          if (!firstLabel) firstLabel = label;
        }
      }
    }
    if (objects != rows * 10) std::abort();
    for (int i = 0; i < 3; ++i) engine->Step(1.0 / 30);
  }
  ~UiScreen() {
    engine.reset();
    std::filesystem::remove_all(dir);
  }
};

void BM_UiFrameNothingChanged(benchmark::State& state) {
  UiScreen screen(int(state.range(0)) / 10);
  const unsigned long rebuilds = engine::LayoutRebuilder::RebuildCount();
  long allocations = 0;
  for (auto _ : state) {
    const int64_t before = benchsupport::AllocationCount();
    screen.engine->Step(1.0 / 30);
    allocations += benchsupport::AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
  state.counters["layouts"] = double(engine::LayoutRebuilder::RebuildCount() - rebuilds);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Twice the objects should cost about twice as much.
BENCHMARK(BM_UiFrameNothingChanged)->Arg(1000)->Arg(2000);

// What 100 position tweens do each frame: move 100 nodes. Moves change no size: no layout runs.
void BM_UiFrameHundredNodesMoving(benchmark::State& state) {
  UiScreen screen(100);
  const unsigned long rebuilds = engine::LayoutRebuilder::RebuildCount();
  long allocations = 0;
  float x = 0;
  for (auto _ : state) {
    x += 1;
    const int64_t before = benchsupport::AllocationCount();
    for (engine::RectTransform* b : screen.buttons) b->SetAnchoredPosition({x, 0});
    screen.engine->Step(1.0 / 30);
    allocations += benchsupport::AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
  state.counters["layouts"] = double(engine::LayoutRebuilder::RebuildCount() - rebuilds);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_UiFrameHundredNodesMoving);

void BM_UiFrameOneLabelChanged(benchmark::State& state) {
  UiScreen screen(100);
  int n = 0;
  for (auto _ : state) {
    screen.firstLabel->SetText(n++ % 2 ? "Row 0 ಕನ್ನಡ" : "Row 0 changed");
    screen.engine->Step(1.0 / 30);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_UiFrameOneLabelChanged);

void BM_UiFrameDrawn(benchmark::State& state) {
  UiScreen screen(100);
  engine::UiRenderer renderer;
  for (auto _ : state) {
    screen.engine->Step(1.0 / 30);
    renderer.Render();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_UiFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
