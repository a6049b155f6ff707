#pragma once
// The routing of a table's banners, shared by the two components that do it (the table screen's
// RummyNotificationController, which is the framework controller itself, and NotificationManager,
// which feeds one on its own node): a banner of the table is placed on the table's node (its canvas
// enabled only on the active table), queued, and its id written into the table's id list; hiding
// takes ids out; an id also leaves the list when the controller reports it gone (timed out,
// replaced by a repeat, cleared). The signals' table ids are compared by the components. Main
// thread only.
#include <cstdint>
#include <string>

#include "framework/ui/Notification.h"

namespace engine {
class GameObject;
}
namespace VantrelGames {
class NotificationController;
}
namespace PelorinGames::Networking {
class SocketDataModel;
}

namespace PelorinGames::Rummy {

class NotificationIDModel;

struct TableBannerRoute {
  int64_t tableId = 0;
  NotificationIDModel* ids = nullptr;
  const Networking::SocketDataModel* sessions = nullptr;
  VantrelGames::NotificationController* controller = nullptr;
  // Where a banner goes when the table has no session.
  engine::GameObject* fallbackParent = nullptr;

  void Send(VantrelGames::Notification notification) const;
  void Hide(const std::string& id) const;
  void HideAll() const;
  void Gone(const std::string& id) const;
};

}  // namespace PelorinGames::Rummy
