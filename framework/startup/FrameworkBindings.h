#pragma once
// The framework's binding manager: binds the framework's signals and its two models and wires the
// framework's flows. It starts first, in the first scene, before any component that injects, and
// lives for the whole run: a later manager takes over its instances (AddRoot), and its binder runs
// the framework flows for every later scene.
#include "framework/ioc/BindingManager.h"

namespace VantrelGames::IOC {

class FrameworkBindings : public BindingManager {
public:
  // The framework's manager is kept for the whole run.
  FrameworkBindings() { _PersistAcrossScenes = true; }

protected:
  bool IsFrameworkManager() const override { return true; }
  void SetBindings() override;
  void SetFlow() override;
};

}  // namespace VantrelGames::IOC
