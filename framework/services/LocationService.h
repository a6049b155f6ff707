#pragma once
// Reads the device's location once. LocationService::Init(callback) makes an object
// "LocationService" with this component; on its first frame it starts the device's location
// service, waits for it (1 s at a time, at most 20 times), logs the reading, stops the service and
// hands latitude, longitude and altitude to `OnReady`. When the user has not enabled the service
// nothing happens; a time-out or a failure is logged and `OnReady` is not called (the service is
// then left running). The object stays after the reading; each Init makes a new one.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Task.h"

namespace VantrelGames {

class LocationService : public engine::Component {
public:
  using ReadyCallback = engine::Delegate<void(double latitude, double longitude, double altitude)>;

  ReadyCallback OnReady;

  static LocationService* Init(const ReadyCallback& callback);

  void OnStart() override;

private:
  engine::Task ReadLocation();
};

}  // namespace VantrelGames
