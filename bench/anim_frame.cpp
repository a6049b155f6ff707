// Cost of a frame that runs tweens and keyframe animations, and the heap allocations it makes
// (none are expected once everything is running). The sizes double from row to row, so the time
// per frame should double with them.
#include <benchmark/benchmark.h>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "AllocationCounter.h"
#include "BenchEngine.h"

namespace {

// A node moved by a keyframed curve, the way a keyframe track moves it: every frame the curve is
// read at the track's time and the value is put on the node.
struct KeyframeTrack : engine::Component {
  engine::AnimationCurve curve{{{0, 0, 0, 0}, {0.3f, 1.2f, 1, 1}, {0.7f, 0.9f, -1, -1}, {1, 1, 0, 0}}};
  engine::Vector3 position;
  float time = 0;
  void OnUpdate() override {
    time += 1.0f / 30;
    if (time > 1) time -= 1;
    position.x = curve.Evaluate(time) * 100;
  }
};

struct Box : engine::Component {
  engine::Vector3 position;
  float alpha = 1;
  engine::Vector3 GetPosition() const { return position; }
  void SetPosition(engine::Vector3 p) { position = p; }
  float GetAlpha() const { return alpha; }
  void SetAlpha(float a) { alpha = a; }
};

std::shared_ptr<engine::AnimatorStateMachine> LoopingMachine() {
  auto m = std::make_shared<engine::AnimatorStateMachine>();
  auto clip = std::make_shared<engine::AnimationClip>(engine::AnimationClip{"pulse", 1, true, {}});
  m->states = {{"Pulse", clip}};
  return m;
}

// `tweens` endless tweens (moves, fades, and a quarter of them sequences of a move and a fade) and `animations` nodes
// with a keyframed curve and a playing animator.
void Populate(int tweens, int animations) {
  for (int i = 0; i < tweens; ++i) {
    auto* box = engine::GameObject::Create("box")->AddComponent<Box>();
    auto move = [box](float seconds) {
      return engine::Tween::Move(engine::Delegate<engine::Vector3()>(box, &Box::GetPosition),
                                 engine::Delegate<void(engine::Vector3)>(box, &Box::SetPosition), {100, 50, 0}, seconds);
    };
    auto fade = [box](float seconds) {
      return engine::Tween::Fade(engine::Delegate<float()>(box, &Box::GetAlpha),
                                 engine::Delegate<void(float)>(box, &Box::SetAlpha), 0, seconds);
    };
    const float seconds = 0.5f + 0.01f * float(i);
    switch (i % 4) {
      case 0:
      case 2: move(seconds).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo); break;
      case 1: fade(seconds).SetEase(engine::Ease::OutBounce).SetLoops(-1, engine::LoopType::Restart); break;
      case 3:
        engine::Tween::NewSequence()
            .Append(move(seconds / 2))
            .Append(fade(seconds / 2))
            .SetLoops(-1, i % 8 == 3 ? engine::LoopType::Yoyo : engine::LoopType::Restart);
        break;
    }
  }
  const auto machine = LoopingMachine();
  for (int i = 0; i < animations; ++i) {
    auto* node = engine::GameObject::Create("card");
    node->AddComponent<KeyframeTrack>();
    node->AddComponent<engine::Animator>()->SetStateMachine(machine);
  }
}

void BM_FrameWithTweensAndKeyframes(benchmark::State& state) {
  benchsupport::BenchEngine b("rummy-bench-anim");
  b.Start();
  const int tweens = int(state.range(0));
  const int animations = int(state.range(1));
  Populate(tweens, animations);
  b.engine->Step(1.0 / 30);  // first frame: starts and first steps
  const int64_t before = benchsupport::AllocationCount();
  for (auto _ : state) b.engine->Step(1.0 / 30);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(double(benchsupport::AllocationCount() - before) / double(state.iterations()));
  state.counters["running_tweens"] = double(engine::Tween::ActiveCount());
  state.SetComplexityN(tweens + animations);
}
BENCHMARK(BM_FrameWithTweensAndKeyframes)->Args({100, 20})->Args({200, 40})->Args({400, 80})->Complexity(benchmark::oN);

// The tween step alone, without the rest of the frame.
void BM_TweenStep(benchmark::State& state) {
  benchsupport::BenchEngine b("rummy-bench-anim");
  b.Start();
  Populate(int(state.range(0)), 0);
  b.engine->Step(1.0 / 30);
  auto& manager = engine::TweenManager::Instance();
  const int64_t before = benchsupport::AllocationCount();
  for (auto _ : state) manager.Update(1.0f / 30);
  state.counters["allocs_per_step"] = benchmark::Counter(double(benchsupport::AllocationCount() - before) / double(state.iterations()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TweenStep)->Arg(100)->Arg(200)->Arg(400)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
