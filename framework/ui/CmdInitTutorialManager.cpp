/*
 * Execute asks the resource manager for the asset and returns, and OnLoaded finishes the command
 * when the load completes or fails. Between the two the command holds a reference to itself.
 */
#include "framework/ui/CmdInitTutorialManager.h"

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "framework/content/ResourceManager.h"
#include "framework/core/VDebug.h"

namespace VantrelGames {

using AssetLoading::ResourceEvent;
using AssetLoading::ResourceManager;

void CmdInitTutorialManager::Execute() {
  mKeepAlive = shared_from_this();
  ResourceManager::LoadById(
      kAssetId,
      AssetLoading::ResourceCallback(this, &CmdInitTutorialManager::OnLoaded, "CmdInitTutorialManager::OnLoaded"),
      AssetLoading::ResourceType::Object);
}

void CmdInitTutorialManager::OnLoaded(ResourceEvent event, const std::string& path,
                                      const AssetLoading::ContentObjectPtr& object, const std::any&) {
  if (event == ResourceEvent::PROGRESS) return;
  // Moving the reference to a local ends the self-ownership yet keeps this object alive until the
  // method returns. Progress notices must return before this.
  auto keep = std::move(mKeepAlive);
  engine::GameObject* made = nullptr;
  // An object that is no template leaves made null and is logged like a failed load.
  if (event == ResourceEvent::COMPLETE)
    if (auto shape = std::dynamic_pointer_cast<engine::Template>(object)) made = shape->Instantiate();
  if (made) {
    made->SetName(kObjectName);
    made->DontDestroyOnLoad();
  } else {
    VDebug::LogError("Failed to load asset : " + path, Mask::None, Priority::High);
  }
  Release();
}

}  // namespace VantrelGames
