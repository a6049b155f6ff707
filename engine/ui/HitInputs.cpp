#include "engine/ui/HitInputs.h"

#include <cstring>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

HitInputs::Entry HitInputs::Read(const Component* who, Kind kind) {
  Entry e{who, kind, {0, 0, 0, 0, 0}};
  switch (kind) {
    case Kind::Transform:
    case Kind::PlainTransform: {
      const auto* t = static_cast<const Transform*>(who);
      e.v[0] = t->localEulerAngles().z;
      e.v[1] = t->localScale().x;
      e.v[2] = t->localScale().y;
      // A rectangle's place follows from its anchors, which count as changes; a plain transform's does not.
      if (kind == Kind::PlainTransform) {
        const Vector3 p = t->localPosition();
        e.v[3] = p.x;
        e.v[4] = p.y;
      }
      break;
    }
    case Kind::Graphic:
      e.v[0] = static_cast<const Graphic*>(who)->raycastTarget() ? 1.0f : 0.0f;
      break;
    case Kind::Group:
      e.v[0] = static_cast<const CanvasGroup*>(who)->blocksRaycasts ? 1.0f : 0.0f;
      break;
  }
  return e;
}

void HitInputs::Note(const Transform& transform) {
  const bool rect = ComponentCast<const RectTransform>(&transform) != nullptr;
  mEntries.push_back(Read(&transform, rect ? Kind::Transform : Kind::PlainTransform));
}
void HitInputs::Note(const Graphic& graphic) { mEntries.push_back(Read(&graphic, Kind::Graphic)); }
void HitInputs::Note(const CanvasGroup& group) { mEntries.push_back(Read(&group, Kind::Group)); }

bool HitInputs::Unchanged() const {
  for (const Entry& e : mEntries) {
    const Entry now = Read(e.who, e.kind);
    if (std::memcmp(now.v, e.v, sizeof e.v) != 0) return false;
  }
  return true;
}

}  // namespace engine
