/*
 * Turns enable and disable notices into `SetActive` calls by scanning the records for the matching
 * type, and applies single records to a node or widget.
 */
#include "framework/ui/GameObjectStateController.h"

#include "framework/ui/UiItem.h"

namespace VantrelGames {

void GameObjectStateController::OnEnable() {
  Apply(StateType::EnableOnEnable, true);
  // Runs second, so a node listed under both enable types ends up inactive; `OnDisable` keeps the
  // same order.
  Apply(StateType::DisableOnEnable, false);
}

void GameObjectStateController::OnDisable() {
  Apply(StateType::EnableOnDisable, true);
  Apply(StateType::DisableOnDisable, false);
}

void GameObjectStateController::Apply(StateType type, bool active) {
  for (const StateData& data : _StateData) {
    if (data.stateType != type) continue;
    for (const auto& node : data._Objects)
      if (engine::GameObject* object = node.Get()) object->SetActive(active);
    return;  // the first entry of the type only
  }
}

void GameObjectData::Apply() const {
  if (engine::GameObject* object = _Object.Get()) object->SetActive(_Enable);
}

void InteractiveState::Apply() const {
  if (UiItem* item = _Object.Get()) item->SetInteractive(_IsInteractive);
}

}  // namespace VantrelGames
