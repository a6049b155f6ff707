#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const {
  const GameObject* go = gameObject();
  return go ? go->GetComponentInParent<Canvas>() : nullptr;
}

Color Graphic::DrawColor() const {
  Color c = mColor * mTint;
  c.a *= CanvasGroup::AlphaAt(gameObject());
  return c;
}

bool Graphic::Raycast(Vector2 screen, const Camera* camera) const {
  const RectTransform* rect = rectTransform();
  return rect && RectTransformUtility::RectangleContainsScreenPoint(*rect, screen, camera);
}

}  // namespace engine
