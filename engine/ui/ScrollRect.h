#pragma once
// A scroll view: `content` moves inside `viewport` (its own rectangle when unset) along the axes
// allowed, by dragging or the scroll wheel. When released it keeps moving with its `velocity`
// (with `inertia`, slowing by `decelerationRate` per second) and, moved past its bounds, springs
// back (`Elastic`, over about `elasticity` seconds) or never goes past them (`Clamped`). Scroll bars,
// when set, follow the position and move it. `onValueChanged` carries the normalized position
// (0 at the left or bottom end, 1 at the right or top end) each time the content moves. Time is the
// unscaled frame time. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventData.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  ~ScrollRect() override;

  RectTransform* content() const { return mContent.Get(); }
  void SetContent(RectTransform* r);
  RectTransform* viewport() const;
  void SetViewport(RectTransform* r);
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1.0f;

  Vector2 velocity() const { return mVelocity; }
  void SetVelocity(Vector2 v) { mVelocity = v; }
  void StopMovement() { mVelocity = {}; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }

  Scrollbar* horizontalScrollbar() const { return mBars[0].Get(); }
  Scrollbar* verticalScrollbar() const { return mBars[1].Get(); }
  void SetHorizontalScrollbar(Scrollbar* bar) { SetBar(0, bar); }
  void SetVerticalScrollbar(Scrollbar* bar) { SetBar(1, bar); }

  Event<Vector2> onValueChanged;

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;
  void OnLateUpdate() override;

private:
  // The content's rectangle in the viewport's space, grown to the viewport when smaller.
  Rect ContentBounds() const;
  // How far the content must move (after moving by `delta`) to be back inside its bounds.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 p);
  void SetNormalized(float value, int axis);
  void SetBar(int axis, Scrollbar* bar);
  void UpdateScrollbars();

  Handle<RectTransform> mContent, mViewport;
  Handle<Scrollbar> mBars[2];
  Vector2 mVelocity;
  bool mDragging = false;
  Vector2 mPointerStart;
  Vector2 mContentStart;
  Vector2 mPrevPosition;
  Rect mPrevBounds;
  bool mUpdatingBars = false;
};

}  // namespace engine
