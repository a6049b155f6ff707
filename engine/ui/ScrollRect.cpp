/*
 * Scrolls a content rectangle inside a viewport by drag, wheel, scrollbar or normalized position.
 * Everything rests on ContentBounds, the content's box in the viewport's space, and
 * CalculateOffset, the correction that would bring that box back over the view. Drag and wheel
 * handlers move the content at once; OnLateUpdate then adds the spring and inertia, measures the
 * drag's speed and reports changes. The start values taken in OnBeginDrag are what OnDrag works
 * from until OnEndDrag.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far the content may be seen past its edge for a given pull: it grows ever more slowly and
// stays below the view's size. A pull of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about
// 43. The sign follows the pull.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped spring toward `target` (the usual smooth-damp step).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  // Keeps the division below from failing on a zero smooth time. `dt` must be above zero too,
  // which OnLateUpdate checks before it calls.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // The step went past the target, or there was no distance to cover: stop exactly on it with zero
  // speed rather than swing back.
  if ((target - current > 0) == (output > target)) {
    output = target;
    speed = (output - target) / dt;
  }
  return output;
}
}  // namespace

ScrollRect::~ScrollRect() = default;

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = mViewport.Get()) return v;
  return GetComponent<RectTransform>();
}

// The box around the content's four corners in the viewport's local space, so a scaled or rotated
// content is measured as it appears there. Empty when the content or viewport is missing.
Rect ScrollRect::ContentBounds() const {
  const RectTransform* content = mContent.Get();
  const RectTransform* view = viewport();
  if (!content || !view) return {};
  const auto corners = content->GetWorldCorners();
  Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 hi{-lo.x, -lo.y};
  for (const Vector3& c : corners) {
    const Vector3 p = view->InverseTransformPoint(c);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  const Rect viewRect = view->rect();
  const Vector2 pivot = content->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    // Content smaller than the view is treated as if it filled it, the extra room shared out by
    // the pivot. With a view 300 high, content 100 high and pivot y 1, all 200 go below, so the
    // content rests at the top instead of counting as out of place.
    const float excess = At(viewRect.size(), axis) - (At(hi, axis) - At(lo, axis));
    if (excess > 0) {
      At(lo, axis) -= excess * At(pivot, axis);
      At(hi, axis) += excess * (1 - At(pivot, axis));
    }
  }
  return Rect::MinMax(lo, hi);
}

// The move that closes any gap between the content, once shifted by `delta`, and the view's edges;
// zero on an axis that does not scroll. If the view's top is at 300 and the shifted content's at
// 250, the y offset is 50.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted || !viewport()) return offset;
  const Rect bounds = ContentBounds();
  const Rect view = viewport()->rect();
  const bool allowed[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!allowed[axis]) continue;
    const float lo = At(bounds.min(), axis) + At(delta, axis), hi = At(bounds.max(), axis) + At(delta, axis);
    const float vlo = At(view.min(), axis), vhi = At(view.max(), axis);
    // If both sides had a gap, the left edge would win on x and the top edge on y.
    if (axis == 0) {
      if (lo > vlo) At(offset, axis) = vlo - lo;
      else if (hi < vhi) At(offset, axis) = vhi - hi;
    } else {
      if (hi < vhi) At(offset, axis) = vhi - hi;
      else if (lo > vlo) At(offset, axis) = vlo - lo;
    }
  }
  return offset;
}

void ScrollRect::SetContent(RectTransform* r) { mContent = r; }

void ScrollRect::SetViewport(RectTransform* r) { mViewport = r; }

// An axis that does not scroll keeps its present position, whatever the caller worked out for it.
void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
  RectTransform* content = mContent.Get();
  if (!content) return;
  const Vector2 now = content->anchoredPosition();
  if (!horizontal) p.x = now.x;
  if (!vertical) p.y = now.y;
  content->SetAnchoredPosition(p);
}

float ScrollRect::horizontalNormalizedPosition() const {
  const Rect bounds = ContentBounds();
  const Rect view = viewport() ? viewport()->rect() : Rect{};
  const float hidden = bounds.width - view.width;
  // With practically nothing hidden the division would blow up, so the answer is one end or the
  // other. Otherwise the result is not clamped: content pulled past an edge reads below 0 or above
  // 1.
  if (std::fabs(hidden) < 0.01f) return view.xMin() > bounds.xMin() ? 1.0f : 0.0f;
  return (view.xMin() - bounds.xMin()) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
  const Rect bounds = ContentBounds();
  const Rect view = viewport() ? viewport()->rect() : Rect{};
  const float hidden = bounds.height - view.height;
  if (std::fabs(hidden) < 0.01f) return view.yMin() > bounds.yMin() ? 1.0f : 0.0f;
  return (view.yMin() - bounds.yMin()) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetNormalized(p.x, 0);
  SetNormalized(p.y, 1);
}

// Places the content so that `value` of its hidden length lies before the view's minimum edge: 0
// shows the left or bottom end, 1 the right or top. With a view from 0 to 300 and content 1000
// high, 700 are hidden; a value of 1 puts the content's bottom at -700 and its top at 300.
void ScrollRect::SetNormalized(float value, int axis) {
  RectTransform* content = mContent.Get();
  if (!content || !viewport()) return;
  const Rect bounds = ContentBounds();
  const Rect view = viewport()->rect();
  const float hidden = At(bounds.size(), axis) - At(view.size(), axis);
  const float wantedMin = At(view.min(), axis) - value * hidden;
  Vector2 p = content->anchoredPosition();
  At(p, axis) += wantedMin - At(bounds.min(), axis);
  content->SetAnchoredPosition(p);
  UpdateScrollbars();
}

void ScrollRect::SetBar(int axis, Scrollbar* bar) {
  mBars[axis] = bar;
  if (!bar) return;
  bar->onValueChanged.Add(Delegate<void(float)>::Bind(this, [this, axis](float v) {
    // Skips values that UpdateScrollbars itself is writing; only changes from elsewhere move the
    // content.
    if (!mUpdatingBars) SetNormalized(v, axis);
  }));
  UpdateScrollbars();
}

void ScrollRect::UpdateScrollbars() {
  // While this is set, a value change raised by a bar does not go back into SetNormalized, which
  // would move the content and call this method again.
  mUpdatingBars = true;
  const Rect bounds = ContentBounds();
  const Rect view = viewport() ? viewport()->rect() : Rect{};
  for (int axis = 0; axis < 2; ++axis) {
    Scrollbar* bar = mBars[axis].Get();
    if (!bar) continue;
    const float size = At(bounds.size(), axis);
    // The handle's size is the visible share of the content, less any overstretch. A view of 300
    // over content of 1200 gives 0.25; pulled 60 past the edge it shrinks to 240 / 1200 = 0.2.
    bar->SetSize(size > 0 ? std::clamp((At(view.size(), axis) - std::fabs(At(CalculateOffset({}), axis))) / size, 0.0f, 1.0f) : 1);
    bar->SetValue(axis == 0 ? horizontalNormalizedPosition() : verticalNormalizedPosition());
  }
  mUpdatingBars = false;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !viewport() || !mContent) return;
  // Taking hold of the content stops any glide left from an earlier drag.
  mVelocity = {};
  // From the press: the content follows the pointer from where it went down.
  RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport(), e.pressPosition, e.pressEventCamera, mPointerStart);
  mContentStart = mContent->anchoredPosition();
  mDragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!mDragging || e.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !mContent) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport(), e.position, e.pressEventCamera, local)) return;
  // Measured from the drag's start rather than from the last event, so rounding and earlier edge
  // corrections do not add up.
  Vector2 position = mContentStart + (local - mPointerStart);
  const Vector2 offset = CalculateOffset(position - mContent->anchoredPosition());
  position = position + offset;
  // The offset has already put the content back at the edge. Elastic movement lets it out again by
  // the damped amount: 100 past the edge in a view of 200 shows as about 43.
  if (movementType == MovementType::Elastic) {
    const Rect view = viewport()->rect();
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  // The velocity is kept, and OnLateUpdate carries the content on with it when inertia is on.
  if (e.button == PointerEventData::InputButton::Left) mDragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!IsActiveAndEnabled() || !mContent) return;
  Vector2 delta = e.scrollDelta;
  delta.y *= -1;  // wheel up shows what is above: the content moves down
  // When just one axis scrolls, a stronger movement on the other is used for it, so a sideways
  // wheel still scrolls a vertical list.
  if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
  if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
  Vector2 position = mContent->anchoredPosition() + delta * scrollSensitivity;
  // Only clamped movement is held at the edge here. Elastic content may go past it and is pulled
  // back by the spring in OnLateUpdate.
  if (movementType == MovementType::Clamped) position = position + CalculateOffset(position - mContent->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnLateUpdate() {
  RectTransform* content = mContent.Get();
  if (!content) return;
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = CalculateOffset({});
  if (!mDragging && dt > 0 && (offset != Vector2{} || mVelocity != Vector2{})) {
    Vector2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& v = At(mVelocity, axis);
      // The spring acts on an axis only while it is past its edge; the other axis may go on
      // gliding. Its target is worked out again each frame from the current offset.
      if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), v, elasticity, dt);
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia) {
        // Raised to the elapsed time, so the slowing does not depend on the frame rate: a rate of
        // 0.1 leaves a tenth of the speed after one second. Below one unit per second the glide
        // ends.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        At(position, axis) += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType == MovementType::Clamped) position = position + CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (mDragging && inertia && dt > 0) {
    // Uses the position saved at the end of an earlier update, so it must run before mPrevPosition
    // is refreshed below. Blending evens out jerky frames: at 0.02 seconds a new measurement
    // counts for 0.2, and from 0.1 seconds on it replaces the old speed.
    const Vector2 measured = (content->anchoredPosition() - mPrevPosition) / dt;
    mVelocity = Vector2::Lerp(mVelocity, measured, std::min(1.0f, dt * 10));
  }
  const Rect bounds = ContentBounds();
  // Compares bounds as well as position, so content or a view that changes size without moving
  // also updates the bars. They are brought up to date before listeners are told.
  if (content->anchoredPosition() != mPrevPosition || !(bounds == mPrevBounds)) {
    UpdateScrollbars();
    onValueChanged.Raise(normalizedPosition());
    mPrevPosition = content->anchoredPosition();
    mPrevBounds = bounds;
  }
}

}  // namespace engine
