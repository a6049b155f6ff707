#include "game/main/GameScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/main/GameBindings.h"
#include "game/main/GameManager.h"

namespace PelorinGames::Rummy {
namespace {

void BuildGameScene(const engine::Scene&) {
  using engine::GameObject;
  GameObject::Create("GameBindings")->AddComponent<GameBindings>();
  GameObject* sockets = GameObject::Create("Sockets");
  GameObject* manager = GameObject::Create("GameManager");
  // The parent is a scene value: it is set before the manager's creation step reads it.
  manager->SetActive(false);
  manager->AddComponent<GameManager>()->mSocketInstanceParentT = engine::Handle<GameObject>(sockets);
  manager->SetActive(true);
}

}  // namespace

void RegisterGameScene(engine::Engine& engine) { engine.RegisterScene(kGameSceneName, BuildGameScene); }

}  // namespace PelorinGames::Rummy
