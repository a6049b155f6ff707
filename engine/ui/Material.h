#pragma once
// What a renderer draws with, as state the code above can read and write:
//   Shader        found by name; the same name gives the same shader for the run;
//   Material      a name, a shader and texture offsets by property name ("_MainTex", ...);
//   MeshRenderer  a node's mesh renderer, which holds its shared material (no mesh is drawn here).
// An image draws its sprite shifted by its material's "_MainTex" offset (in texture widths and
// heights), wrapped round, so a scrolling offset moves on screen. Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneChanges.h"
#include "engine/math/Vector2.h"

namespace engine {

class Shader {
public:
  // The shader of that name (made the first time it is asked for); none for an empty name.
  static std::shared_ptr<Shader> Find(const std::string& name);
  const std::string& name() const { return mName; }

  explicit Shader(std::string name) : mName(std::move(name)) {}

private:
  std::string mName;
};

class Material {
  // First, so that a per-frame scroll reads and writes one line of the material.
  std::vector<std::pair<std::string, Vector2>> mOffsets;
  uint64_t mRevision = 0;

public:
  explicit Material(std::string name, std::shared_ptr<Shader> shader = nullptr)
      : name(std::move(name)), shader(std::move(shader)) {}

  std::string name;
  std::shared_ptr<Shader> shader;

  // Zero for a property never set.
  Vector2 GetTextureOffset(const std::string& property) const;
  // Changes in place once the property exists: a per-frame scroll allocates nothing.
  void SetTextureOffset(const std::string& property, Vector2 offset);
  // The slot of a property's texture offset, made (at zero) if it has none yet: a slot stays the
  // property's for the material's life, so a caller that sets an offset every frame finds it once.
  size_t TextureOffsetSlot(const std::string& property);
  // `slot` from TextureOffsetSlot on this material.
  void SetTextureOffsetAt(size_t slot, Vector2 offset) {
    if (slot >= mOffsets.size()) return;
    ++mRevision;
    SceneChanges::NoteLook();
    mOffsets[slot].second = offset;
  }
  // Counts every change, for whoever caches a drawing of it.
  uint64_t revision() const { return mRevision; }
};

class MeshRenderer : public Component {
public:
  const std::shared_ptr<Material>& sharedMaterial() const { return mMaterial; }
  void SetSharedMaterial(std::shared_ptr<Material> material) { mMaterial = std::move(material); }

private:
  std::shared_ptr<Material> mMaterial;
};

}  // namespace engine
