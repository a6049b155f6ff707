/*
 * Registers two scene builders with the engine. The first creates the run-wide objects in a fixed
 * order and leaves the start-up object inactive, next to a one-shot helper that switches it on.
 * The second runs the registered parts and then adds the level initialiser. The parts sit in one
 * process-wide list that AddGameScenePart fills and each build of the game scene reads.
 */
#include "game/core/FirstScene.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/content/Template.h"
#include "framework/content/ResourceManager.h"
#include "framework/content/SceneComponents.h"
#include "framework/diagnostics/LogConsole.h"
#include "framework/diagnostics/MemoryManager.h"
#include "framework/diagnostics/CrashReportManager.h"
#include "framework/diagnostics/RemoteLoggingBase.h"
#include "framework/hostbridge/HostMessageManager.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/startup/FrameworkEventManager.h"
#include "framework/startup/Startup.h"
#include "framework/services/UtBehaviour.h"
#include "framework/time/TimerService.h"
#include "framework/ui/AudioController.h"
#include "game/core/StartupRummy.h"

namespace PelorinGames::Rummy {
namespace {

// Switches the start-up object on in the first frame, once the host bridge listens (it attaches its
// listeners on its first frame), so that the host sees every step of the start-up chain.
class StartWhenHostListens : public engine::Component {
public:
  engine::Handle<engine::GameObject> mStartup;
  void OnUpdate() override {
    // The handle gives null if the start-up object has gone by then. The helper destroys its own
    // object either way, so the switch happens once.
    if (engine::GameObject* startup = mStartup.Get()) startup->SetActive(true);
    engine::Engine::Current().Destroy(gameObject());
  }
};

// The list is created on first use, so parts can be added even during static initialisation,
// whatever the order of the source files.
std::vector<GameScenePart>& GameSceneParts() {
  static std::vector<GameScenePart> parts;
  return parts;
}

void BuildFirstScene(const engine::Scene&) {
  using engine::GameObject;
  GameObject::Create("FrameworkBindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
  GameObject::Create("FrameworkEventManager")->AddComponent<VantrelGames::FrameworkEventManager>();
  GameObject::Create("DeviceLog")->AddComponent<VantrelGames::LogConsole>();
  GameObject::Create("TimerService")->AddComponent<VantrelGames::Timer::TimerService>();
  GameObject::Create("MemoryManager")->AddComponent<VantrelGames::MemoryManager>();
  GameObject::Create("CrashReportManager")->AddComponent<VantrelGames::CrashReportManager>();
  GameObject::Create(kHostBridgeObjectName)->AddComponent<VantrelGames::FlutterWidget::HostMessageManager>();
  VantrelGames::RemoteLogging::RemoteLoggingBase::AddConfigured();
  GameObject::Create("AudioController")->AddComponent<VantrelGames::Audio::AudioController>();
  VantrelGames::UtBehaviour::Init();
  // The toast lives with its template for the whole run, listening to its signals while hidden.
  if (auto toast = VantrelGames::AssetLoading::ResourceManager::LoadFromResources<engine::Template>("PfUiToast"))
    if (GameObject* made = toast->Instantiate()) made->DontDestroyOnLoad();
  GameObject* startup = GameObject::Create("Startup");
  // Must come before AddComponent: otherwise the start-up component would be added to an active
  // object and could begin ahead of the host bridge.
  startup->SetActive(false);
  startup->AddComponent<StartupRummy>();
  GameObject::Create("StartWhenHostListens")->AddComponent<StartWhenHostListens>()->mStartup = startup;
}

void BuildGameScene(const engine::Scene& scene) {
  // A part must not add or clear parts while it runs, since changing the vector would invalidate
  // this loop.
  for (const GameScenePart& part : GameSceneParts()) part(scene);
  engine::GameObject::Create("LevelInit")->AddComponent<VantrelGames::LevelInit>();
}

}  // namespace

// Duplicates are kept: a part added twice runs twice per build. An empty function is accepted here
// but throws std::bad_function_call when the scene is built.
void AddGameScenePart(GameScenePart part) { GameSceneParts().push_back(std::move(part)); }
void ClearGameSceneParts() { GameSceneParts().clear(); }

// Only hands over the builders; no scene object is created by this call itself.
void RegisterScenes(engine::Engine& engine) {
  engine.RegisterScene(kFirstSceneName, BuildFirstScene);
  engine.RegisterScene(kGameSceneName, BuildGameScene);
}

}  // namespace PelorinGames::Rummy
