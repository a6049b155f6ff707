/*
 * Resizes a UI image to fit a given area and sets its alpha.
 */
#include "framework/services/ImageExtensions.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

namespace VantrelGames {

void ImageExtensions::ScaleToDimension(engine::Image* image, engine::Vector2 targetRect, bool centerAlign) {
  const auto& sprite = image->sprite();
  if (!sprite || !sprite->texture()) return;
  const float w = static_cast<float>(sprite->texture()->width());
  const float h = static_cast<float>(sprite->texture()->height());
  engine::RectTransform* rect = image->rectTransform();
  // A zero width or height would divide by zero below.
  if (w <= 0 || h <= 0 || !rect) return;
  // The smaller ratio wins so that both sides fit: a 200 x 100 texture in a 100 x 100 target gives
  // 0.5, a size of 100 x 50 and, when centred, the position (0, -25).
  const float s = std::min(targetRect.x / w, targetRect.y / h);
  rect->SetSizeDelta({s * w, s * h});
  if (centerAlign) rect->SetAnchoredPosition({0, -s * h / 2});
}

void ImageExtensions::SetAlpha(engine::Image* image, float alpha) { image->SetAlpha(alpha); }

}  // namespace VantrelGames
