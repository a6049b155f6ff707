#pragma once
// The banners of one table, on the table screen: the framework's banner controller (queue, display,
// its own listeners unchanged) that takes only its table's banner signals, keeps the table's ids in
// NotificationIDModel (TableBannerRouting.h) and makes each banner from the content template
// "UiNotification". Main thread only.
#include "framework/ui/NotificationController.h"
#include "game/popups/TableBannerRouting.h"

namespace PelorinGames::Rummy {

class RummyNotificationController : public TableBannerRouting<VantrelGames::NotificationController> {
public:
  static constexpr const char* kAssetId = "UiNotification";

protected:
  void CreateNotification() override;
  VantrelGames::NotificationController* Controller() override { return this; }
};

// The same routing for a screen whose framework controller is a separate component: it feeds
// `mNotificationController`, the NotificationController of its own node when none is set.
class NotificationManager : public TableBannerRouting<VantrelGames::BaseBehaviour> {
public:
  engine::Handle<VantrelGames::NotificationController> mNotificationController;

  void OnEnable() override;

protected:
  VantrelGames::NotificationController* Controller() override { return mNotificationController.Get(); }
};

}  // namespace PelorinGames::Rummy
