/*
 * Requests the theme file as text and, once it completes, parses it into a local list that
 * replaces the model's list in one move. The cursor goes up before the request and comes down at
 * the first event other than progress, which is also where the command releases itself.
 */
#include "game/core/CmdLoadThemes.h"

#include <memory>
#include <vector>

#include "engine/content/ContentObject.h"
#include "framework/core/VDebug.h"
#include "framework/content/ResourceManager.h"
#include "framework/content/UiLoadingScreen.h"
#include "framework/data/ExtensionMethods.h"

namespace PelorinGames::Rummy {

using VantrelGames::AssetLoading::ContentObjectPtr;
using VantrelGames::AssetLoading::ResourceEvent;
using VantrelGames::AssetLoading::ResourceManager;
using VantrelGames::AssetLoading::UiLoadingCursor;

void CmdLoadThemes::Execute() {
  UiLoadingCursor::Show(true);
  // The callback holds the command: its sequence may be torn down while the file loads.
  auto self = std::static_pointer_cast<CmdLoadThemes>(shared_from_this());
  ResourceManager::Load(
      kThemeFile,
      VantrelGames::AssetLoading::ResourceCallback::Bind(
          this, [self](ResourceEvent event, std::string url, ContentObjectPtr object, std::any) {
            self->OnFileLoaded(event, url, object);
          }),
      ResourceManager::ResourceType::Text, {}, true, false, false);
}

void CmdLoadThemes::OnFileLoaded(ResourceEvent event, const std::string& url, const ContentObjectPtr& object) {
  // Progress is not an answer yet, so it must neither hide the cursor nor reach Release below.
  if (event == ResourceEvent::PROGRESS) return;
  UiLoadingCursor::Show(false);
  if (event == ResourceEvent::COMPLETE) {
    // The cast gives null for a null object as well as for another asset type, so one check covers
    // both.
    const auto* text = dynamic_cast<const engine::TextAsset*>(object.get());
    std::vector<ThemeItem> items;
    if (text == nullptr) {
      VantrelGames::VDebug::LogError("CmdLoadThemes: " + url + " did not load as text; the theme list is kept");
    } else if (!VantrelGames::ExtensionMethods::TryFromJson(text->text, items)) {
      VantrelGames::VDebug::LogError("CmdLoadThemes: " + url + " is not a theme list; the theme list is kept");
    } else if (mThemeDataModel) {
      mThemeDataModel->themeItems = std::move(items);
    }
  }
  // Reached on failure too: any event but PROGRESS ends the command.
  Release();
}

}  // namespace PelorinGames::Rummy
