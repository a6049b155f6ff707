/*
 * Makes a table's banner from its content template and finds the controller that the routing
 * feeds.
 */
#include "game/popups/RummyNotificationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/ui/UiNotification.h"
#include "game/popups/ContentTemplates.h"

namespace PelorinGames::Rummy {

void RummyNotificationController::CreateNotification() {
  // Cleared first, so that either failure below leaves no banner instead of the previous one.
  mCurrentUiNotification.Reset();
  engine::GameObject* instance = ContentTemplates::Instantiate(kAssetId);
  if (!instance) {
    engine::Log::Error(std::string("Could not find : ") + kAssetId);
    return;
  }
  mCurrentUiNotification = instance->GetComponentInChildren<VantrelGames::UiNotification>(true);
  if (!mCurrentUiNotification) {
    engine::Log::Error(std::string(kAssetId) + " has no UiNotification");
    // An instance without the component is destroyed, as nothing else would hold it.
    engine::Engine::Current().Destroy(instance);
  }
}

void NotificationManager::OnEnable() {
  // A controller set beforehand is kept. The lookup precedes the base call so that Controller()
  // can answer once routing is enabled.
  if (!mNotificationController) mNotificationController = gameObject()->GetComponent<VantrelGames::NotificationController>();
  TableBannerRouting::OnEnable();
}

}  // namespace PelorinGames::Rummy
