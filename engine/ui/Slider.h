#pragma once
// A control for a value between `minValue` and `maxValue` (whole numbers when asked). Pressing or
// dragging in its area sets the value from the pointer's place along `direction`; the fill
// rectangle stretches from the start to the value and the handle sits at it. `onValueChanged` is
// raised on every change, except through `SetValueWithoutNotify`. Main thread only.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  float minValue() const { return mMin; }
  float maxValue() const { return mMax; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool wholeNumbers() const { return mWhole; }
  void SetWholeNumbers(bool v);
  float value() const { return mValue; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float v);
  Direction direction() const { return mDirection; }
  void SetDirection(Direction d);
  RectTransform* fillRect() const { return mFill.Get(); }
  RectTransform* handleRect() const { return mHandle.Get(); }
  void SetFillRect(RectTransform* r);
  void SetHandleRect(RectTransform* r);

  Event<float> onValueChanged;

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& e);
  bool Reversed() const { return mDirection == Direction::RightToLeft || mDirection == Direction::TopToBottom; }
  int Axis() const { return mDirection == Direction::LeftToRight || mDirection == Direction::RightToLeft ? 0 : 1; }

  float mMin = 0, mMax = 1, mValue = 0;
  bool mWhole = false;
  Direction mDirection = Direction::LeftToRight;
  Handle<RectTransform> mFill, mHandle;
};

}  // namespace engine
