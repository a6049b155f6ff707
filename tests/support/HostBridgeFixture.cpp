/*
 * Puts the platform level, two recording hosts and the framework bindings in place on top of the
 * engine fixture, and takes them down in the destructor.
 */
#include "support/HostBridgeFixture.h"

#include "engine/platform/AndroidBridge.h"
#include "framework/startup/FrameworkBindings.h"

namespace testsupport {

using VantrelGames::FlutterWidget::HostMessageManager;

HostBridgeFixture::HostBridgeFixture(int sdkLevel, bool withBridge) {
  engine::AndroidBridge::Install({nullptr, std::nullopt, sdkLevel});
  engine::RegisterHostClass(HostMessageManager::kDefaultPluginClass, host);
  engine::RegisterHostClass(HostMessageManager::kDefaultLegacyPluginClass, legacyHost);
  // Created before the bridge, so the bindings component is already there when the bridge is
  // added.
  engine::GameObject::Create("FrameworkBindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
  if (withBridge) bridge = AddBridge();
}

HostBridgeFixture::~HostBridgeFixture() {
  // The base class would end the engine only after this destructor, when the hosts are already
  // unregistered; ending it here keeps them registered while its objects go.
  mEngine.reset();
  engine::UnregisterHostClass(HostMessageManager::kDefaultPluginClass);
  engine::UnregisterHostClass(HostMessageManager::kDefaultLegacyPluginClass);
  engine::AndroidBridge::Reset();
}

HostMessageManager* HostBridgeFixture::AddBridge(const std::string& objectName) {
  return engine::GameObject::Create(objectName)->AddComponent<HostMessageManager>();
}

}  // namespace testsupport
