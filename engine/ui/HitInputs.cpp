/*
 * Keeps the list of what hit tests read, so that a later check can tell whether any of it has
 * changed. Each Note passes its object through FirstNote, a hash set of addresses, and on first
 * sight stores the object's present values; Unchanged reads the same objects again and compares.
 * Clear empties the list but keeps its storage. The entries are raw pointers, so the objects must
 * live as long as the list is checked.
 */
#include "engine/ui/HitInputs.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

HitInputs::TransformEntry HitInputs::Read(const Transform& transform, bool plain) {
  const Vector3 turn = transform.localEulerAngles();
  const Vector3 scale = transform.localScale();
  // A rectangle's place follows from its anchors, which count as changes; a plain transform's does not.
  const Vector3 place = plain ? transform.localPosition() : Vector3{};
  return {&transform, turn.z, scale.x, scale.y, place.x, place.y, plain};
}

namespace {
size_t Slot(const Component* who, size_t slots) {
  // Fibonacci hashing of the address (components lie at least 8 bytes apart); `slots` a power of two.
  return size_t((uint64_t(reinterpret_cast<uintptr_t>(who)) * 0x9E3779B97F4A7C15ull) >> 32) & (slots - 1);
}

void Insert(std::vector<const Component*>& table, const Component* who) {
  // Linear probing that wraps at the end. It tests neither for a duplicate nor for a full table:
  // `who` must not be in it yet, and without an empty slot the loop would not end.
  for (size_t i = Slot(who, table.size());; i = (i + 1) & (table.size() - 1)) {
    if (!table[i]) {
      table[i] = who;
      return;
    }
  }
}
}  // namespace

void HitInputs::Clear() {
  mTransforms.clear();
  mGraphics.clear();
  mGroups.clear();
  if (mSeenCount > 0) std::fill(mSeen.begin(), mSeen.end(), nullptr);
  mSeenCount = 0;
}

bool HitInputs::FirstNote(const Component* who) {
  // Grown before probing, so that an empty slot is left to end the search. At 64 slots the 33rd
  // object gives 66 > 64 and doubles the table to 128, still a power of two as Slot needs.
  if (2 * (mSeenCount + 1) > mSeen.size()) {
    std::vector<const Component*> grown(std::max<size_t>(64, 2 * mSeen.size()), nullptr);
    for (const Component* c : mSeen)
      if (c) Insert(grown, c);
    mSeen.swap(grown);
  }
  size_t i = Slot(who, mSeen.size());
  for (; mSeen[i]; i = (i + 1) & (mSeen.size() - 1))
    if (mSeen[i] == who) return false;
  mSeen[i] = who;
  ++mSeenCount;
  return true;
}

void HitInputs::Note(const Transform& transform) {
  if (FirstNote(&transform))
    mTransforms.push_back(Read(transform, ComponentCast<const RectTransform>(&transform) == nullptr));
}
void HitInputs::Note(const Graphic& graphic) {
  if (FirstNote(&graphic)) mGraphics.push_back({&graphic, graphic.raycastTarget()});
}
void HitInputs::Note(const CanvasGroup& group) {
  if (FirstNote(&group)) mGroups.push_back({&group, group.blocksRaycasts});
}

bool HitInputs::Unchanged() const {
  bool changed = false;
  for (const TransformEntry& e : mTransforms) {
    const Transform& t = *e.who;
    const Vector3 turn = t.localEulerAngles();
    const Vector3 scale = t.localScale();
    changed |= (turn.z != e.turn) | (scale.x != e.scaleX) | (scale.y != e.scaleY);
    if (e.plain) {
      const Vector3 place = t.localPosition();
      changed |= (place.x != e.x) | (place.y != e.y);
    }
  }
  for (const SwitchEntry& e : mGraphics) changed |= static_cast<const Graphic*>(e.who)->raycastTarget() != e.on;
  for (const SwitchEntry& e : mGroups) changed |= static_cast<const CanvasGroup*>(e.who)->blocksRaycasts != e.on;
  return !changed;
}

}  // namespace engine
