#pragma once
// Scenes are registered by name with a function that builds their objects.
#include <functional>
#include <string>

namespace engine {

struct Scene {
  std::string name;
  int buildIndex = -1;
  bool isLoaded = false;
  bool isValid = false;
};

enum class LoadSceneMode { Single = 0, Additive = 1 };

using SceneBuilder = std::function<void(const Scene&)>;

}  // namespace engine
