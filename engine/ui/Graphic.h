#pragma once
// Base of everything a canvas draws: a colour, whether pointer hits land on it, and the state tint
// a control lays over it. What is drawn is the colour times the tint, with the alpha of the
// enclosing canvas groups applied. Each change of what is drawn is counted as a change of look
// (SceneChanges::Look()). Main thread only.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
  Color color() const { return mColor; }
  void SetColor(Color c);
  // Changes only the alpha channel of the colour (what a fade tween drives).
  void SetAlpha(float alpha);
  bool raycastTarget() const { return mRaycastTarget; }
  void SetRaycastTarget(bool value) { mRaycastTarget = value; }
  // The colour a control's state lays over the graphic (white: none).
  Color tint() const { return mTint; }
  void SetTint(Color c);

  RectTransform* rectTransform() const;
  // The nearest canvas at or above this node.
  Canvas* canvas() const;
  // Colour as drawn: colour x tint, alpha x canvas-group alpha.
  Color DrawColor() const;
  // The same where the canvas-group alpha at this node is known (CanvasGroup::AlphaAt).
  Color DrawColor(float groupAlpha) const;
  // True when a pointer at `local` (a point in this node's space) lands on this graphic, whose node
  // has the rectangle `rect` (the rectangle; controls may narrow it).
  virtual bool Raycast(Vector2 local, const Rect& rect) const;

private:
  Color mColor = Color::White();
  Color mTint = Color::White();
  bool mRaycastTarget = true;
};

}  // namespace engine
