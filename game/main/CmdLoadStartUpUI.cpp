/*
 * Requests the start-up screens and the pre-downloads together, and announces the client as ready
 * once all the downloads have ended. Screens are asked for by signal and do not count towards
 * readiness. Each download reports to OnAssetLoaded, which counts the endings in index. Execute
 * releases the command while the downloads are still running, so the answers arrive after it.
 */
#include "game/main/CmdLoadStartUpUI.h"

#include <memory>
#include <string_view>

#include "framework/content/ResourceManager.h"
#include "framework/core/VDebug.h"
#include "game/core/GameMilestones.h"
#include "game/screens/menus/UiSetting.h"

namespace PelorinGames::Rummy {

using VantrelGames::AssetLoading::ContentObjectPtr;
using VantrelGames::AssetLoading::ResourceCallback;
using VantrelGames::AssetLoading::ResourceEvent;
using VantrelGames::AssetLoading::ResourceManager;
using VantrelGames::AssetLoading::ResourceType;

namespace {
constexpr int32_t kLoadById = 1;
constexpr std::string_view kSettingsScreen = "settings";
}  // namespace

void CmdLoadStartUpUI::Execute() {
  if (mSigLoadAssetFromBundle) {
    for (const char* id : kStartUpScreens) {
      engine::Delegate<void(engine::GameObject*)> done;
      // Comparing with a string_view compares the text, not the pointers. The other screens are
      // sent an empty delegate, as nothing is done here when they arrive.
      if (id == kSettingsScreen) done = {this, &CmdLoadStartUpUI::OnAssetBundleLoaded, "OnAssetBundleLoaded"};
      mSigLoadAssetFromBundle->Dispatch(std::string(id), engine::Handle<engine::GameObject>(), true, kLoadById, done);
    }
  }
  // Each answer holds the command: the pooled instance may otherwise go with its binder first.
  auto self = std::static_pointer_cast<CmdLoadStartUpUI>(shared_from_this());
  for (const char* bundle : kPreDownloads) {
    ResourceManager::Load(std::string(bundle),
                          ResourceCallback::Bind(this,
                                                 [self](ResourceEvent event, std::string, ContentObjectPtr, std::any) {
                                                   self->OnAssetLoaded(event);
                                                 }),
                          ResourceType::ContentBundle, {}, true, false, true);
  }
  Release();
}

// The settings menu exists from start-up, hidden. A failed load passes no node.
void CmdLoadStartUpUI::OnAssetBundleLoaded(engine::GameObject* node) {
  if (node == nullptr) return;
  if (UiSetting* menu = node->GetComponentInChildren<UiSetting>(true)) menu->Init();
  // Hidden after Init, and also when the node holds no settings menu.
  node->SetActive(false);
}

void CmdLoadStartUpUI::OnAssetLoaded(ResourceEvent event) {
  // Progress reports can come many times for one bundle; counting them would announce readiness
  // too early.
  if (event == ResourceEvent::PROGRESS) return;
  const int32_t ended = index++;
  // With five bundles the endings are numbered 0 to 4 and only number 4 goes on. The count is not
  // reset, so endings from a second run are numbered from 5 and never match.
  if (ended != static_cast<int32_t>(kPreDownloads.size()) - 1) return;
  // Set before the message goes out, so anything that checks the flag while it is being sent, such
  // as the answer to "IsUnityReady", already finds it true.
  if (mGameDataModel) mGameDataModel->IsClientReady = true;
  if (mSigSendMessageToFlutter) mSigSendMessageToFlutter->Dispatch(VantrelGames::FlutterWidget::FlutterMessage("UnityReady", std::nullopt));
  GameMilestones::Record("UnityReady");
}

}  // namespace PelorinGames::Rummy
