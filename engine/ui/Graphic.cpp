/*
 * Keeps the look of a canvas element: the colour setters ignore an equal value and otherwise count
 * a change of look, and the draw colour is worked out afresh on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneChanges.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::SetColor(Color c) {
  if (c == mColor) return;
  mColor = c;
  SceneChanges::NoteLook();
}

void Graphic::SetAlpha(float alpha) {
  if (alpha == mColor.a) return;
  mColor.a = alpha;
  SceneChanges::NoteLook();
}

void Graphic::SetTint(Color c) {
  if (c == mTint) return;
  mTint = c;
  SceneChanges::NoteLook();
}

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
