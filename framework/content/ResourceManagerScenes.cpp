// Scene loading through the content manager, behind the loading screen.
#include <algorithm>

#include <fmt/format.h>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "framework/content/ResourceManager.h"
#include "framework/content/ResourceManagerState.h"
#include "framework/content/UiLoadingScreen.h"
#include "framework/core/VDebug.h"
#include "framework/services/PlatformUtilities.h"
#include "framework/services/ProductSettings.h"
#include "framework/services/UtBehaviour.h"

namespace VantrelGames::AssetLoading {
// Changes scenes behind a loading screen. LoadScene notes the new name, shows the screen, sweeps
// pending loads and then goes one of two ways: directly to the engine, or through a bundle that
// must arrive before the engine can load the scene. Both ways lead to DelayedLoadEvent, which
// waits a quarter of a second, clears the loading flag and raises OnSceneLoadedEvent; a bundle
// that fails clears the flag and removes the screen at once. The engine handler is built afresh
// for each Add and Remove, so it has to compare equal from one call to the next.
engine::Event<const engine::Scene&, engine::LoadSceneMode>::Handler SceneLoadedHandler() {
  return engine::Event<const engine::Scene&, engine::LoadSceneMode>::Handler::Free(
      +[](const engine::Scene& scene, engine::LoadSceneMode mode) { ResourceManager::OnSceneLoaded(scene, mode); },
      "ResourceManager::OnSceneLoaded");
}

namespace {

ResourceCallback StreamedLevelCallback() {
  return ResourceCallback::Free(
      +[](ResourceEvent event, std::string name, ContentObjectPtr object, std::any userData) {
        ResourceManager::OnStreamedLevelLoaded(event, std::move(name), std::move(object), std::move(userData));
      },
      "ResourceManager::OnStreamedLevelLoaded");
}

void RunOnTaskHost(engine::Task task) {
  // Without a UtBehaviour instance the task is dropped, and the load event it would have raised
  // does not come.
  if (UtBehaviour::pInstance()) UtBehaviour::RunFrameTask(std::move(task));
}

}  // namespace

void ResourceManager::LoadScene(const std::string& name) {
  LogFrameworkEvent("unity_load_scene_started");
  VDebug::Log("Loading Scene : " + name, Mask::Resources);
  // Raised before the names change, so a listener that asks for the current scene still gets the
  // one being left.
  OnLoadSceneRequested.Raise(name);
  ResourceManagerState& s = State();
  s.mIsSceneLoading = true;
  // Has to be read before the next line overwrites the current name. It is empty when no scene
  // name has been stored yet.
  s.mLastScene = s.mCurrentScene.value_or("");
  s.mCurrentScene = name;
  ShowLoadingScreen();
  // The sweep comes before the new load starts, since it would otherwise also reach the scene's
  // own record and task.
  KillAllLoads();
  ProcessLoadScene();
}

void ResourceManager::ShowLoadingScreen() {
  DestroyLoadingScreen();
  ResourceManagerState& s = State();
  UiLoadingScreen* screen = nullptr;
  // A hook that is set replaces the built-in template altogether: if it returns null, no screen is
  // shown and the template is not tried.
  if (LoadLoadingScreenFunc) {
    screen = LoadLoadingScreenFunc();
    if (!screen) return;
  } else {
    if (s.mUiLoadingScreen) return;
    auto shape = LoadFromResources<engine::Template>("PfUiLoadingScreen");
    if (!shape) return;
    VDebug::Log("Showing Loading Screen", Mask::Resources);
    engine::GameObject* instance = shape->Instantiate();
    screen = instance ? instance->GetComponentInChildren<UiLoadingScreen>(true) : nullptr;
    if (!screen) return;
  }
  // The callback is added for a screen from either source, next to any the screen already has.
  screen->_OnLoadingComplete.push_back(
      engine::Delegate<void()>::Free(&ResourceManager::OnLoadingScreenDestroyed, "OnLoadingScreenDestroyed"));
  s.mUiLoadingScreen = screen;
}

void ResourceManager::DestroyLoadingScreen() {
  ResourceManagerState& s = State();
  UiLoadingScreen* screen = s.mUiLoadingScreen.Get();
  // The stored reference is cleared below, so a second call ends here.
  if (!screen) return;
  VDebug::Log("Received request to DestroyLoadingScreen", Mask::Resources);
  screen->DestroySelf();
  s.mUiLoadingScreen.Reset();
}

void ResourceManager::KillAllLoads() {
  VDebug::Log("========== KillAllLoads ================", Mask::Resources, Priority::Low);
  auto& loading = State().mResourceLoadingList;
  std::vector<std::shared_ptr<Resource>> swept;
  // Immortal records stay, and so do records without an mObject; only the rest are swept.
  for (const auto& record : loading)
    if (record && !record->mImmortal && record->mObject) swept.push_back(record);
  loading.erase(std::remove_if(loading.begin(), loading.end(),
                               [&](const auto& r) { return std::find(swept.begin(), swept.end(), r) != swept.end(); }),
                loading.end());
  // Reset runs after the list has been cut, so it cannot disturb a walk over the table. The swept
  // list holds the records alive until then.
  for (const auto& record : swept) record->Reset();
  if (UtBehaviour::pInstance()) UtBehaviour::StopAll();
}

void ResourceManager::ProcessLoadScene() {
  if (VDebug::CanLog(Mask::Resources | Mask::UpdateManager))
    VDebug::Log("ProcessLoadScene : Starting LoadSceneAsync " + pCurrentScene(), Mask::Resources | Mask::UpdateManager);
  LoadSceneAsync(pCurrentScene());
}

void ResourceManager::LoadSceneAsync(const std::string& name) {
  if (IsBundledLevel(name)) {
    VDebug::Log("Loading scene as a bundle : " + name, Mask::Resources);
    // The scene name doubles as the bundle name. The engine is asked for the scene only when the
    // callback reports COMPLETE.
    Load(name, StreamedLevelCallback(), ResourceType::ContentBundle, {}, true, false, false);
    return;
  }
  VDebug::Log("Loading scene directly : " + name, Mask::Resources);
  engine::Engine& engine = engine::Engine::Current();
  // Added before the load starts, so that an event raised during the call is not missed.
  engine.sceneLoaded.Add(SceneLoadedHandler());
  engine.LoadScene(name);
}

bool ResourceManager::IsBundledLevel(const std::string& name) {
  const ProductSettings* settings = ProductSettings::pInstance();
  // Without product settings only "Startup" counts as a scene outside the bundles.
  const std::vector<std::string> nonBundled = settings ? settings->_NonBundledLevels : std::vector<std::string>{"Startup"};
  if (std::find(nonBundled.begin(), nonBundled.end(), name) != nonBundled.end()) return false;
  // In the editor, bundles are used only when the settings ask for them; without settings, scenes
  // load directly.
  if (PlatformUtilities::IsEditor()) return settings && settings->_LoadSceneBundlesInEditor;
  return true;
}

void ResourceManager::OnStreamedLevelLoaded(ResourceEvent event, std::string name, ContentObjectPtr, std::any) {
  if (event == ResourceEvent::ERROR) {
    // Decision: a scene bundle that fails ends the load instead of leaving the loading screen up.
    VDebug::LogError("Failed to load scene bundle : " + name, Mask::Resources);
    State().mIsSceneLoading = false;
    DestroyLoadingScreen();
    return;
  }
  if (event != ResourceEvent::COMPLETE) return;
  // Loads the scene asked for last, not the name in the event. If LoadScene ran again while the
  // bundle was on its way, the later name is used.
  engine::Engine::Current().LoadScene(pCurrentScene());
  RunOnTaskHost(DelayedLoadEvent(0.25f));
}

void ResourceManager::OnSceneLoaded(const engine::Scene& scene, engine::LoadSceneMode) {
  LogFrameworkEvent("unity_load_scene_completed " + scene.name);
  // The handler serves one load; the direct route adds it again for the next.
  engine::Engine::Current().sceneLoaded.Remove(SceneLoadedHandler());
  // A scene other than the current one ends here and raises no load event.
  if (scene.name != pCurrentScene()) return;
  VDebug::Log(fmt::format("OnScene Loaded : {0}, {1}", scene.name, engine::Time::realtimeSinceStartup()),
              Mask::Resources);
  RunOnTaskHost(DelayedLoadEvent(0.25f));
}

engine::Task ResourceManager::DelayedLoadEvent(float delaySeconds) {
  co_await engine::WaitSeconds(delaySeconds);
  OnSceneLoaded();
}

void ResourceManager::OnSceneLoaded() {
  // Content objects are shared values: what nothing holds is already freed; nothing to sweep.
  State().mIsSceneLoading = false;
  // The flag is already down at this point, so a listener that asks pIsSceneLoading gets false and
  // may start another scene.
  OnSceneLoadedEvent.Raise(pCurrentScene());
}

// Goes straight to the engine, without a new loading screen, a change of the last scene or a
// raised loading flag.
void ResourceManager::ReloadScene() {
  KillAllLoads();
  engine::Engine::Current().LoadScene(pCurrentScene());
}

const std::string& ResourceManager::pCurrentScene() {
  auto& current = State().mCurrentScene;
  // Filled from the engine's active scene on first need and then kept. The reference returned
  // points into the shared state, so copy it if it must outlast a scene change or ResetState.
  if (!current || current->empty()) current = engine::Engine::Current().ActiveScene().name;
  return *current;
}

const std::string& ResourceManager::pLastScene() { return State().mLastScene; }
bool ResourceManager::pIsSceneLoading() { return State().mIsSceneLoading; }
UiLoadingScreen* ResourceManager::pUiLoadingScreen() { return State().mUiLoadingScreen.Get(); }

}  // namespace VantrelGames::AssetLoading
