#pragma once
// Components placed in scenes around a scene change:
//   LevelInit             preloads the scene's bundles one at a time, waits for its wait-list flags,
//                         closes the loading screen and announces the scene (SigSceneReady).
//   SceneLoadHandler      switches its object on or off, or destroys it, when named scenes arrive.
//   SceneLoader           loads a scene through the content manager after a delay;
//   EngineSceneLoader     the same with the engine's own scene load.
//   DestroyLoadingScreen  closes the loading screen when the next scene arrives.
// Main thread only.
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/content/ContentTypes.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"

namespace VantrelGames {

class LevelInit : public BaseBehaviour {
public:
  enum class State : int32_t { PreLoadingBundles = 0, WaitList = 1, Complete = 2 };

  std::vector<engine::Handle<WaitList>> _WaitList;
  std::vector<std::string> _PreLoadBundles;
  std::vector<engine::Handle<engine::GameObject>> OnLevelReadyReceivers;

  State pState() const { return mState; }
  void pState(State state);
  void Dump(std::ostream& writer) const;

  void OnCreate() override;
  void OnUpdate() override;

private:
  void OnBundleLoaded(AssetLoading::ResourceEvent event, const std::string& path,
                      const AssetLoading::ContentObjectPtr& object, const std::any& userData);
  void LoadBundle();
  void OnLoadingScreenDestroyed();

  int mBundleIndex = 0;
  State mState = State::PreLoadingBundles;
  IOC::InjectSignal<SigSceneReady> mSigSceneReady{this};
};
const char* ToString(LevelInit::State state);

class SceneLoadHandler : public engine::Component {
public:
  enum Trigger : int32_t { None = 0, SceneLoadStart = 2, SceneLoadLoaded = 4 };
  enum class ActionType : int32_t { None = 0, Enable = 1, Disable = 2, Destroy = 3 };

  std::vector<std::string> _Scenes;
  int32_t _Trigger = None;
  ActionType _ActionType = ActionType::None;

  void OnCreate() override;
  void OnDestroy() override;

private:
  void OnSceneLoaded(const std::string& scene);
};

class SceneLoader : public engine::Component {
public:
  std::string _SceneName;
  float _Delay = 0.5f;

  void OnCreate() override;
  virtual void LoadSene();
};

class EngineSceneLoader : public SceneLoader {
public:
  void LoadSene() override;
};

class DestroyLoadingScreen : public engine::Component {
public:
  void OnCreate() override;
  void OnDestroy() override;

private:
  void OnSceneLoaded(const std::string& scene);
};

}  // namespace VantrelGames
