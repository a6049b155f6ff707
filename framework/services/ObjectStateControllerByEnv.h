#pragma once
// Switches scene objects on or off, or destroys them, by the build's environment: when created, it
// applies its action to the objects of the first entry whose mask holds the build's environment.
#include <vector>

#include "engine/core/Component.h"
#include "framework/services/PlatformUtilities.h"

namespace VantrelGames {

class ObjectStateControllerByEnv : public engine::Component {
public:
  struct EnvData {
    PlatformUtilities::EnvironmentMask envType = PlatformUtilities::EnvironmentMask::None;
    std::vector<engine::Handle<engine::GameObject>> _Objects;
  };
  enum class ActionType : int32_t { None = 0, Enable = 1, Disable = 2, Destroy = 3 };

  std::vector<EnvData> _EnvData;
  ActionType _ActionType = ActionType::None;

  void OnCreate() override;
};

}  // namespace VantrelGames
