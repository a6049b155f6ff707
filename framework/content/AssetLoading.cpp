#include "framework/content/AssetLoading.h"

#include <optional>
#include <string>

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

void CmdLoadAssetFromBundle::Execute() {
  if (*mShowLoadingGear) AssetLoading::UiLoadingCursor::Show(true);
  std::string path = *mAssetPath;
  VDebug::Log("Downloading " + path, Mask::Game);
  ContentLoadData data{*mParent, *mShowLoadingGear, *mCallback};
  mKeepAlive = shared_from_this();
  if (*mLoadById > 0) {
    std::optional<std::string> name = AssetLoading::AssetConfigData::GetAssetName(path);
    if (!name) {
      // No such asset id (the look-up has logged it): the load ends as a failed one, at once.
      OnLoaded(ResourceEvent::ERROR, path, nullptr, data);
      return;
    }
    path = std::move(*name);
  }
  ResourceManager::Load(path, ResourceCallback(this, &CmdLoadAssetFromBundle::OnLoaded, "CmdLoadAssetFromBundle::OnLoaded"),
                        AssetLoading::ResourceType::Object, data, true, false, false);
}

void CmdLoadAssetFromBundle::OnLoaded(ResourceEvent event, const std::string& path,
                                      const AssetLoading::ContentObjectPtr& object, const std::any& userData) {
  if (event == ResourceEvent::PROGRESS) return;
  auto keep = std::move(mKeepAlive);
  ContentLoadData data = std::any_cast<ContentLoadData>(userData);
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
