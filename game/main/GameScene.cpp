#include "game/main/GameScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/FirstScene.h"
#include "game/main/GameBindings.h"
#include "game/main/GameManager.h"
#include "game/popups/TableDialogSteps.h"
#include "game/session/LogSaver.h"
#include "game/session/MessageProcessor.h"

namespace PelorinGames::Rummy {
namespace {

void BuildGameScene(const engine::Scene&) {
  using engine::GameObject;
  GameObject::Create("GameBindings")->AddComponent<GameBindings>();
  GameObject::Create("MessageProcessor")->AddComponent<Networking::MessageProcessor>();
  GameObject::Create("LogSaver")->AddComponent<LogSaver>();
  GameObject* sockets = GameObject::Create("Sockets");
  GameObject* manager = GameObject::Create("GameManager");
  // The parent is a scene value: it is set before the manager's creation step reads it.
  manager->SetActive(false);
  manager->AddComponent<GameManager>()->mSocketInstanceParentT = engine::Handle<GameObject>(sockets);
  manager->SetActive(true);
}

}  // namespace

// The game's part of the "game" scene: the scene itself (registered with the other scenes) adds its
// level initialiser after it. Registering again replaces the part instead of adding a second one.
void RegisterGameScene() {
  InstallTableDialogSteps();
  ClearGameSceneParts();
  AddGameScenePart(BuildGameScene);
}

}  // namespace PelorinGames::Rummy
