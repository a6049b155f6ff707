#pragma once
// Switches nodes on and off with their owner: `GameObjectStateController` applies its first entry
// of each state type when its node is activated or deactivated; `GameObjectData` and
// `InteractiveState` apply one record to a node or a widget. Nodes and widgets that have gone are
// skipped. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace VantrelGames {

class UiItem;

class GameObjectStateController : public engine::Component {
public:
  enum class StateType : int32_t { None = 0, EnableOnEnable = 1, DisableOnEnable = 2, EnableOnDisable = 3, DisableOnDisable = 4 };
  struct StateData {
    StateType stateType = StateType::None;
    std::vector<engine::Handle<engine::GameObject>> _Objects;
  };

  std::vector<StateData> _StateData;

  void OnEnable() override;
  void OnDisable() override;

private:
  void Apply(StateType type, bool active);
};

struct GameObjectData {
  engine::Handle<engine::GameObject> _Object;
  bool _Enable = false;
  void Apply() const;
};

struct InteractiveState {
  engine::Handle<UiItem> _Object;
  bool _IsInteractive = true;
  void Apply() const;
};

}  // namespace VantrelGames
