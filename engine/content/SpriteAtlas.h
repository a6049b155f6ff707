#pragma once
// A sprite atlas: one picture holding many sprites, each a named rectangle of it, kept in the
// atlas's own order. In a bundle an atlas is two entries under "atlases/": "<Name>.json", which
// names the picture and lists the sprites, and the picture itself (PNG):
//
//   {"texture": "<Name>.png", "sprites": [{"name": "S10", "x": 0, "y": 0, "w": 120, "h": 180}, ...]}
//
// Rectangles are in pixels with y counted from the bottom row, as sprites address their texture.
// Made on the content worker thread while a bundle unpacks, only read afterwards.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/content/ContentObject.h"
#include "engine/ui/Sprite.h"

namespace engine {

class SpriteAtlas final : public ContentObject {
public:
  SpriteAtlas(std::string name, std::vector<std::shared_ptr<Sprite>> sprites)
      : ContentObject(std::move(name)), mSprites(std::move(sprites)) {}

  // Reads an atlas from its description and its picture. None (with `error`) when the description
  // is no atlas or the picture cannot be decoded; a sprite entry without a name or whose rectangle
  // leaves the picture is logged and left out.
  static std::shared_ptr<SpriteAtlas> Read(const std::string& name, const std::string& description,
                                           std::span<const uint8_t> picture, std::string& error);
  // The picture file the description names; none when it names none.
  static std::optional<std::string> TextureName(const std::string& description);

  int spriteCount() const { return int(mSprites.size()); }
  // Every sprite in atlas order.
  const std::vector<std::shared_ptr<Sprite>>& GetSprites() const { return mSprites; }
  // The first sprite of that name (exact); null when there is none.
  std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;

private:
  std::vector<std::shared_ptr<Sprite>> mSprites;
};

}  // namespace engine
