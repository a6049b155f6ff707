#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const {
  const GameObject* go = gameObject();
  return go ? go->GetComponentInParent<Canvas>() : nullptr;
}

Color Graphic::DrawColor() const { return DrawColor(CanvasGroup::AlphaAt(gameObject())); }

Color Graphic::DrawColor(float groupAlpha) const {
  Color c = mColor * mTint;
  c.a *= groupAlpha;
  return c;
}

bool Graphic::Raycast(Vector2 local, const Rect& rect) const { return rect.Contains(local); }

}  // namespace engine
