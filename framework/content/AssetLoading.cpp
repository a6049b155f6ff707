#include "framework/content/AssetLoading.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "framework/content/AssetConfigData.h"
#include "framework/content/ResourceManager.h"
#include "framework/content/UiLoadingScreen.h"
#include "framework/core/VDebug.h"
#include "framework/ioc/ComponentBases.h"

namespace VantrelGames {

using AssetLoading::ResourceCallback;
using AssetLoading::ResourceEvent;
using AssetLoading::ResourceManager;

namespace {
// What travels with one load: the caller's data, and the command itself, which the pending request
// keeps alive until it answers. A request dropped unanswered (the content system torn down first)
// lets the command go with it rather than leaving it holding itself.
struct PendingLoad {
  ContentLoadData data;
  std::shared_ptr<IOC::AbstractCommand> command;
};
}  // namespace

void CmdLoadAssetFromBundle::Execute() {
  if (*mShowLoadingGear) AssetLoading::UiLoadingCursor::Show(true);
  std::string path = *mAssetPath;
  VDebug::Log("Downloading " + path, Mask::Game);
  PendingLoad pending{ContentLoadData{*mParent, *mShowLoadingGear, *mCallback}, shared_from_this()};
  if (*mLoadById > 0) {
    std::optional<std::string> name = AssetLoading::AssetConfigData::GetAssetName(path);
    if (!name) {
      // No such asset id (the look-up has logged it): the load ends as a failed one, at once.
      OnLoaded(ResourceEvent::ERROR, path, nullptr, pending);
      return;
    }
    path = std::move(*name);
  }
  ResourceManager::Load(path, ResourceCallback(this, &CmdLoadAssetFromBundle::OnLoaded, "CmdLoadAssetFromBundle::OnLoaded"),
                        AssetLoading::ResourceType::Object, std::move(pending), true, false, false);
}

void CmdLoadAssetFromBundle::OnLoaded(ResourceEvent event, const std::string& path,
                                      const AssetLoading::ContentObjectPtr& object, const std::any& userData) {
  if (event == ResourceEvent::PROGRESS) return;
  const auto* pending = std::any_cast<PendingLoad>(&userData);
  if (!pending) {
    VDebug::LogError("A load of " + path + " answered without its data", Mask::Game);
    return;
  }
  const std::shared_ptr<IOC::AbstractCommand> keep = pending->command;  // the request may go while it is told
  const ContentLoadData data = pending->data;
  if (data._ShowLoadingGear) AssetLoading::UiLoadingCursor::Show(false);
  engine::GameObject* made = nullptr;
  if (event == ResourceEvent::COMPLETE) {
    if (auto shape = std::dynamic_pointer_cast<engine::Template>(object)) made = shape->Instantiate(data._Parent.Get());
    if (made) {
      if (auto* base = made->GetComponent<BaseBehaviour>()) base->_ContentBundle = path;
      const auto [bundle, asset] = ResourceManager::SplitAssetName(path);
      if (asset) made->SetName(*asset);
    }
  }
  if (data._Callback) data._Callback(made);
  Release();
}

namespace AssetLoading {

namespace {
// The target of one-shot callbacks: a plain object, which counts as alive.
struct OneShotTarget {};
OneShotTarget gOneShotTarget;
}  // namespace

engine::Delegate<void(engine::GameObject*)> OneShotLoaded(std::function<void(engine::GameObject*)> onLoaded,
                                                          const char* name) {
  auto pending = std::make_shared<std::function<void(engine::GameObject*)>>(std::move(onLoaded));
  return engine::Delegate<void(engine::GameObject*)>::Bind(
      &gOneShotTarget,
      [pending](engine::GameObject* node) {
        const std::function<void(engine::GameObject*)> loaded = std::exchange(*pending, nullptr);
        if (loaded) loaded(node);
      },
      name);
}

void LoadAsset::LoadFromBundle() {
  if (_ShowLoadingGear) UiLoadingCursor::Show(true);
  ResourceManager::Load(_AssetPath, ResourceCallback(this, &LoadAsset::OnLoaded, "LoadAsset::OnLoaded"), _ResourceType,
                        {}, true, false, false);
}

void LoadAsset::OnLoaded(ResourceEvent event, const std::string&, const ContentObjectPtr& object, const std::any&) {
  if (event == ResourceEvent::PROGRESS) return;
  if (_ShowLoadingGear) UiLoadingCursor::Show(false);
  if (event != ResourceEvent::COMPLETE) return;
  if (auto shape = std::dynamic_pointer_cast<engine::Template>(object)) shape->Instantiate();  // at the top level of the scene
}

void LoadAsset::LoadFromResources() {
  if (auto shape = ResourceManager::LoadFromResources<engine::Template>(_AssetPath)) shape->Instantiate();  // at the top level of the scene
}

void NativeFile::Load(const std::string& filePath, Callback callback) {
  engine::GameObject* object = engine::GameObject::Create("NativeFile");
  auto* self = object->AddComponent<NativeFile>();
  self->mCallback = std::move(callback);
  self->StartTask(self->Run("file:///" + filePath));
}

engine::Task NativeFile::Run(std::string address) {
  auto request = engine::ContentLoader::Get(address);
  co_await engine::WaitFor(request);
  const bool success = request->succeeded();
  if (!success) VDebug::LogException("NativeFile::Failed to load " + address);
  else VDebug::Log("Loaded " + address);
  Callback callback = std::move(mCallback);
  if (callback) callback(request, success);
  engine::Engine::Current().Destroy(gameObject());
}

}  // namespace AssetLoading
}  // namespace VantrelGames
