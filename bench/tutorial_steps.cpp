// The tutorial player over a screen of 1,000 widgets, as the program makes it (its template from
// the shipped "tutorials" bundle, through the framework's bindings): one step of a 50-step
// tutorial (leaving the last step, finding the next target by its path, placing the dim frame,
// hole, arrow and bubble, and the frame that runs it), beside one bare look-up of a target by its
// path; and a frame while a step is shown and nothing happens, which must allocate nothing.
// Goal: a step at most 0.1 ms. Heap allocations are counted by replacing the global allocator.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/content/ContentObject.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/AssetConfigData.h"
#include "framework/content/Resource.h"
#include "framework/content/ResourceManager.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/InjectBindings.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/time/TimerService.h"
#include "framework/ui/TutorialManager.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiToolkitContent.h"
#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "RatioMain.h"

namespace {

using VantrelGames::AssetLoading::ResourceManager;
constexpr double kFrame = 1.0 / 30;
constexpr int kSteps = 50;

template <class T>
std::shared_ptr<T> Bound() {
  return std::static_pointer_cast<T>(VantrelGames::IOC::InjectBindings::CurrentBindings()->at(typeid(T)));
}

std::string TargetPath(int step) { return "Game/Group" + std::to_string(step % 10) + "/Item" + std::to_string((step * 7) % 100); }

struct TutorialScreen {
  TutorialScreen() : bench("rummy-bench-tutorial", RUMMY_SHIPPED_DIR) {
    bench.Start();
    VantrelGames::RegisterUiToolkitContent();
    engine::GameObject::Create("FrameworkBindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
    auto* timers = engine::GameObject::Create("Timers")->AddComponent<VantrelGames::Timer::TimerService>();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    bool ready = false;
    ResourceManager::Init(ResourceManager::ReadyCallback::Bind(timers, [&ready] { ready = true; }),
                          VantrelGames::AssetLoading::InitMode::Default);
    RunUntil([&] { return ready; });
    VantrelGames::AssetLoading::AssetConfigData::Init("AssetMappingRummy");
    Bound<VantrelGames::SigFrameworkInited>()->Dispatch();
    RunUntil([] { return engine::GameObject::Find("PfUiTutorialManager") != nullptr; });
    engine::GameObject* made = engine::GameObject::Find("PfUiTutorialManager");
    player = made ? made->GetComponent<VantrelGames::Tutorials::TutorialManager>() : nullptr;
    BuildScreen();
    std::string steps;
    for (int i = 0; i < kSteps; ++i)
      steps += std::string(i ? "," : "") + R"({"_StepName": "s)" + std::to_string(i) +
               R"(", "_StepType": 1, "_ClickAreaType": 1, "_ArrowType": 1, "_MessageKey": "Tap", "_TargetPath": ")" +
               TargetPath(i) + "\"}";
    if (auto tutorials = ResourceManager::GetResource("tutorials"); tutorials && tutorials->mContentBundleHandler)
      tutorials->mContentBundleHandler->Add(std::make_shared<engine::TextAsset>("bench.json", R"({"_Steps": [)" + steps + "]}"));
    next = Bound<VantrelGames::Tutorials::SigGoToNextStep>();
    play = Bound<VantrelGames::Tutorials::SigPlayTutorial>();
  }
  void RunUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
      engine::ContentLoader::WaitIdle();
      bench.engine->Step(kFrame);
    }
  }
  // Ten groups of a hundred widgets under one canvas.
  void BuildScreen() {
    engine::GameObject* root = engine::GameObject::Create("Game");
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({1280, 720});
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::GraphicRaycaster>();
    for (int g = 0; g < 10; ++g) {
      engine::GameObject* group = engine::GameObject::Create("Group" + std::to_string(g), root);
      group->AddComponent<engine::RectTransform>()->SetSizeDelta({1280, 72});
      for (int i = 0; i < 100; ++i) {
        engine::GameObject* item = engine::GameObject::Create("Item" + std::to_string(i), group);
        auto* rect = item->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({12, 12});
        rect->SetAnchoredPosition({float(i * 12 - 600), float(g * 72 - 330)});
        item->AddComponent<engine::Image>();
        item->AddComponent<VantrelGames::UiItem>();
      }
    }
    bench.engine->Step(kFrame);
  }
  // Plays the tutorial from its first step.
  void Start() {
    play->Dispatch("bench", true);
    bench.engine->Step(kFrame);
  }
  // Moves on by one step, and the frame that shows it.
  void Advance() {
    next->Dispatch();
    bench.engine->Step(kFrame);
  }

  benchsupport::BenchEngine bench;
  VantrelGames::Tutorials::TutorialManager* player = nullptr;
  std::shared_ptr<VantrelGames::Tutorials::SigGoToNextStep> next;
  std::shared_ptr<VantrelGames::Tutorials::SigPlayTutorial> play;
};

void BM_TutorialStep(benchmark::State& state) {
  TutorialScreen screen;
  if (!screen.player) {
    state.SkipWithError("the tutorial player did not load");
    return;
  }
  screen.Start();
  for (auto _ : state) {
    if (!screen.player->CurrentTutorial()) {
      state.PauseTiming();
      screen.Start();
      state.ResumeTiming();
    }
    screen.Advance();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TutorialStep)->Unit(benchmark::kMicrosecond);

void BM_BareFindByPath(benchmark::State& state) {
  TutorialScreen screen;
  std::vector<std::string> paths;
  for (int i = 0; i < kSteps; ++i) paths.push_back(TargetPath(i));
  size_t n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(engine::GameObject::FindByPath(paths[n++ % paths.size()]));
}
BENCHMARK(BM_BareFindByPath)->Unit(benchmark::kMicrosecond);

void BM_TutorialIdleFrame(benchmark::State& state) {
  TutorialScreen screen;
  screen.Start();
  for (int i = 0; i < 30; ++i) screen.bench.engine->Step(kFrame);
  long allocations = 0;
  for (auto _ : state) {
    const int64_t before = benchsupport::AllocationCount();
    screen.bench.engine->Step(kFrame);
    allocations += benchsupport::AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
}
BENCHMARK(BM_TutorialIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return benchratio::RunWithRatios(
      argc, argv,
      {{"tutorial step over 1,000 widgets / bare FindByPath", "BM_TutorialStep", "BM_BareFindByPath",
        "step at most 0.1 ms"}});
}
