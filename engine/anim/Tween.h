#pragma once
// A handle to a tween: a value moving over time on the game clock from where it is to an end
// value, read and written through delegates, so any object's property can be tweened through a
// thin adapter. A tween waits its delay, then reads its start value, eases towards the end value
// at every frame and, after its last loop, runs its completion callback once. It stops without a
// word when the object its getter or setter is bound to is destroyed. Kill ends it at once, and
// with `complete` first puts it at its end and runs the callback.
//
// Handles are cheap values; a handle to a tween that has ended finds nothing, and every call on
// it does nothing. Setters return the handle for chaining. A sequence places tweens on one
// timeline: Append after everything so far, Join beside the last one placed, Insert at a time,
// AppendInterval as a gap. A tween placed in a sequence is run by it from then on (its own delay,
// easing and loops still apply inside the sequence). Main thread only.
#include <cstdint>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenCore.h"
#include "engine/core/Delegate.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Sequence;

class Tween {
public:
  Tween() = default;

  static Tween To(Delegate<float()> getter, Delegate<void(float)> setter, float end, float duration);
  static Tween To(Delegate<Vector2()> getter, Delegate<void(Vector2)> setter, Vector2 end, float duration);
  static Tween To(Delegate<Vector3()> getter, Delegate<void(Vector3)> setter, Vector3 end, float duration);
  static Tween To(Delegate<Color()> getter, Delegate<void(Color)> setter, Color end, float duration);
  // The same tweens under the names of what they usually move.
  static Tween Move(Delegate<Vector3()> getter, Delegate<void(Vector3)> setter, Vector3 end, float duration) {
    return To(std::move(getter), std::move(setter), end, duration);
  }
  static Tween AnchorMove(Delegate<Vector2()> getter, Delegate<void(Vector2)> setter, Vector2 end, float duration) {
    return To(std::move(getter), std::move(setter), end, duration);
  }
  static Tween Fade(Delegate<float()> getter, Delegate<void(float)> setter, float end, float duration) {
    return To(std::move(getter), std::move(setter), end, duration);
  }
  static Tween Scale(Delegate<Vector3()> getter, Delegate<void(Vector3)> setter, Vector3 end, float duration) {
    return To(std::move(getter), std::move(setter), end, duration);
  }
  static Tween Colour(Delegate<Color()> getter, Delegate<void(Color)> setter, Color end, float duration) {
    return To(std::move(getter), std::move(setter), end, duration);
  }
  static Sequence NewSequence();

  // Kills every free tween whose setter is bound to `target`; returns how many.
  static int KillTarget(const void* target, bool complete = false);
  static void KillAll(bool complete = false);
  // Free tweens running now (children of sequences not counted).
  static size_t ActiveCount();

  // Whether the tween still runs.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }

  // The default easing is OutQuad.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // `count` < 0 loops without end; a yoyo loop runs every second pass backwards.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& OnComplete(Delegate<void()> callback);
  void Kill(bool complete = false);

  // One loop's length, and the seconds run so far (delay included); 0 once the tween has ended.
  float Duration() const;
  float Elapsed() const;

  friend bool operator==(const Tween& a, const Tween& b) { return a.mSlot == b.mSlot && a.mGeneration == b.mGeneration; }

protected:
  friend class Sequence;
  Tween(uint32_t slot, uint32_t generation) : mSlot(slot), mGeneration(generation) {}
  TweenCore* Core() const;
  uint32_t mSlot = 0;
  uint32_t mGeneration = 0;
};

class Sequence : public Tween {
public:
  Sequence() = default;
  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);

private:
  friend class Tween;
  using Tween::Tween;
  Sequence& Place(const Tween& tween, float at);
};

}  // namespace engine
