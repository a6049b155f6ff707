/*
 * Reads the device's position once, in a task that OnStart launches, and passes it to a callback.
 * Init makes the object and stores the callback; ReadLocation then starts the service, polls its
 * status and delivers the reading, or ends early without calling back.
 */
#include "framework/services/LocationService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Location.h"
#include "framework/core/NumberFormat.h"

namespace VantrelGames {
namespace {
constexpr int kMaxWaits = 20;
}

LocationService* LocationService::Init(const ReadyCallback& callback) {
  engine::GameObject* object = engine::GameObject::Create("LocationService");
  LocationService* service = object->AddComponent<LocationService>();
  // Set after the component is added, which is in time because the callback is read only at the
  // end of ReadLocation.
  service->OnReady = callback;
  return service;
}

void LocationService::OnStart() { StartTask(ReadLocation()); }

engine::Task LocationService::ReadLocation() {
  if (!engine::Location::isEnabledByUser()) co_return;
  engine::Location::Start();
  int maxWait = kMaxWaits;
  while (engine::Location::status() == engine::LocationServiceStatus::Initializing && maxWait > 0) {
    co_await engine::WaitSeconds(1.0);
    --maxWait;
  }
  if (maxWait < 1) {
    engine::Log::Error("Timed out");
    co_return;
  }
  // The wait ends on any status other than Initializing, so a failure has to be told apart here.
  if (engine::Location::status() == engine::LocationServiceStatus::Failed) {
    engine::Log::Error("Unable to determine device location");
    co_return;
  }
  const engine::LocationInfo data = engine::Location::lastData();
  engine::Log::Info("Location: " + NumberFormat::ToText(data.latitude) + " " + NumberFormat::ToText(data.longitude) +
                    " " + NumberFormat::ToText(data.altitude) + " " + NumberFormat::ToText(data.horizontalAccuracy) +
                    " " + NumberFormat::ToText(data.timestamp));
  // Stopped before the callback runs, so a new Init made from inside it does not have its service
  // stopped by this task.
  engine::Location::Stop();
  const ReadyCallback ready = OnReady;
  // The target may have been destroyed during the wait, so the callback runs only if it has no
  // target or the target is alive.
  if (!ready.IsEmpty() && (!ready.HasTarget() || ready.IsTargetAlive())) ready(data.latitude, data.longitude, data.altitude);
}

}  // namespace VantrelGames
