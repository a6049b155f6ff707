#include "engine/ui/HitInputs.h"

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

void HitInputs::Note(const Transform& transform) {
  mTransforms.push_back(Read(transform, ComponentCast<const RectTransform>(&transform) == nullptr));
}
void HitInputs::Note(const Graphic& graphic) { mGraphics.push_back({&graphic, graphic.raycastTarget()}); }
void HitInputs::Note(const CanvasGroup& group) { mGroups.push_back({&group, group.blocksRaycasts}); }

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
