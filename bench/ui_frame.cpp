// A frame of a screen of 1,000 UI objects: the update and layout with nothing changed (which must
// allocate nothing), the same after one label changed (a full layout), and the frame drawn at
// 1280 x 720. Heap allocations are counted by replacing the global allocator.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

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

  // A canvas with a column of 100 rows; each row a background, a button and 8 cells (an image and
  // a label in turn): 1,000 objects with a rectangle under the canvas.
  UiScreen() {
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
    for (int r = 0; r < 100; ++r) {
      engine::GameObject* row = engine::GameObject::Create("Row", root);
      row->AddComponent<engine::RectTransform>();
      row->AddComponent<engine::Image>()->SetColor({0.1f, 0.3f, 0.2f, 1});
      row->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(4);
      ++objects;
      engine::GameObject* button = engine::GameObject::Create("Button", row);
      button->AddComponent<engine::RectTransform>();
      button->AddComponent<engine::Image>();
      button->AddComponent<engine::Button>();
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
    if (objects != 1000) std::abort();
    for (int i = 0; i < 3; ++i) engine->Step(1.0 / 30);
  }
  ~UiScreen() {
    engine.reset();
    std::filesystem::remove_all(dir);
  }
};

void BM_UiFrameNothingChanged(benchmark::State& state) {
  UiScreen screen;
  const unsigned long rebuilds = engine::LayoutRebuilder::RebuildCount();
  long allocations = 0;
  for (auto _ : state) {
    const int64_t before = benchsupport::AllocationCount();
    screen.engine->Step(1.0 / 30);
    allocations += benchsupport::AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
  state.counters["layouts"] = double(engine::LayoutRebuilder::RebuildCount() - rebuilds);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_UiFrameNothingChanged);

void BM_UiFrameOneLabelChanged(benchmark::State& state) {
  UiScreen screen;
  int n = 0;
  for (auto _ : state) {
    screen.firstLabel->SetText(n++ % 2 ? "Row 0 ಕನ್ನಡ" : "Row 0 changed");
    screen.engine->Step(1.0 / 30);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_UiFrameOneLabelChanged);

void BM_UiFrameDrawn(benchmark::State& state) {
  UiScreen screen;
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
