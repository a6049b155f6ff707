#pragma once
// One-call steps on a scene object's place in the tree: its children, its parent, its activation,
// its sibling order and a placement saved in the settings store. Main thread only.
//
// Saved placement keys: key + "-pos", key + "-rot" (Euler angles in degrees) and key + "-scale",
// each the JSON text {"x":..,"y":..,"z":..}. World rotation is the sum of the Euler angles up the
// tree, which is exact for the flat UI's turns about z.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace VantrelGames {

class TransformExtensions {
public:
  // Detaches every child at once (the count drops to 0 now) and destroys it at the end of the frame.
  static void DestroyChildren(engine::GameObject* t);
  // Moves every child of `t` under `newParent`, first child first, placed at the given local
  // position and scale. A `newParent` that is `t` or lies below it is logged and nothing moves.
  static void ChangeParent(engine::GameObject* t, engine::GameObject* newParent, engine::Vector3 localPosition,
                           engine::Vector3 localScale);
  static void SetActive(engine::GameObject* t, bool value);
  // The direct children in sibling order; only those active in the tree unless `includeInactive`
  // (so an inactive `t` gives none). None for a missing `t`.
  static std::optional<std::vector<engine::GameObject*>> GetChildList(engine::GameObject* t, bool includeInactive);
  // All direct children with `includeInactive`, else as many as GetChildList gives; 0 for no `t`.
  static int GetChildCount(engine::GameObject* t, bool includeInactive);
  // A random sibling order of the direct children. A missing `t` is ignored.
  static void Shuffle(engine::GameObject* t);
  // Makes `parent` the parent of `t` (keeping its world position when `worldPositionStays`), then
  // sets the local position and the local scale. The rotation stays as the move leaves it.
  static void SetParent(engine::GameObject* t, engine::GameObject* parent, engine::Vector3 localPosition,
                        engine::Vector3 localScale, bool worldPositionStays);
  static engine::GameObject* FirstChild(const engine::GameObject* t);
  static engine::GameObject* LastChild(const engine::GameObject* t);
  static void ReverseOrderOfChildren(engine::GameObject* t);
  // The size delta of the object's layout rectangle; zero without one.
  static engine::Vector2 GetSize(const engine::GameObject* t);

  // Stores position and rotation (local or world) and the local scale under `key`, then saves.
  static void SaveState(engine::GameObject* t, const std::string& key, bool local);
  // Puts back what SaveState stored: false, nothing changed, when nothing is stored under `key`.
  static bool LoadState(engine::GameObject* t, const std::string& key, bool local, bool deleteAfterLoading);
  // Deletes the three keys and saves: false when nothing is stored under `key`.
  static bool DeleteState(const std::string& key);
};

}  // namespace VantrelGames
