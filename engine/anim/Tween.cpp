/*
 * Implements the handles that game code holds. A handle is a slot and a generation; each call
 * looks the tween up in the manager, changes its fields if it is found, and keeps no pointer. New
 * tweens are built here and handed to the manager, which owns them. Sequence calls work out a
 * start time and go through Place, which has the manager hand over the child before the timeline
 * records it.
 */
#include "engine/anim/Tween.h"

#include <memory>

#include "engine/anim/SequenceTween.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/ValueTween.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Shared by the To overloads. If the manager refuses the tween, the id has generation 0 and the
// handle made from it is empty.
template <class T>
TweenManager::Id Make(Delegate<T()> getter, Delegate<void(T)> setter, T end, float duration) {
  auto tween = std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end);
  // A negative or NaN duration becomes 0, and such a tween reaches its end at its first step after
  // the delay.
  tween->duration = duration > 0 ? duration : 0;
  return TweenManager::Instance().Add(std::move(tween));
}

}  // namespace

Tween Tween::To(Delegate<float()> getter, Delegate<void(float)> setter, float end, float duration) {
  const auto id = Make<float>(std::move(getter), std::move(setter), end, duration);
  return Tween(id.slot, id.generation);
}

Tween Tween::To(Delegate<Vector2()> getter, Delegate<void(Vector2)> setter, Vector2 end, float duration) {
  const auto id = Make<Vector2>(std::move(getter), std::move(setter), end, duration);
  return Tween(id.slot, id.generation);
}

Tween Tween::To(Delegate<Vector3()> getter, Delegate<void(Vector3)> setter, Vector3 end, float duration) {
  const auto id = Make<Vector3>(std::move(getter), std::move(setter), end, duration);
  return Tween(id.slot, id.generation);
}

Tween Tween::To(Delegate<Color()> getter, Delegate<void(Color)> setter, Color end, float duration) {
  const auto id = Make<Color>(std::move(getter), std::move(setter), end, duration);
  return Tween(id.slot, id.generation);
}

// An empty sequence has length 0 and ends at its first step once its delay is over, so place its
// tweens before that.
Sequence Tween::NewSequence() {
  TweenManager& manager = TweenManager::Instance();
  const TweenManager::Id id = manager.Add(std::make_unique<SequenceTween>(manager));
  return Sequence(id.slot, id.generation);
}

int Tween::KillTarget(const void* target, bool complete) { return TweenManager::Instance().KillTarget(target, complete); }
void Tween::KillAll(bool complete) { TweenManager::Instance().KillAll(complete); }
size_t Tween::ActiveCount() { return TweenManager::Instance().ActiveCount(); }

// Slot 0 is a real slot, so the generation tells an empty handle. Use the pointer at once: the
// manager may destroy the tween later.
TweenCore* Tween::Core() const { return mGeneration ? TweenManager::Instance().Get(mSlot, mGeneration) : nullptr; }

bool Tween::IsActive() const {
  const TweenCore* core = Core();
  // A tween killed during a step can still be found until the step ends, hence the second test.
  return core && !core->IsDead();
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenCore* core = Core()) core->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenCore* core = Core()) core->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (TweenCore* core = Core()) {
    if (count == 0) count = 1;
    // An endless child would make the parent's length infinite. SequenceTween::Add makes the same
    // correction for tweens set to loop before they were placed.
    if (count < 0 && core->parentSlot != TweenCore::kNoParent) {
      Log::Warning("A tween inside a sequence cannot loop without end; it runs once.");
      count = 1;
    }
    core->loops = count;
    core->loopType = type;
  }
  return *this;
}

Tween& Tween::OnComplete(Delegate<void()> callback) {
  // A tween has one callback; setting another replaces it.
  if (TweenCore* core = Core()) core->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (mGeneration) TweenManager::Instance().Kill({mSlot, mGeneration}, complete);
}

float Tween::Duration() const {
  const TweenCore* core = Core();
  return core && !core->IsDead() ? core->Duration() : 0.0f;
}

float Tween::Elapsed() const {
  const TweenCore* core = Core();
  return core && !core->IsDead() ? core->elapsed : 0.0f;
}

Sequence& Sequence::Place(const Tween& tween, float at) {
  TweenManager& manager = TweenManager::Instance();
  auto* seq = dynamic_cast<SequenceTween*>(Core());
  const TweenManager::Id child{tween.mSlot, tween.mGeneration};
  // Adopt comes before Add: it refuses dead or taken tweens and stops the manager from stepping
  // the child itself, so that it is not driven twice.
  if (!seq || !manager.Adopt({mSlot, mGeneration}, child)) {
    Log::Warning("A tween that has ended, or is placed already, cannot join a sequence.");
    return *this;
  }
  seq->Add(child.slot, child.generation, at);
  return *this;
}

// The place is the present end of the timeline, gaps included. After a 2 s tween and a 3 s one
// joined to it, the next starts at 3.
Sequence& Sequence::Append(const Tween& tween) {
  const TweenCore* core = Core();
  return Place(tween, core ? core->Duration() : 0.0f);
}

Sequence& Sequence::Join(const Tween& tween) {
  const auto* seq = dynamic_cast<const SequenceTween*>(Core());
  return Place(tween, seq ? seq->LastStart() : 0.0f);
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) { return Place(tween, atSeconds); }

Sequence& Sequence::AppendInterval(float seconds) {
  // Built on the current length, so gaps add up: on a 3 s timeline, two calls with 0.5 give 4.
  if (auto* seq = dynamic_cast<SequenceTween*>(Core())) seq->ExtendTo(seq->Duration() + (seconds > 0 ? seconds : 0));
  return *this;
}

}  // namespace engine
