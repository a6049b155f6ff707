/*
 * Builds a sprite atlas from a JSON description and an encoded picture. TextureName only looks up
 * the texture's name in the description, while Read decodes the picture into one texture and cuts
 * the sprites from it. A bad description or picture fails the whole atlas; a bad sprite entry is
 * logged and left out, and the rest goes on.
 */
#include "engine/content/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

std::optional<std::string> SpriteAtlas::TextureName(const std::string& description) {
  const auto json = nlohmann::json::parse(description, nullptr, false);
  // Malformed text parses to a discarded value, which is no object and ends here too. `contains`
  // must come before `[]`, which on a const object requires the key to exist.
  if (!json.is_object() || !json.contains("texture") || !json["texture"].is_string()) return std::nullopt;
  return json["texture"].get<std::string>();
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Read(const std::string& name, const std::string& description,
                                               std::span<const uint8_t> picture, std::string& error) {
  const auto json = nlohmann::json::parse(description, nullptr, false);
  if (!json.is_object() || !json.contains("sprites") || !json["sprites"].is_array()) {
    error = "atlas " + name + ": the description lists no sprites";
    return nullptr;
  }
  auto texture = std::make_shared<Texture2D>();
  if (!texture->LoadImage(picture)) {
    error = "atlas " + name + ": the picture cannot be decoded";
    return nullptr;
  }
  texture->name = name;
  std::vector<std::shared_ptr<Sprite>> sprites;
  sprites.reserve(json["sprites"].size());
  for (const auto& entry : json["sprites"]) {
    const auto number = [&entry](const char* key) {
      // -1 stands for a missing or non-numeric value and fails the range test below for positions
      // and sizes alike.
      return entry.contains(key) && entry[key].is_number() ? entry[key].get<float>() : -1.0f;
    };
    const float x = number("x"), y = number("y"), w = number("w"), h = number("h");
    const bool named = entry.is_object() && entry.contains("name") && entry["name"].is_string() &&
                       !entry["name"].get<std::string>().empty();
    // A sprite may touch the edge but not cross it: in a picture 256 wide, x 196 with w 60 ends at
    // 256 and passes, while x 200 ends at 260 and is left out.
    if (!named || x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > float(texture->width()) ||
        y + h > float(texture->height())) {
      Log::Error("Atlas " + name + ": sprite entry " + entry.dump() + " left out");
      continue;
    }
    auto sprite = Sprite::Create(texture, Rect{x, y, w, h});
    sprite->name = entry["name"].get<std::string>();
    sprites.push_back(std::move(sprite));
  }
  return std::make_shared<SpriteAtlas>(name, std::move(sprites));
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
  // With duplicate names the first in the list wins.
  for (const auto& sprite : mSprites)
    if (sprite->name == spriteName) return sprite;
  return nullptr;
}

}  // namespace engine
