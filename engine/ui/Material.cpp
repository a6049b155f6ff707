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
  ++mRevision;
  SceneChanges::NoteLook();
  for (auto& [name, value] : mOffsets)
    if (name == property) {
      value = offset;
      return;
    }
  mOffsets.emplace_back(property, offset);
}

}  // namespace engine
