/*
 * Ties a slider to three optional labels: minimum, maximum and current value. Slider changes and
 * UpdateValues both end in OnValueChanged, which writes the current value and, if asked, moves its
 * label along the slider.
 */
#include "framework/ui/UiSliderItem.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"
#include "framework/core/NumberFormat.h"

namespace VantrelGames {

// Reads 0 when there is no slider, which a caller cannot tell from a real value of 0.
float UiSliderItem::Value() const {
  const engine::Slider* slider = _Slider.Get();
  return slider ? slider->value() : 0.0f;
}

void UiSliderItem::SetValue(float value) {
  if (engine::Slider* slider = _Slider.Get()) slider->SetValue(value);
}

void UiSliderItem::OnCreate() {
  UiItem::OnCreate();
  engine::Slider* slider = _Slider.Get();
  if (!slider) return;
  if (engine::Text* label = _ValueText.Get()) {
    slider->onValueChanged.Add({this, &UiSliderItem::OnValueChanged});
    // The template's position is saved before UpdateValues below can move the label; later moves
    // take their y and z from it.
    if (engine::Transform* place = engine::Transform::Of(label->gameObject())) mValueTextPos = place->localPosition();
  }
  // Measured once, so a slider resized afterwards still places the label by its old width.
  if (auto* rect = engine::RectTransform::Of(slider->gameObject())) mWidth = rect->rect().width;
  UpdateValues();
}

void UiSliderItem::UpdateValues() {
  engine::Slider* slider = _Slider.Get();
  if (!slider) return;
  if (engine::Text* label = _MinText.Get()) label->SetText(NumberFormat::ToText(slider->minValue()));
  if (engine::Text* label = _MaxText.Get()) label->SetText(NumberFormat::ToText(slider->maxValue()));
  // Called directly so that the label is right without waiting for the slider to report a change.
  OnValueChanged(slider->value());
}

void UiSliderItem::OnValueChanged(float value) {
  engine::Text* label = _ValueText.Get();
  const engine::Slider* slider = _Slider.Get();
  if (!label || !slider) return;
  if (_NeedToUpdateValueTextPosition) {
    // A maximum of zero leaves the label at the start rather than dividing by it.
    const float max = slider->maxValue();
    engine::Vector3 at = mValueTextPos;
    // A slider 200 wide at value 30 of 120 puts the label at x = 50.
    at.x = max != 0 ? mWidth * (value / max) : 0.0f;
    if (engine::Transform* place = engine::Transform::Of(label->gameObject())) place->SetLocalPosition(at);
  }
  label->SetText(NumberFormat::ToText(value));
}

void UiSliderItem::OnDestroy() {
  // Names the same object and method as the Add in OnCreate. The slider is a separate object, and
  // a handler left on it would refer to a destroyed item.
  if (engine::Slider* slider = _Slider.Get()) slider->onValueChanged.Remove({this, &UiSliderItem::OnValueChanged});
  UiItem::OnDestroy();
}

}  // namespace VantrelGames
