// A frame of UI screens, each beside its reference in the same run, with the ratios printed at the
// end:
//   - the update and layout of 1,000 UI objects with nothing changed (which must allocate nothing,
//     and costs in proportion to the objects: 2,000 as well), against an engine frame of 1,000
//     active components; the same after one label changed, against the unchanged frame;
//   - the frame drawn at 1280 x 720 (the whole picture), against filling and copying one picture;
//   - the frame as the window shows it (drawn where something changed, then copied for upload):
//     with nothing changed, against the whole picture drawn; on a seated table with one turn timer
//     ticking and with one card dragged, against the whole table drawn.
// Heap allocations are counted by replacing the global allocator.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/TextShaper.h"
#include "engine/ui/UiRenderer.h"
#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "RatioMain.h"
#include "UiBenchScreens.h"

namespace {

using benchsupport::TableScreen;
using benchsupport::UiListScreen;

// What the window does with a frame: draw what changed and copy that part for the upload.
void WindowFrame(engine::UiRenderer& renderer, std::vector<uint8_t>& pixels) {
  renderer.Render();
  for (const engine::PixelRect& part : renderer.LastDrawn()) renderer.ReadPixels(pixels, part);
}

// The whole picture drawn and copied, whatever changed.
void WholeFrame(engine::UiRenderer& renderer, std::vector<uint8_t>& pixels) {
  renderer.Invalidate();
  renderer.Render();
  renderer.ReadPixels(pixels);
}

struct Counter : engine::Component {
  int n = 0;
  void OnUpdate() override { ++n; }
};

void BM_EngineFrameActive(benchmark::State& state) {
  benchsupport::BenchEngine bench("rummy-bench-ui-engine");
  bench.Start();
  for (int64_t i = 0; i < state.range(0); ++i) engine::GameObject::Create("o")->AddComponent<Counter>();
  bench.engine->Step(1.0 / 30);
  for (auto _ : state) bench.engine->Step(1.0 / 30);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngineFrameActive)->Arg(1000);

void BM_UiFrameNothingChanged(benchmark::State& state) {
  UiListScreen screen(int(state.range(0)) / 10);
  const unsigned long rebuilds = engine::LayoutRebuilder::RebuildCount();
  long allocations = 0;
  for (auto _ : state) {
    const int64_t before = benchsupport::AllocationCount();
    screen.Step();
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
  UiListScreen screen(100);
  const unsigned long rebuilds = engine::LayoutRebuilder::RebuildCount();
  long allocations = 0;
  float x = 0;
  for (auto _ : state) {
    x += 1;
    const int64_t before = benchsupport::AllocationCount();
    for (engine::RectTransform* b : screen.buttons) b->SetAnchoredPosition({x, 0});
    screen.Step();
    allocations += benchsupport::AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
  state.counters["layouts"] = double(engine::LayoutRebuilder::RebuildCount() - rebuilds);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_UiFrameHundredNodesMoving);

// The label goes back and forth between two texts: after the first two frames each is known, and
// neither is measured again (measures_per_frame).
void BM_UiFrameOneLabelChanged(benchmark::State& state) {
  UiListScreen screen(100);
  int n = 0;
  const unsigned long measured = engine::TextShaper::MeasureCount();
  for (auto _ : state) {
    screen.firstLabel->SetText(n++ % 2 ? "Row 0 ಕನ್ನಡ" : "Row 0 changed");
    screen.Step();
  }
  state.counters["measures_per_frame"] =
      double(engine::TextShaper::MeasureCount() - measured) / double(state.iterations());
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_UiFrameOneLabelChanged);

// The floor of any drawn frame: fill one 1280 x 720 picture and copy it out.
void BM_FillAndCopyPicture(benchmark::State& state) {
  std::vector<uint32_t> picture(size_t(1280) * 720);
  std::vector<uint8_t> copy(picture.size() * 4);
  uint32_t colour = 0xFF102030;
  for (auto _ : state) {
    std::fill(picture.begin(), picture.end(), colour++);
    std::memcpy(copy.data(), picture.data(), copy.size());
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_FillAndCopyPicture)->Unit(benchmark::kMillisecond);

void BM_UiFrameDrawn(benchmark::State& state) {
  UiListScreen screen(100);
  engine::UiRenderer renderer;
  std::vector<uint8_t> pixels;
  for (auto _ : state) {
    screen.Step();
    WholeFrame(renderer, pixels);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_UiFrameDrawn)->Unit(benchmark::kMillisecond);

void BM_WindowFrameNothingChanged(benchmark::State& state) {
  UiListScreen screen(100);
  engine::UiRenderer renderer;
  std::vector<uint8_t> pixels;
  // Two frames: the renderer keeps this frame's list and the last one's, each sized on its first use.
  WindowFrame(renderer, pixels);
  WindowFrame(renderer, pixels);
  long allocations = 0;
  for (auto _ : state) {
    const int64_t before = benchsupport::AllocationCount();
    screen.Step();
    WindowFrame(renderer, pixels);
    allocations += benchsupport::AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
}
BENCHMARK(BM_WindowFrameNothingChanged)->Unit(benchmark::kMillisecond);

void BM_TableFrameDrawn(benchmark::State& state) {
  TableScreen table;
  engine::UiRenderer renderer;
  std::vector<uint8_t> pixels;
  for (auto _ : state) {
    table.Step();
    WholeFrame(renderer, pixels);
  }
}
BENCHMARK(BM_TableFrameDrawn)->Unit(benchmark::kMillisecond);

void BM_TableFrameTimerTicks(benchmark::State& state) {
  TableScreen table;
  engine::UiRenderer renderer;
  std::vector<uint8_t> pixels;
  WindowFrame(renderer, pixels);
  int tick = 0;
  for (auto _ : state) {
    ++tick;
    table.seats[2].bar->SetFillAmount(float(300 - tick % 300) / 300);
    table.seats[2].seconds->SetText(std::to_string((300 - tick % 300) / 10));
    table.Step();
    WindowFrame(renderer, pixels);
  }
}
BENCHMARK(BM_TableFrameTimerTicks)->Unit(benchmark::kMillisecond);

void BM_TableFrameCardDragged(benchmark::State& state) {
  TableScreen table;
  engine::UiRenderer renderer;
  std::vector<uint8_t> pixels;
  WindowFrame(renderer, pixels);
  int step = 0;
  for (auto _ : state) {
    ++step;
    // Across the table and back, 8 pixels a frame, over the hand and the decks.
    const float x = 100 + float(std::abs(step % 260 - 130)) * 8;
    table.dragged->SetAnchoredPosition({x, 250 + float(step % 20)});
    table.Step();
    WindowFrame(renderer, pixels);
  }
}
BENCHMARK(BM_TableFrameCardDragged)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return benchratio::RunWithRatios(
      argc, argv,
      {{"window frame, nothing changed / whole picture drawn", "BM_WindowFrameNothingChanged",
        "BM_UiFrameDrawn", "at most 0.01"},
       {"table: one turn timer ticks / whole table drawn", "BM_TableFrameTimerTicks", "BM_TableFrameDrawn",
        "at most 0.05"},
       {"table: one card dragged / whole table drawn", "BM_TableFrameCardDragged", "BM_TableFrameDrawn",
        "at most 0.25"},
       {"whole picture drawn (1,000 objects) / fill and copy one picture", "BM_UiFrameDrawn",
        "BM_FillAndCopyPicture", "at most 15"},
       {"UI frame of 1,000 objects, nothing changed / engine frame of 1,000 components",
        "BM_UiFrameNothingChanged/1000", "BM_EngineFrameActive/1000", "at most 5"},
       {"one label changed / UI frame with nothing changed", "BM_UiFrameOneLabelChanged",
        "BM_UiFrameNothingChanged/1000", "at most 2"}});
}
