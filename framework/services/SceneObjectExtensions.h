#pragma once
// Layer and hierarchy-path helpers for scene objects. Main thread only.
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace VantrelGames {

class SceneObjectExtensions {
public:
  // Sets the layer of `obj` and of everything below it, depth first in sibling order.
  static void SetLayerRecursively(engine::GameObject* obj, int newLayer);
  // The names from the root down to the object, joined by "/" ("Board/Panel"); none for a missing
  // or destroyed object. The component form gives its object's path.
  static std::optional<std::string> GetObjectPath(const engine::GameObject* gameObject);
  static std::optional<std::string> GetObjectPath(const engine::Component* component);
};

}  // namespace VantrelGames
