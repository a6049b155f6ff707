/*
 * Turns a new-player notice into a tutorial on that notice's table. Execute notes the table id and
 * a reference to the command itself, then asks for the content; OnLoaded makes the object, checks
 * it and lets the command go. The loaded flag is tested at both ends, because it is set only after
 * a load has succeeded.
 */
#include "game/screens/tutorial/CmdInitFTUE.h"

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/content/ResourceManager.h"
#include "framework/core/VDebug.h"
#include "game/screens/tutorial/UiFTUE.h"

namespace PelorinGames::Rummy {

using VantrelGames::AssetLoading::ResourceEvent;
using VantrelGames::AssetLoading::ResourceManager;

void CmdInitFTUE::Execute() {
  if (!mGameDataModel || mGameDataModel->IsFTUELoaded) {
    Release();
    return;
  }
  mTableId = mRecord->tableID;
  // Must be set before the request, so that OnLoaded finds it even if the answer comes within the
  // call.
  mKeepAlive = shared_from_this();
  ResourceManager::LoadById(kAssetId,
                            VantrelGames::AssetLoading::ResourceCallback(this, &CmdInitFTUE::OnLoaded, "CmdInitFTUE::OnLoaded"),
                            VantrelGames::AssetLoading::ResourceType::Object, {}, true, false, false);
}

void CmdInitFTUE::OnLoaded(ResourceEvent event, const std::string& path,
                           const VantrelGames::AssetLoading::ContentObjectPtr& object, const std::any&) {
  if (event == ResourceEvent::PROGRESS) return;
  // Progress notices have left above with the reference still held. From here the local one keeps
  // the command alive until this method returns, past Release.
  auto keep = std::move(mKeepAlive);
  engine::GameObject* made = nullptr;
  if (event == ResourceEvent::COMPLETE)
    if (auto shape = std::dynamic_pointer_cast<engine::Template>(object)) made = shape->Instantiate();
  UiFTUE* tour = made != nullptr ? made->GetComponent<UiFTUE>() : nullptr;
  if (tour == nullptr) {
    // Content without a UiFTUE component counts as a failed load, and the object made from it must
    // not stay behind.
    if (made != nullptr) engine::Engine::Current().DestroyImmediate(made);
    VantrelGames::VDebug::LogError("Failed to load asset : " + path, VantrelGames::Mask::None, VantrelGames::Priority::High);
    Release();
    return;
  }
  made->SetName(UiFTUE::kObjectName);
  tour->Init(mTableId);
  // A second notice may have come while this one loaded: the first tour made stays the only one.
  if (mGameDataModel && mGameDataModel->IsFTUELoaded) {
    engine::Engine::Current().DestroyImmediate(made);
  } else if (mGameDataModel) {
    mGameDataModel->IsFTUELoaded = true;
  }
  Release();
}

}  // namespace PelorinGames::Rummy
