#pragma once
// Alpha and input switches for a whole subtree: the alphas of the groups at and above a node
// multiply (up to a group that ignores its parents); a group that is not interactable makes the
// controls below it non-interactable, and one that does not block raycasts lets pointer hits pass
// through its subtree. A change of what the alphas make counts as a change of look
// (SceneChanges::Look()); the input switches change nothing drawn. Main thread only.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
  float alpha() const { return mAlpha; }
  // Kept between 0 and 1.
  void SetAlpha(float value);
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups() const { return mIgnoreParentGroups; }
  void SetIgnoreParentGroups(bool ignore);

  // Product of the enabled groups' alphas at and above `node` (1 with none).
  static float AlphaAt(const GameObject* node);
  // False when an enabled group at or above `node` is not interactable.
  static bool InteractableAt(const GameObject* node);
  // False when an enabled group at or above `node` does not block raycasts.
  static bool BlocksRaycastsAt(const GameObject* node);

private:
  float mAlpha = 1.0f;
  bool mIgnoreParentGroups = false;
};

}  // namespace engine
