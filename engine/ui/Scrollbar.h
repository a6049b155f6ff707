#pragma once
// A bar with a handle: `value` (0 to 1) is where the handle sits along `direction`, `size` (0 to 1)
// the part of the bar it covers. Dragging the handle or pressing the bar sets the value;
// `onValueChanged` is raised on every change, except through `SetValueWithoutNotify`.
// Main thread only.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable, public IDragHandler {
public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  float value() const { return mValue; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float size() const { return mSize; }
  void SetSize(float v);
  Direction direction() const { return mDirection; }
  void SetDirection(Direction d);
  RectTransform* handleRect() const { return mHandle.Get(); }
  void SetHandleRect(RectTransform* r);

  Event<float> onValueChanged;

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& e);

  float mValue = 0, mSize = 0.2f;
  Direction mDirection = Direction::LeftToRight;
  Handle<RectTransform> mHandle;
};

}  // namespace engine
