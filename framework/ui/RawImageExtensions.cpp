#include "framework/ui/RawImageExtensions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/RectTransform.h"

namespace VantrelGames {

void RawImageExtensions::ScaleToDimension(engine::RawImage& image, engine::Vector2 targetRect, bool centerAlign) {
  if (!image.texture()) return;
  const float w = float(image.texture()->width());
  const float h = float(image.texture()->height());
  if (w <= 0.0f || h <= 0.0f) return;
  const float s = std::min(targetRect.x / w, targetRect.y / h);
  engine::RectTransform* rect = image.rectTransform();
  if (!rect) return;
  rect->SetSizeDelta({s * w, s * h});
  if (centerAlign) rect->SetAnchoredPosition({0.0f, 0.0f});
}

engine::Vector2 RawImageExtensions::SizeToParent(engine::RawImage& image, float padding) {
  engine::RectTransform* rect = image.rectTransform();
  if (!rect) return {};
  const engine::Rect box = rect->rect();
  float boxWidth = box.width;
  float boxHeight = box.height;
  const long angle = std::lround(rect->localEulerAngles().z);
  if (((angle % 180) + 180) % 180 == 90) std::swap(boxWidth, boxHeight);

  float w = 0.0f;
  float h = 0.0f;
  if (image.texture() && image.texture()->height() > 0) {
    const float f = 1.0f - padding;
    const float ratio = float(image.texture()->width()) / float(image.texture()->height());
    h = boxHeight * f;
    w = h * ratio;
    if (w > boxWidth * f) {
      w = boxWidth * f;
      h = w / ratio;
    }
  }
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w);
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
  return rect->sizeDelta();
}

}  // namespace VantrelGames
