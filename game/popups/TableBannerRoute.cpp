#include "game/popups/TableBannerRoute.h"

#include <vector>

#include "framework/core/VDebug.h"
#include "framework/ui/NotificationController.h"
#include "game/popups/NotificationIDModel.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

using VantrelGames::Mask;
using VantrelGames::VDebug;

void TableBannerRoute::Send(VantrelGames::Notification notification) const {
  if (VDebug::CanLog(Mask::Game)) VDebug::Log("sending notification on table " + notification.ID, Mask::Game);
  const Networking::SocketModelBase* session = sessions ? sessions->_socketValue.Find(tableId) : nullptr;
  if (session) {
    notification.Parent = session->_parentTransform;
    notification.CanvasEnabled = session->_isActiveTable;
  } else {
    notification.Parent = fallbackParent;
  }
  // Recorded before it is handed on, so that a banner the controller drops at once (no view to
  // show it in) leaves the list again through its gone notice.
  if (ids) ids->Add(tableId, notification.ID);
  if (controller) controller->SendNotification(std::move(notification));
}

void TableBannerRoute::Hide(const std::string& id) const {
  if (VDebug::CanLog(Mask::Game)) VDebug::Log("hiding notification on table " + std::to_string(tableId), Mask::Game);
  if (controller) controller->HideNotification(id);
  if (ids) ids->RemoveID(tableId, id);
}

void TableBannerRoute::HideAll() const {
  if (VDebug::CanLog(Mask::Game))
    VDebug::Log("hiding all notification on table " + std::to_string(tableId), Mask::Game);
  if (!ids) return;
  TableNotificationIDList* entry = ids->Find(tableId);
  if (!entry) return;
  // A copy: the controller's gone notices change the entry meanwhile.
  const std::vector<std::string> listed = entry->NotificationIDList;
  if (controller) controller->ClearNotificationListByID(listed);
  ids->RemoveTable(tableId);
}

void TableBannerRoute::Gone(const std::string& id) const {
  if (ids) ids->RemoveID(tableId, id);
}

}  // namespace PelorinGames::Rummy
