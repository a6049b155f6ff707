/*
 * Owns the tweens in a vector of slots and steps the free ones from a hook on the engine. Add
 * fills a slot, Adopt passes a tween to a sequence, and Release empties a slot and raises its
 * generation so that old ids stop matching. Callbacks may add or kill tweens in the middle of a
 * step, so kills are then only marked, and slots are reached by index again after a callback.
 */
#include "engine/anim/TweenManager.h"

#include "engine/anim/SequenceTween.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Lets a token that outlives the static manager at exit see that it must not call it.
bool gManagerAlive = false;
}  // namespace

// Held by the engine's frame hook: when the engine drops its hooks (it is going), the tweens of
// that engine go too.
struct TweenDriveToken {
  TweenManager* manager;
  ~TweenDriveToken() {
    if (gManagerAlive) manager->DropAll();
  }
};

TweenManager& TweenManager::Instance() {
  static TweenManager instance;
  gManagerAlive = true;
  return instance;
}

TweenManager::~TweenManager() { gManagerAlive = false; }

bool TweenManager::EnsureDriven() {
  Engine* engine = Engine::TryCurrent();
  if (!engine) return false;
  // The expired token shows that the hooks were dropped, even if a new engine has the same
  // address.
  if (engine == mEngine && !mDrive.expired()) return true;
  auto token = std::make_shared<TweenDriveToken>(TweenDriveToken{this});
  mDrive = token;
  // Set after the token is built: the temporary passed to make_shared runs ~TweenDriveToken, and
  // DropAll clears mEngine.
  mEngine = engine;
  engine->AddFrameHook([this, token] { Update(Time::deltaTime()); });
  return true;
}

TweenManager::Id TweenManager::Add(std::unique_ptr<TweenCore> tween) {
  if (!tween) return {};
  if (!EnsureDriven()) {
    Log::Error("A tween was made with no engine running; it is dropped.");
    return {};
  }
  uint32_t slot;
  if (!mFree.empty()) {
    slot = mFree.back();
    mFree.pop_back();
  } else {
    slot = static_cast<uint32_t>(mSlots.size());
    mSlots.emplace_back();
  }
  Slot& s = mSlots[slot];
  s.tween = std::move(tween);
  // Update raises mStep before stepping, so 0 never equals a running step.
  s.bornInStep = mUpdating ? mStep : 0;
  return Id{slot, s.generation};
}

TweenCore* TweenManager::Get(uint32_t slot, uint32_t generation) const {
  if (slot >= mSlots.size()) return nullptr;
  const Slot& s = mSlots[slot];
  if (s.generation != generation || !s.tween) return nullptr;
  return s.tween.get();
}

bool TweenManager::Adopt(Id sequence, Id child) {
  auto* seq = dynamic_cast<SequenceTween*>(Get(sequence));
  TweenCore* c = Get(child);
  if (!seq || !c || c == seq || seq->IsDead() || c->IsDead() || c->parentSlot != TweenCore::kNoParent) return false;
  c->parentSlot = sequence.slot;
  return true;
}

void TweenManager::Kill(Id id, bool complete) {
  TweenCore* tween = Get(id);
  if (!tween || tween->IsDead()) return;
  // Must come before MarkDead, since FinishNow does nothing on a dead tween.
  if (complete) tween->FinishNow();
  // The tween may be the one whose GoTo is running, so it cannot be destroyed yet.
  if (mUpdating) {
    tween->MarkDead();
    mMarkedDuringStep = true;
    return;
  }
  Release(id.slot);
}

int TweenManager::KillTarget(const void* target, bool complete) {
  // Sequences report a null target, so null would match all of them.
  if (!target) return 0;
  int count = 0;
  for (uint32_t i = 0; i < mSlots.size(); ++i) {
    TweenCore* t = Get(i, mSlots[i].generation);
    if (!t || t->IsDead() || t->parentSlot != TweenCore::kNoParent || t->Target() != target) continue;
    Kill(Id{i, mSlots[i].generation}, complete);
    ++count;
  }
  return count;
}

void TweenManager::KillAll(bool complete) {
  for (uint32_t i = 0; i < mSlots.size(); ++i) {
    TweenCore* t = Get(i, mSlots[i].generation);
    if (t && !t->IsDead() && t->parentSlot == TweenCore::kNoParent) Kill(Id{i, mSlots[i].generation}, complete);
  }
}

size_t TweenManager::ActiveCount() const {
  size_t count = 0;
  for (uint32_t i = 0; i < mSlots.size(); ++i) {
    const TweenCore* t = Get(i, mSlots[i].generation);
    if (t && !t->IsDead() && t->parentSlot == TweenCore::kNoParent) ++count;
  }
  return count;
}

void TweenManager::Release(uint32_t slot) {
  Slot& s = mSlots[slot];
  if (!s.tween) return;
  // Held in a local so that the child list stays valid while the children are released. The
  // generation test below skips a child that left earlier and whose slot may have a new owner.
  std::unique_ptr<TweenCore> tween = std::move(s.tween);
  ++s.generation;
  mFree.push_back(slot);
  if (auto* seq = dynamic_cast<SequenceTween*>(tween.get()))
    for (const SequenceTween::Child& c : seq->Children())
      if (c.slot < mSlots.size() && mSlots[c.slot].generation == c.generation) Release(c.slot);
}

void TweenManager::Update(float deltaTime) {
  ++mStep;
  mUpdating = true;
  // Slots added by callbacks lie past this count; a reused slot below it is held back by
  // bornInStep.
  const size_t count = mSlots.size();
  for (uint32_t i = 0; i < count; ++i) {
    Slot& s = mSlots[i];
    TweenCore* t = s.tween.get();
    if (!t || t->parentSlot != TweenCore::kNoParent || s.bornInStep == mStep) continue;
    if (t->IsDead()) continue;
    t->elapsed += deltaTime;
    if (t->GoTo(t->elapsed)) t->MarkDead();
    // The callbacks may have made new tweens: the slot vector may have moved.
    if (mSlots[i].tween && mSlots[i].tween->IsDead()) Release(i);
  }
  mUpdating = false;
  if (mMarkedDuringStep) {
    mMarkedDuringStep = false;
    // Children are left out here: a killed child stays marked until its sequence is released.
    for (uint32_t i = 0; i < mSlots.size(); ++i)
      if (mSlots[i].tween && mSlots[i].tween->IsDead() && mSlots[i].tween->parentSlot == TweenCore::kNoParent) Release(i);
  }
}

// Runs no callbacks. Empty slots are already in mFree, so only filled ones are pushed. With
// mEngine cleared, the next Add hooks in again.
void TweenManager::DropAll() {
  for (uint32_t i = 0; i < mSlots.size(); ++i)
    if (mSlots[i].tween) {
      mSlots[i].tween.reset();
      ++mSlots[i].generation;
      mFree.push_back(i);
    }
  mEngine = nullptr;
}

}  // namespace engine
