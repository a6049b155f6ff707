#pragma once
// A binding manager is the scene component that sets up one binder. When it is created it becomes
// the current manager (whose table all later injection reads), creates its binder, binds its signal
// and model classes (SetBindings), runs OnBindingsComplete, wires its flows (SetFlow) and attaches
// the binder to its signals; when it is destroyed it tears the binder down.
//
//   class GameBindings : public BindingManager {
//     void SetBindings() override { BindingManager::SetBindings(); BindSignal<SigCreateTable>(); ... }
//     void OnBindingsComplete() override { BindingManager::OnBindingsComplete(); AddRoot(); }
//     void SetFlow() override {
//       BindingManager::SetFlow();
//       On<SigCreateTable>().Do<CmdLoadCards>().Do<CmdCreateTable>().OnAbort<CmdTableLoadError>().DoNotPool();
//     }
//   };
//
// The framework's manager (FrameworkBindings) starts first and lives for the whole run; a later
// manager takes over the framework's instances with AddRoot. Each class is bound by one manager only.
#include <memory>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/ioc/BindingTable.h"
#include "framework/ioc/CommandBinder.h"
#include "framework/ioc/VGModel.h"

namespace VantrelGames::IOC {


class BindingManager : public engine::Component {
public:
  BindingManager() = default;

  // Set in the scene: keep the manager's object across scene loads.
  bool _PersistAcrossScenes = false;

  // The most recently started manager; null once it has been destroyed (it is not replaced then).
  static BindingManager* Instance() { return sInstance.Get(); }

  // The binder's table; null before the start step and after the teardown step.
  const BindingTable* _Bindings() const { return mCommandBinder ? &mCommandBinder->_Bindings() : nullptr; }

  // Appends command T to the signal last selected with On.
  template <CommandClass T>
  CommandBinder& Do() {
    return Binder().Do<T>();
  }

  // The engine's creation and destruction hooks run the start and teardown steps.
  void OnCreate() final { OnCreated(); }
  void OnDestroy() final { OnTeardown(); }

protected:
  // The start step: becomes the current manager, creates the binder, binds, wires and attaches.
  virtual void OnCreated();
  virtual void SetBindings() {}
  virtual void SetFlow() {}
  virtual void OnBindingsComplete() {}
  // The teardown step: every sequence of the binder drops its commands, then the binder goes. A
  // subclass that removes flows (Undo) does so before calling this.
  virtual void OnTeardown();

  // These need the binder: used before the start step or after the teardown step they throw
  // std::logic_error.
  template <SignalClass T>
  std::shared_ptr<T> BindSignal() {
    return Binder().BindSignal<T>();
  }
  template <class T>
    requires std::derived_from<T, VGBase>
  std::shared_ptr<T> BindModel() {
    return Binder().BindModel<T>();
  }
  template <SignalClass T>
  CommandBinder& On() {
    return Binder().On<T>();
  }

  // Adds every entry of the framework manager's table to this manager's table (the very same
  // instances). A class bound by both managers is a set-up error: it throws std::logic_error, which
  // stops the start step.
  void AddRoot();

  // The framework's manager, recorded when it starts.
  static BindingManager* FrameworkInstance();

protected:
  // True for the framework's own manager (FrameworkBindings), whose table later managers share.
  virtual bool IsFrameworkManager() const { return false; }

private:
  CommandBinder& Binder();

  static engine::Handle<BindingManager> sInstance;
  static engine::Handle<BindingManager> mFrameworkBindings;
  std::unique_ptr<CommandBinder> mCommandBinder;
};

}  // namespace VantrelGames::IOC
