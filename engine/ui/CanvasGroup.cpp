/*
 * Works out what a node inherits from the groups at and above it by walking up its parents on
 * every query, so nothing is stored per node. The setters that alter drawing note a change of
 * look, and only when the value really differs.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneChanges.h"

namespace engine {
namespace {
// Calls `visit` for each enabled group from `node` upward until one ignores its parents or
// `visit` returns false.
template <class Visit>
void EachGroup(const GameObject* node, Visit visit) {
  for (; node; node = node->GetParent()) {
    for (const auto& c : node->Components()) {
      const auto* group = ComponentCast<const CanvasGroup>(c);
      if (!group || !group->IsAlive() || !group->enabled()) continue;
      // The group is visited before its ignore switch is read, so it still counts itself: alphas
      // 0.5, then 0.8 ignoring its parents, then 0.1 give 0.4.
      if (!visit(*group) || group->ignoreParentGroups()) return;
    }
  }
}
}  // namespace

void CanvasGroup::SetAlpha(float value) {
  value = value < 0 ? 0 : (value > 1 ? 1 : value);
  if (value == mAlpha) return;
  mAlpha = value;
  SceneChanges::NoteLook();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
  if (ignore == mIgnoreParentGroups) return;
  mIgnoreParentGroups = ignore;
  SceneChanges::NoteLook();
}

float CanvasGroup::AlphaAt(const GameObject* node) {
  float alpha = 1.0f;
  EachGroup(node, [&](const CanvasGroup& g) {
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject* node) {
  bool result = true;
  // The lambda returns the flag it stores, so the first false ends the walk and no group higher up
  // can overwrite it.
  EachGroup(node, [&](const CanvasGroup& g) { return result = g.interactable; });
  return result;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* node) {
  bool result = true;
  EachGroup(node, [&](const CanvasGroup& g) { return result = g.blocksRaycasts; });
  return result;
}

}  // namespace engine
