/*
 * Owns a command binder from OnCreated to OnTeardown and lets one manager take over the framework
 * manager's bindings. The static handles give access to the current manager and the framework's
 * one, which must have been created before another manager calls AddRoot.
 */
#include "framework/ioc/BindingManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/core/VDebug.h"

namespace VantrelGames::IOC {
namespace {

std::string Demangled(std::type_index type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  // On failure the raw type name is used. The demangled buffer comes from malloc, so it is copied
  // here and freed below; freeing null is harmless.
  std::string text = status == 0 && name ? name : type.name();
  std::free(name);
  return text;
}

}  // namespace

engine::Handle<BindingManager> BindingManager::sInstance;
engine::Handle<BindingManager> BindingManager::mFrameworkBindings;

CommandBinder& BindingManager::Binder() {
  if (!mCommandBinder) throw std::logic_error(ToText(this) + " has no binder (not started, or torn down)");
  return *mCommandBinder;
}

BindingManager* BindingManager::FrameworkInstance() { return mFrameworkBindings.Get(); }

void BindingManager::OnCreated() {
  if (IsFrameworkManager()) mFrameworkBindings = this;
  // Current before binding: the models created while binding inject from this manager's table.
  sInstance = this;
  mCommandBinder = std::make_unique<CommandBinder>();
  SetBindings();
  OnBindingsComplete();
  SetFlow();
  // Comes after the three binding steps, so the binder already holds what they bound.
  mCommandBinder->AddListeners();
  if (_PersistAcrossScenes && gameObject() != nullptr) gameObject()->DontDestroyOnLoad();
}

void BindingManager::OnTeardown() {
  // Makes a repeated teardown, or one without a prior OnCreated, do nothing.
  if (!mCommandBinder) return;
  mCommandBinder->OnTeardown();
  mCommandBinder.reset();
}

void BindingManager::AddRoot() {
  BindingManager* framework = mFrameworkBindings.Get();
  if (framework == nullptr || framework == this || framework->_Bindings() == nullptr) {
    VDebug::LogException("AddRoot: the framework's binding manager has not started", Priority::High);
    return;
  }
  for (const auto& [type, instance] : *framework->_Bindings()) {
    // A type already bound here stops the copy with an exception; entries added before the clash
    // stay bound.
    if (!Binder().AddBinding(type, instance))
      throw std::logic_error("AddRoot: " + Demangled(type) + " is bound by both binding managers");
  }
}

}  // namespace VantrelGames::IOC
