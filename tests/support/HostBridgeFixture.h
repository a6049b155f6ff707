#pragma once
// A running engine with the framework's bindings and the host bridge in place, and a host that
// records everything the bridge sends it.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HostTransport.h"
#include "framework/ioc/BindingManager.h"
#include "framework/hostbridge/HostMessageManager.h"
#include "support/EngineFixture.h"

namespace testsupport {

class RecordingHost : public engine::HostTransport {
public:
  struct SceneNotice {
    std::string name;
    int buildIndex;
    bool isLoaded;
    bool isValid;
  };
  void OnMessage(const std::string& json) override { messages.push_back(json); }
  void OnSceneLoaded(const std::string& sceneName, int buildIndex, bool isLoaded, bool isValid) override {
    scenes.push_back({sceneName, buildIndex, isLoaded, isValid});
  }
  std::vector<std::string> messages;
  std::vector<SceneNotice> scenes;
};

class HostBridgeFixture : public EngineFixture {
protected:
  // Registers the host under both plugin class names and reports `sdkLevel` as the platform level;
  // `withBridge` false leaves the bridge out (tests that make their own).
  explicit HostBridgeFixture(int sdkLevel = 33, bool withBridge = true);
  ~HostBridgeFixture() override;

  // The framework manager's instance of a bound signal or model.
  template <class T>
  std::shared_ptr<T> Bound() {
    const auto* table = VantrelGames::IOC::BindingManager::Instance()->_Bindings();
    return std::static_pointer_cast<T>(table->at(typeid(T)));
  }

  VantrelGames::FlutterWidget::HostMessageManager* AddBridge(const std::string& objectName = "HostMessageManager");

  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
  std::shared_ptr<RecordingHost> legacyHost = std::make_shared<RecordingHost>();
  VantrelGames::FlutterWidget::HostMessageManager* bridge = nullptr;
};

}  // namespace testsupport
