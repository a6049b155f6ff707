#include "framework/data/ExtensionMethods.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "framework/core/VDebug.h"

namespace VantrelGames {

std::optional<std::string> ExtensionMethods::GetJsonNode(std::string_view str, std::string_view nodeName) {
  const nlohmann::ordered_json root = Json::ParseOrdered(str);
  if (!root.is_object()) {
    VDebug::LogException("Could not parse to Json object");
    return std::nullopt;
  }
  const auto it = root.find(nodeName);
  if (it == root.end()) {
    VDebug::LogException("Could not find token " + std::string(nodeName) + " in given string");
    return std::nullopt;
  }
  return it->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool ExtensionMethods::SetActive(engine::Component* obj, bool value) {
  if (obj && obj->gameObject()) obj->gameObject()->SetActive(value);
  return value;
}

void ExtensionMethods::EnableAnimator(engine::GameObject* obj, bool enable, bool recursive, bool includeInactive) {
  if (!obj) return;
  if (!recursive) {
    if (auto* animator = obj->GetComponent<engine::Animator>()) animator->SetEnabled(enable);
    return;
  }
  for (auto* animator : obj->GetComponentsInChildren<engine::Animator>(includeInactive)) animator->SetEnabled(enable);
}

}  // namespace VantrelGames
