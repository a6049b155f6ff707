#include "framework/services/SceneObjectExtensions.h"

#include <vector>

namespace VantrelGames {

void SceneObjectExtensions::SetLayerRecursively(engine::GameObject* obj, int newLayer) {
  // An explicit stack, children pushed last first: the same order as a recursive walk, any depth.
  std::vector<engine::GameObject*> pending{obj};
  while (!pending.empty()) {
    engine::GameObject* node = pending.back();
    pending.pop_back();
    node->SetLayer(newLayer);
    for (size_t i = node->ChildCount(); i-- > 0;) pending.push_back(node->GetChild(i));
  }
}

std::optional<std::string> SceneObjectExtensions::GetObjectPath(const engine::GameObject* gameObject) {
  if (!gameObject || !gameObject->IsAlive()) return std::nullopt;
  return gameObject->Path();
}

std::optional<std::string> SceneObjectExtensions::GetObjectPath(const engine::Component* component) {
  if (!component || !component->IsAlive()) return std::nullopt;
  return GetObjectPath(component->gameObject());
}

}  // namespace VantrelGames
