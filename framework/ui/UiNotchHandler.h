#pragma once
// Moves one UI element sideways on devices whose screen cut-out would cover it. Only on the listed
// device models: the element's offset comes from this device's entry of the notch configuration
// ("notch_device_config_" + the platform's name, a JSON text of the built-in resources) and applies
// while the screen is in one of the element's orientations; otherwise the element stays at its
// first-frame place. The device entry, once found, is shared by all handlers for the run.
// Failures are logged and leave the element where it is. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Screen.h"
#include "framework/data/JsonRecord.h"

namespace VantrelGames {

struct NotchOffset {
  float x = 0;
  float y = 0;
  static constexpr auto Fields() { return std::make_tuple(Json::Field("x", "x", &NotchOffset::x), Json::Field("y", "y", &NotchOffset::y)); }
};

struct DeviceConfig {
  std::string id;
  NotchOffset offset;
  static constexpr auto Fields() {
    return std::make_tuple(Json::Field("id", "id", &DeviceConfig::id), Json::Field("offset", "offset", &DeviceConfig::offset));
  }
};

struct DeviceData {
  std::string deviceModel;
  std::vector<DeviceConfig> deviceConfigs;
  static constexpr auto Fields() {
    return std::make_tuple(Json::Field("deviceModel", "deviceModel", &DeviceData::deviceModel),
                           Json::Field("deviceConfigs", "deviceConfigs", &DeviceData::deviceConfigs));
  }
};

struct NotchConfigData {
  std::vector<DeviceData> devices;
  static constexpr auto Fields() { return std::make_tuple(Json::Field("devices", "devices", &NotchConfigData::devices)); }
};

class UiNotchHandler : public engine::Component {
public:
  // A text asset of the built-in resources by name; none when missing. The content layer provides it.
  using TextSource = std::function<std::optional<std::string>(const std::string& name)>;
  static void SetTextSource(TextSource source);
  // The device's model name as the engine reports it (replaceable for a device stand-in).
  using ModelSource = std::function<std::string()>;
  static void SetModelSource(ModelSource source);

  std::string _Id;
  std::vector<engine::ScreenOrientation> _OrientationsToHandle{engine::ScreenOrientation::LandscapeLeft};

  // Forgets the shared device entry and adjusts again.
  void Reload();
  static void ForgetDeviceData() { mDeviceData.reset(); }

  void OnStart() override;
  void OnDestroy() override;

private:
  void OnOrientationChange(engine::ScreenOrientation orientation);
  void Adjust(engine::ScreenOrientation orientation);
  const DeviceConfig* FindConfig();

  engine::Vector3 mDefaultOffset;
  bool mSubscribed = false;
  static inline std::optional<DeviceData> mDeviceData;
};

}  // namespace VantrelGames
