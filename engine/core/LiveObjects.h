#pragma once
// A registry of the live objects that hold memory (textures, meshes, audio clips, materials,
// animation clips), for the memory report. An object is tracked through a weak reference with a
// description of itself (name, info, size in bytes); an object that has gone drops out of the list
// by itself, and an object tracked again while it lives is listed once (a texture shared by many
// sprites). Kinds an engine type does not track yet list nothing. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class LiveKind : int { Texture = 0, Mesh = 1, AudioClip = 2, Material = 3, AnimationClip = 4 };

struct LiveObjectInfo {
  std::string name;
  std::string info;
  int64_t size = 0;
};

class LiveObjects {
public:
  template <class T>
  static void Track(LiveKind kind, const std::shared_ptr<T>& object, std::function<LiveObjectInfo(const T&)> describe) {
    std::weak_ptr<T> weak = object;
    Add(kind, object.get(), [weak, describe = std::move(describe)]() -> std::optional<LiveObjectInfo> {
      if (auto live = weak.lock()) return describe(*live);
      return std::nullopt;
    });
  }
  // Every live tracked object of the kind, in the order tracked (gone ones are forgotten here).
  static std::vector<LiveObjectInfo> List(LiveKind kind);
  // Tests: forget everything tracked.
  static void Clear();

private:
  static void Add(LiveKind kind, const void* object, std::function<std::optional<LiveObjectInfo>()> describe);
};

}  // namespace engine
