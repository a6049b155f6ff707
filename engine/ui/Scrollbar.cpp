/*
 * Turns a press or drag along the bar into a value from 0 to 1 and places the handle by rewriting
 * its anchors. Pointer input goes through SetFromPointer to Set, which clamps, stores, redraws and
 * then raises the event. Changes of size, direction or handle only redraw.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
bool Reversed(Scrollbar::Direction d) { return d == Scrollbar::Direction::RightToLeft || d == Scrollbar::Direction::TopToBottom; }
int AxisOf(Scrollbar::Direction d) {
  return d == Scrollbar::Direction::LeftToRight || d == Scrollbar::Direction::RightToLeft ? 0 : 1;
}
}  // namespace

void Scrollbar::SetSize(float v) {
  mSize = std::clamp(v, 0.0f, 1.0f);
  UpdateVisuals();
}
void Scrollbar::SetDirection(Direction d) {
  mDirection = d;
  UpdateVisuals();
}
void Scrollbar::SetHandleRect(RectTransform* r) {
  mHandle = r;
  UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
  const float next = std::clamp(v, 0.0f, 1.0f);
  // Compared after clamping, so asking for 1.5 while already at 1 redraws nothing and raises
  // nothing.
  if (next == mValue) return;
  mValue = next;
  UpdateVisuals();
  if (notify) onValueChanged.Raise(mValue);
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = mHandle.Get();
  if (!handle) return;
  // The handle's near edge travels only over the part it doesn't cover: value 0.25 with size 0.2
  // gives 0.2, or 1 - 0.2 - 0.2 = 0.6 when reversed.
  float start = mValue * (1 - mSize);
  if (Reversed(mDirection)) start = 1 - start - mSize;
  Vector2 lo{0, 0}, hi{1, 1};
  if (AxisOf(mDirection) == 0) {
    lo.x = start;
    hi.x = start + mSize;
  } else {
    lo.y = start;
    hi.y = start + mSize;
  }
  handle->SetAnchorMin(lo);
  handle->SetAnchorMax(hi);
}

void Scrollbar::SetFromPointer(const PointerEventData& e) {
  const RectTransform* area = mHandle ? RectTransform::Of(mHandle->gameObject()->GetParent()) : nullptr;
  if (!area) area = GetComponent<RectTransform>();
  Vector2 local;
  if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, e.position, e.pressEventCamera, local)) return;
  const Rect r = area->rect();
  const int axis = AxisOf(mDirection);
  // The centre's travel is shorter than the bar: 200 units with size 0.2 leave 160, so a pointer
  // 100 units in gives (100 - 20) / 160 = 0.5. A handle filling the bar has no travel, and the
  // value stays.
  const float length = (axis == 0 ? r.width : r.height) * (1 - mSize);
  if (length <= 0) return;
  // The handle's centre follows the pointer.
  const float along = (axis == 0 ? local.x - r.x : local.y - r.y) - (axis == 0 ? r.width : r.height) * mSize / 2;
  float t = std::clamp(along / length, 0.0f, 1.0f);
  if (Reversed(mDirection)) t = 1 - t;
  SetValue(t);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e);
}
void Scrollbar::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e);
}

}  // namespace engine
