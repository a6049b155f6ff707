/*
 * Maps a pointer position to a value between two ends, and the value back to anchors for the fill
 * and handle. Every value change passes through Set, which clamps, rounds when whole numbers are
 * on, redraws and then notifies. Pointer input arrives there as a fraction by way of
 * SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::SetMinValue(float v) {
  mMin = v;
  // Passing the current value through Set again pulls it into the new range, and raises the event
  // if that moves it.
  Set(mValue, true);
  UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
  mMax = v;
  Set(mValue, true);
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
  mWhole = v;
  Set(mValue, true);
  UpdateVisuals();
}
void Slider::SetDirection(Direction d) {
  mDirection = d;
  UpdateVisuals();
}
void Slider::SetFillRect(RectTransform* r) {
  mFill = r;
  UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* r) {
  mHandle = r;
  UpdateVisuals();
}

// Equal ends would divide by zero, so they count as 0. Ends in descending order work: from 10 to
// 0, the value 2.5 gives 0.75.
float Slider::normalizedValue() const { return mMax == mMin ? 0.0f : std::clamp((mValue - mMin) / (mMax - mMin), 0.0f, 1.0f); }
void Slider::SetNormalizedValue(float v) { SetValue(mMin + (mMax - mMin) * v); }

void Slider::Set(float v, bool notify) {
  // std::clamp needs its lower bound first, and the minimum may be above the maximum.
  float next = std::clamp(v, std::min(mMin, mMax), std::max(mMin, mMax));
  if (mWhole) next = std::round(next);
  if (next == mValue) {
    // An unchanged value can still need redrawing: 5 sits at 0.5 in a range of 0 to 10 but at 0.25
    // once the maximum is 20.
    UpdateVisuals();
    return;
  }
  mValue = next;
  UpdateVisuals();
  if (notify) onValueChanged.Raise(mValue);
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int axis = Axis();
  if (RectTransform* fill = mFill.Get()) {
    // One edge of the fill stays at the starting end and the other moves to the value. At 0.25 it
    // spans 0 to 0.25, or 0.75 to 1 when reversed.
    Vector2 lo{0, 0}, hi{1, 1};
    (axis == 0 ? (Reversed() ? lo.x : hi.x) : (Reversed() ? lo.y : hi.y)) = Reversed() ? 1 - n : n;
    fill->SetAnchorMin(lo);
    fill->SetAnchorMax(hi);
  }
  if (RectTransform* handle = mHandle.Get()) {
    Vector2 lo{0, 0}, hi{1, 1};
    const float at = Reversed() ? 1 - n : n;
    if (axis == 0) lo.x = hi.x = at;
    else lo.y = hi.y = at;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
  }
}

void Slider::SetFromPointer(const PointerEventData& e) {
  // The area the value spans: the handle's or fill's parent, else the slider itself.
  const RectTransform* area = nullptr;
  if (const RectTransform* r = mHandle ? mHandle.Get() : mFill.Get()) area = RectTransform::Of(r->gameObject()->GetParent());
  if (!area) area = GetComponent<RectTransform>();
  Vector2 local;
  if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, e.position, e.pressEventCamera, local)) return;
  const Rect r = area->rect();
  const int axis = Axis();
  const float length = axis == 0 ? r.width : r.height;
  if (length <= 0) return;
  float t = std::clamp(((axis == 0 ? local.x - r.x : local.y - r.y)) / length, 0.0f, 1.0f);
  // Pressing 50 units into a 200-unit right-to-left slider gives 0.25, flipped to 0.75, which is
  // 7.5 in a range of 0 to 10.
  if (Reversed()) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  // The base handler returns nothing to say whether it accepted the press, so both conditions are
  // tested again here.
  if (IsInteractable() && e.button == PointerEventData::InputButton::Left) SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable() && e.button == PointerEventData::InputButton::Left) SetFromPointer(e);
}

}  // namespace engine
