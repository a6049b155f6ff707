/*
 * Execute copies the injected values, releases the command and starts the load with a callback
 * that carries those copies. The callback hides the cursor, instantiates the template, names the
 * result and shows its screen.
 */
#include "framework/ui/CmdInstantiateUI.h"

#include <memory>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "framework/content/ResourceManager.h"
#include "framework/content/UiLoadingScreen.h"
#include "framework/ui/UiBase.h"

namespace VantrelGames {

using AssetLoading::ResourceEvent;
using AssetLoading::ResourceManager;

void CmdInstantiateUI::Execute() {
  // The sequence goes on without waiting for the load; what the answer needs travels with it.
  std::shared_ptr<IOC::AbstractCommand> self = shared_from_this();
  // Both values are read before Release, since a later dispatch may fill the parameters anew.
  const bool gear = *mShowLoadingGear;
  const std::string path = *mAssetPath;
  Release();
  if (gear) AssetLoading::UiLoadingCursor::Show(true);
  auto answer = AssetLoading::ResourceCallback::Bind(
      this,
      [self, gear](ResourceEvent event, const std::string& loaded, const AssetLoading::ContentObjectPtr& object,
                   const std::any&) {
        if (event == ResourceEvent::PROGRESS) return;
        // Hidden before the result is checked, so a failed load doesn't leave the cursor up.
        if (gear) AssetLoading::UiLoadingCursor::Show(false);
        if (event != ResourceEvent::COMPLETE) return;
        auto shape = std::dynamic_pointer_cast<engine::Template>(object);
        engine::GameObject* made = shape ? shape->Instantiate() : nullptr;
        if (!made) return;
        const auto [bundle, asset] = ResourceManager::SplitAssetName(loaded);
        if (asset) made->SetName(*asset);
        // An object without a UiBase is still created and named, just not shown.
        if (auto* screen = made->GetComponent<UiBase>()) screen->Show();
      },
      "CmdInstantiateUI::OnLoaded");
  ResourceManager::Load(path, answer, AssetLoading::ResourceType::Object, {}, true, false, false);
}

}  // namespace VantrelGames
