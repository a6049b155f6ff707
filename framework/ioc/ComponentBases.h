#pragma once
// Bases of the system's own components:
//   BaseBehaviour  receives its injected signals and models when created, and can release the
//                  content it was made from when destroyed. An override of OnCreate calls the base
//                  first; an override of OnDestroy removes its own listeners and calls the base last.
//   Singleton<T>   one live instance of T: a later one destroys its own object when created.
//   WaitList       a readiness flag on which the level initialiser waits.
// (Plain objects that need injection derive from VGBase, framework/ioc/VGModel.h.)
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Engine.h"
#include "framework/ioc/Injectable.h"

namespace VantrelGames {

class BaseBehaviour : public engine::Component, public IOC::Injectable {
public:
  // Set in the scene or template: release _ContentBundle when the component is destroyed.
  bool _UnloadContentBundle = false;
  // The content path ("bundle/asset") the component's object was made from.
  std::string _ContentBundle;
  // Set by owners just before they destroy the component, so that their child lookups skip it.
  bool IsDestroying = false;

  // How content is released (the content manager's unload); none until the content manager sets it.
  using ContentRelease = void (*)(const std::string& path, bool forceUnload, bool unloadLoadedObjects,
                                  bool unloadDependencies);
  static void SetContentRelease(ContentRelease release);

  // Injects the component's marked fields from the current binding manager.
  void OnCreate() override;
  // Releases _ContentBundle when _UnloadContentBundle is on and the path is not empty.
  void OnDestroy() override;

private:
  static ContentRelease sContentRelease;
};

template <class T>
class Singleton : public engine::Component {
public:
  // The one live instance; a destroyed one tests as absent.
  static inline engine::Handle<T> Instance;

  static bool HasInstance() { return static_cast<bool>(Instance); }

  // Claims the slot, or destroys this component's object when a live instance holds it already.
  void OnCreate() override {
    if (HasInstance()) {
      engine::Engine::Current().Destroy(gameObject());
      return;
    }
    Instance = static_cast<T*>(this);
  }
};

class IWaitList {
public:
  virtual ~IWaitList() = default;
  virtual bool IsReady() = 0;
};

class WaitList : public BaseBehaviour, public IWaitList {
public:
  // Set in the scene.
  bool _IsReady = false;

  bool IsReady() override { return _IsReady; }
};

}  // namespace VantrelGames
