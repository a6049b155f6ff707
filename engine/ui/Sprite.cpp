/*
 * Builds sprites as checked views of a shared texture: the rectangle is cut to the texture's
 * edges, and the texture is registered for the memory report. The shorter Create passes the full
 * rectangle to the longer one.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <string>

#include "engine/core/LiveObjects.h"

namespace engine {
namespace {
// The memory report lists the live textures that sprites draw from, each once however many sprites
// share it.
void TrackLive(const std::shared_ptr<Texture2D>& texture) {
  LiveObjects::Track<Texture2D>(LiveKind::Texture, texture, [](const Texture2D& t) {
    return LiveObjectInfo{t.name, std::to_string(t.width()) + "x" + std::to_string(t.height()), t.MemorySize()};
  });
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
  if (!texture) return nullptr;
  TrackLive(texture);
  auto sprite = std::make_shared<Sprite>();
  const float w = float(texture->width()), h = float(texture->height());
  // The far edges are clamped from the near ones, so the size is never negative. On a
  // 64-pixel-wide texture, -10 to 100 becomes 0 to 64, and 80 to 100 becomes an empty strip at 64.
  const float x0 = std::clamp(rect.xMin(), 0.0f, w), y0 = std::clamp(rect.yMin(), 0.0f, h);
  const float x1 = std::clamp(rect.xMax(), x0, w), y1 = std::clamp(rect.yMax(), y0, h);
  sprite->mRect = Rect::MinMax({x0, y0}, {x1, y1});
  sprite->mTexture = std::move(texture);
  sprite->mPivot = pivot;
  sprite->mPixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  sprite->mBorder = border;
  // Read through the sprite because the parameter has already been moved from.
  sprite->name = sprite->mTexture->name;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
  if (!texture) return nullptr;
  const Rect whole{0, 0, float(texture->width()), float(texture->height())};
  return Create(std::move(texture), whole);
}

}  // namespace engine
