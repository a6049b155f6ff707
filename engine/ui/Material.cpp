/*
 * Shares one shader per name through a map that lasts for the run, and finds a material's texture
 * offsets by linear search over its property names.
 */
#include "engine/ui/Material.h"

#include <map>

#include "engine/core/SceneChanges.h"

namespace engine {

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
  static std::map<std::string, std::shared_ptr<Shader>> shaders;
  if (name.empty()) return nullptr;
  auto& shader = shaders[name];
  if (!shader) shader = std::make_shared<Shader>(name);
  return shader;
}

Vector2 Material::GetTextureOffset(const std::string& property) const {
  for (const auto& [name, offset] : mOffsets)
    if (name == property) return offset;
  return {};
}

void Material::SetTextureOffset(const std::string& property, Vector2 offset) {
  SetTextureOffsetAt(TextureOffsetSlot(property), offset);
}

size_t Material::TextureOffsetSlot(const std::string& property) {
  for (size_t i = 0; i < mOffsets.size(); ++i)
    if (mOffsets[i].first == property) return i;
  // Appending may move the vector's storage, so callers get an index, which stays valid because
  // entries are never removed.
  mOffsets.emplace_back(property, Vector2{});
  return mOffsets.size() - 1;
}

}  // namespace engine
