#include "framework/services/ObjectStateControllerByEnv.h"

#include "engine/core/Engine.h"

namespace VantrelGames {

void ObjectStateControllerByEnv::OnCreate() {
  for (const EnvData& entry : _EnvData) {
    if (!PlatformUtilities::HasEnvironment(entry.envType)) continue;
    for (const auto& handle : entry._Objects) {
      engine::GameObject* object = handle.Get();
      if (!object) continue;
      switch (_ActionType) {
        case ActionType::Enable: object->SetActive(true); break;
        case ActionType::Disable: object->SetActive(false); break;
        case ActionType::Destroy: engine::Engine::Current().Destroy(object); break;
        case ActionType::None: break;
      }
    }
    return;
  }
}

}  // namespace VantrelGames
