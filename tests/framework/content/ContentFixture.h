#pragma once
// A running engine whose content folder is a copy of the shipped folder the build packs, with a
// fresh content manager, and a receiver component that records what loads deliver.
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "TestPaths.h"
#include "engine/content/BuiltinResources.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Engine.h"
#include "framework/content/AssetConfigData.h"
#include "framework/content/ResourceManager.h"
#include "framework/content/UiLoadingScreen.h"
#include "framework/core/VDebug.h"
#include "framework/ioc/InjectBindings.h"
#include "framework/services/UtBehaviour.h"
#include "support/EngineFixture.h"

namespace contenttest {

using VantrelGames::AssetLoading::ContentObjectPtr;
using VantrelGames::AssetLoading::ResourceCallback;
using VantrelGames::AssetLoading::ResourceEvent;
using VantrelGames::AssetLoading::ResourceManager;
using ResourceType = VantrelGames::AssetLoading::ResourceManager::ResourceType;

struct Delivery {
  ResourceEvent event;
  std::string path;
  ContentObjectPtr object;
};

class Receiver : public engine::Component {
public:
  void OnContent(ResourceEvent event, const std::string& path, const ContentObjectPtr& object, const std::any&) {
    if (event != ResourceEvent::PROGRESS) got.push_back({event, path, object});
  }
  ResourceCallback Callback() { return ResourceCallback(this, &Receiver::OnContent, "Receiver::OnContent"); }
  std::vector<Delivery> got;
};

// The instance of a signal or model class that the current binding manager holds.
template <class T>
std::shared_ptr<T> Bound() {
  return std::static_pointer_cast<T>(VantrelGames::IOC::InjectBindings::CurrentBindings()->at(typeid(T)));
}

// Framework events in the order they were sent.
inline std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

class ContentFixture : public testsupport::EngineFixture {
protected:
  ContentFixture() {
    std::filesystem::copy(RUMMY_SHIPPED_DIR, ContentDir(), std::filesystem::copy_options::recursive);
    ResourceManager::ResetState();
    VantrelGames::AssetLoading::AssetConfigData::Reset();
    VantrelGames::AssetLoading::UiLoadingCursor::Reset();
    engine::BuiltinResources::Unload();
    Events().clear();
    ResourceManager::SetFrameworkEventSender([](const std::string& name) { Events().push_back(name); });
    VantrelGames::VDebug::AddMask(VantrelGames::Mask::Resources);
    VantrelGames::UtBehaviour::Init();
    receiver = E().CreateObject("Receiver")->AddComponent<Receiver>();
    receiver->gameObject()->DontDestroyOnLoad();
  }
  ~ContentFixture() override {
    VantrelGames::VDebug::ClearMask();
    ResourceManager::ResetState();
  }
  std::filesystem::path ContentDir() const { return mDir.Path() / "content"; }
  std::filesystem::path DataDir() const { return ContentDir() / "Data"; }

  // Runs frames until `done` holds (the content worker and servers need real time to answer).
  template <class Pred>
  bool RunUntil(Pred done, double frame = 1.0 / 30.0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < until) {
      engine::ContentLoader::WaitIdle();
      Step(frame);
      if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // Starts the content manager and waits until it is ready.
  void StartReady() {
    bool ready = false;
    ResourceManager::Init(ResourceManager::ReadyCallback::Bind(receiver, [&ready] { ready = true; }),
                          VantrelGames::AssetLoading::InitMode::Default);
    ASSERT_TRUE(RunUntil([&] { return ready; }));
  }

  Receiver* receiver = nullptr;
};

}  // namespace contenttest
