/*
 * Drives what happens in a scene around its loading, on top of ResourceManager's loads and its
 * scene-loaded event. LevelInit is a small state machine: bundle callbacks move it through the
 * preload list, per-frame polling ends the wait, and the end of the loading screen triggers the
 * announcement. The handlers that listen for scenes subscribe in OnCreate and must remove an equal
 * delegate later, built from the same object and method. The delayed loaders share one named
 * operation, whose virtual body decides which scene load is used.
 */
#include "framework/content/SceneComponents.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "framework/content/ResourceManager.h"
#include "framework/content/UiLoadingScreen.h"
#include "framework/core/VDebug.h"

namespace VantrelGames {

using AssetLoading::ResourceEvent;
using AssetLoading::ResourceManager;

const char* ToString(LevelInit::State state) {
  switch (state) {
    case LevelInit::State::PreLoadingBundles: return "PreLoadingBundles";
    case LevelInit::State::WaitList: return "WaitList";
    case LevelInit::State::Complete: return "Complete";
  }
  return "Complete";
}

void LevelInit::OnCreate() {
  BaseBehaviour::OnCreate();
  // Empty entries go before the first state is entered, because pState takes an empty list to mean
  // that there is nothing to wait for.
  _WaitList.erase(std::remove_if(_WaitList.begin(), _WaitList.end(), [](const auto& w) { return !w; }), _WaitList.end());
  pState(State::PreLoadingBundles);
}

// Entering a state that has nothing to do falls straight through to the next one. With no bundles
// and no wait list, a single call runs PreLoadingBundles, WaitList and Complete in turn; otherwise
// it returns and a bundle callback or OnUpdate calls it again.
void LevelInit::pState(State state) {
  while (true) {
    mState = state;
    VDebug::Log(std::string("LevelInit State : ") + VantrelGames::ToString(state), Mask::Resources, Priority::Low);
    if (state == State::PreLoadingBundles) {
      if (!_PreLoadBundles.empty()) {
        LoadBundle();
        return;
      }
      state = State::WaitList;
      continue;
    }
    if (state == State::WaitList) {
      if (!_WaitList.empty()) return;
      state = State::Complete;
      continue;
    }
    // The callback is added before the screen is dismissed, so its end cannot be missed. With no
    // screen the announcement is made at once.
    if (AssetLoading::UiLoadingScreen* screen = ResourceManager::pUiLoadingScreen()) {
      screen->_OnLoadingComplete.push_back(engine::Delegate<void()>(this, &LevelInit::OnLoadingScreenDestroyed));
    } else {
      OnLoadingScreenDestroyed();
    }
    ResourceManager::DestroyLoadingScreen();
    return;
  }
}

// The index must be within the list: pState checks that the list is not empty, and OnBundleLoaded
// checks the index after each advance.
void LevelInit::LoadBundle() {
  ResourceManager::Load(_PreLoadBundles[size_t(mBundleIndex)],
                        AssetLoading::ResourceCallback(this, &LevelInit::OnBundleLoaded, "LevelInit::OnBundleLoaded"),
                        AssetLoading::ResourceType::ContentBundle, {}, true, false, false);
}

void LevelInit::OnBundleLoaded(ResourceEvent event, const std::string&, const AssetLoading::ContentObjectPtr&,
                               const std::any&) {
  // Progress reports belong to the bundle still loading; counting them would move the index on too
  // early. With two bundles, the first final event makes the index 1 and loads the second, and the
  // next makes it 2 and starts the wait.
  if (event == ResourceEvent::PROGRESS) return;
  // A bundle that fails is skipped like one that arrives.
  if (++mBundleIndex >= int(_PreLoadBundles.size())) pState(State::WaitList);
  else LoadBundle();
}

// Readiness is polled each frame until every entry reports ready. Leaving the WaitList state stops
// the polling, so completion is triggered once from here.
void LevelInit::OnUpdate() {
  if (mState != State::WaitList) return;
  for (const auto& entry : _WaitList)
    if (!entry || !entry->IsReady()) return;
  pState(State::Complete);
}

// The signal goes out first, then the receivers' live components that offer "OnLevelReady" are
// called with the scene name. This object is switched off last, when its work is finished.
void LevelInit::OnLoadingScreenDestroyed() {
  const std::string scene = ResourceManager::pCurrentScene();
  if (mSigSceneReady) mSigSceneReady->Dispatch(scene);
  for (const auto& receiver : OnLevelReadyReceivers) {
    engine::GameObject* object = receiver.Get();
    if (!object) continue;
    for (const auto& component : object->Components())
      if (component->IsAlive() && component->HasOperation("OnLevelReady"))
        component->CallOperation("OnLevelReady", scene);
  }
  gameObject()->SetActive(false);
}

void LevelInit::Dump(std::ostream& writer) const {
  std::string text = std::string("Level Init State : ") + VantrelGames::ToString(mState) + "\n Wait List : \n";
  if (_WaitList.empty()) text += "Wait list empty";
  for (const auto& entry : _WaitList)
    if (entry && !entry->IsReady()) text += entry->gameObject()->GetName() + "\n";
  writer << text << "\n";
}

void SceneLoadHandler::OnCreate() {
  ResourceManager::OnSceneLoadedEvent.Add(engine::Delegate<void(std::string)>(this, &SceneLoadHandler::OnSceneLoaded));
}

void SceneLoadHandler::OnDestroy() {
  ResourceManager::OnSceneLoadedEvent.Remove(
      engine::Delegate<void(std::string)>(this, &SceneLoadHandler::OnSceneLoaded));
}

void SceneLoadHandler::OnSceneLoaded(const std::string& scene) {
  // The trigger is a set of bits: 4 or 6 lets a loaded scene through, while 2 alone gives 0 here
  // and nothing happens.
  if ((_Trigger & SceneLoadLoaded) == 0) return;
  if (std::find(_Scenes.begin(), _Scenes.end(), scene) == _Scenes.end()) return;
  switch (_ActionType) {
    case ActionType::Enable: gameObject()->SetActive(true); break;
    case ActionType::Disable: gameObject()->SetActive(false); break;
    case ActionType::Destroy: engine::Engine::Current().Destroy(gameObject()); break;
    case ActionType::None: break;
  }
}

// Invoke finds the operation by its string, so both names must match. The lambda calls the virtual
// method, so EngineSceneLoader's override runs without registering anything itself.
void SceneLoader::OnCreate() {
  RegisterOperation("LoadSene", std::function<void()>([this] { LoadSene(); }));
  Invoke("LoadSene", _Delay);
}

void SceneLoader::LoadSene() { ResourceManager::LoadScene(_SceneName); }

void EngineSceneLoader::LoadSene() { engine::Engine::Current().LoadScene(_SceneName); }

void DestroyLoadingScreen::OnCreate() {
  ResourceManager::OnSceneLoadedEvent.Add(
      engine::Delegate<void(std::string)>(this, &DestroyLoadingScreen::OnSceneLoaded));
}

void DestroyLoadingScreen::OnDestroy() {
  ResourceManager::OnSceneLoadedEvent.Remove(
      engine::Delegate<void(std::string)>(this, &DestroyLoadingScreen::OnSceneLoaded));
}

void DestroyLoadingScreen::OnSceneLoaded(const std::string&) {
  ResourceManager::DestroyLoadingScreen();
  // Unsubscribing here makes the component act on one scene only, whenever its OnDestroy runs.
  ResourceManager::OnSceneLoadedEvent.Remove(
      engine::Delegate<void(std::string)>(this, &DestroyLoadingScreen::OnSceneLoaded));
  engine::Engine::Current().Destroy(gameObject());
}

}  // namespace VantrelGames
