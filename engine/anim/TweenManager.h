#pragma once
// Runs the tweens of the running engine: once per frame, from an engine frame hook (before any
// component updates), each free tween advances by the frame's game time; a sequence drives its
// own children. Tweens live in reused slots and are addressed by slot and generation, so a stale
// handle finds nothing. A running tween costs no allocation per frame.
//
// A tween killed inside a callback is only marked and leaves at the end of the step; a tween made
// inside a callback takes its first step in the next frame. When the engine that drove the tweens
// goes, its tweens go with it without completing. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/TweenCore.h"

namespace engine {

class Engine;

class TweenManager {
public:
  static TweenManager& Instance();
  ~TweenManager();

  struct Id {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0: no tween
  };
  // Takes a new tween; it starts stepping with the next frame. Without a running engine it is
  // refused (logged) and the id is empty.
  Id Add(std::unique_ptr<TweenCore> tween);
  // The tween with that id (it may have ended but not yet left), or null.
  TweenCore* Get(uint32_t slot, uint32_t generation) const;
  TweenCore* Get(Id id) const { return Get(id.slot, id.generation); }
  // Makes a free tween a child of a sequence; false when either is gone or the child is taken.
  bool Adopt(Id sequence, Id child);

  // Ends a tween (and a sequence's children); with `complete`, first jumps it to its end.
  void Kill(Id id, bool complete);
  // Kills every free tween writing to `target`; returns how many.
  int KillTarget(const void* target, bool complete);
  void KillAll(bool complete);
  // Free tweens still running (sequence children not counted).
  size_t ActiveCount() const;

  // One step of every free tween by `deltaTime` seconds (the frame hook calls it).
  void Update(float deltaTime);

private:
  TweenManager() = default;
  struct Slot {
    std::unique_ptr<TweenCore> tween;
    uint32_t generation = 1;
    uint64_t bornInStep = 0;  // made during that step: it waits for the next one
  };
  bool EnsureDriven();
  void Release(uint32_t slot);
  void DropAll();
  friend struct TweenDriveToken;

  std::vector<Slot> mSlots;
  std::vector<uint32_t> mFree;
  uint64_t mStep = 0;
  bool mUpdating = false;
  bool mMarkedDuringStep = false;
  Engine* mEngine = nullptr;
  std::weak_ptr<struct TweenDriveToken> mDrive;
};

}  // namespace engine
