/*
 * Shifts an element by a configured offset while the screen orientation is one it handles. OnStart
 * records the resting position, and on a listed model subscribes to orientation changes and
 * adjusts once. Each later change runs Adjust again, which asks FindConfig for the offset. The
 * device entry behind it is loaded on first need and shared by all handlers, while the entry's
 * configs are told apart by _Id.
 */
#include "framework/ui/UiNotchHandler.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/ui/Transform.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/services/PlatformUtilities.h"

namespace VantrelGames {

namespace {
// OnStart compares the whole model name with these, case included, so a new device needs its exact
// reported string here as well as an entry in the configuration.
constexpr std::array<const char*, 11> kNotchedModels = {
    "MacBookPro16,1",      "OnePlus ONEPLUS A6013", "OnePlus ONEPLUS A6010",    "MacBookPro11,3",
    "Xiaomi Redmi 6 Pro",  "80XL(LENOVO)",          "asus ASUS_Z01RD",          "motorola moto g(7) power",
    "HUAWEI LYA-L29",      "HUAWEI EML-L29",        "Xiaomi Redmi Note 7",
};

UiNotchHandler::TextSource& Texts() {
  static UiNotchHandler::TextSource source;
  return source;
}
UiNotchHandler::ModelSource& Model() {
  static UiNotchHandler::ModelSource source;
  return source;
}
std::string ModelName() { return Model() ? Model()() : engine::DeviceInfo::deviceModel(); }
}  // namespace

void UiNotchHandler::SetTextSource(TextSource source) { Texts() = std::move(source); }
void UiNotchHandler::SetModelSource(ModelSource source) { Model() = std::move(source); }

void UiNotchHandler::OnStart() {
  // Recorded before the first Adjust, because every later position is computed from this one.
  if (const engine::Transform* node = engine::Transform::Of(gameObject())) mDefaultOffset = node->localPosition();
  const std::string model = ModelName();
  if (std::find(kNotchedModels.begin(), kNotchedModels.end(), model) == kNotchedModels.end()) return;
  engine::Screen::orientationChanged().Add(
      engine::Event<engine::ScreenOrientation>::Handler(this, &UiNotchHandler::OnOrientationChange, "OnOrientationChange"));
  mSubscribed = true;
  // The event reports changes, so the orientation at start has to be applied by hand.
  Adjust(engine::Screen::orientation());
}

void UiNotchHandler::OnDestroy() {
  if (!mSubscribed) return;
  // Handlers are matched by object and method, so this freshly built one removes the one added in
  // OnStart.
  engine::Screen::orientationChanged().Remove(
      engine::Event<engine::ScreenOrientation>::Handler(this, &UiNotchHandler::OnOrientationChange, "OnOrientationChange"));
}

void UiNotchHandler::OnOrientationChange(engine::ScreenOrientation orientation) { Adjust(orientation); }

void UiNotchHandler::Reload() {
  mDeviceData.reset();
  Adjust(engine::Screen::orientation());
}

void UiNotchHandler::Adjust(engine::ScreenOrientation orientation) {
  const DeviceConfig* config = FindConfig();
  if (!config) {
    engine::Log::Error("Could not find config for id : " + _Id + " for " + gameObject()->Path());
    return;
  }
  engine::Transform* node = engine::Transform::Of(gameObject());
  if (!node) return;
  const bool handled =
      std::find(_OrientationsToHandle.begin(), _OrientationsToHandle.end(), orientation) != _OrientationsToHandle.end();
  // Starting from the resting place keeps offsets from adding up: with rest x 100 and offset 30,
  // two calls in a row both give 130.
  node->SetLocalPosition(handled ? mDefaultOffset + engine::Vector3{config->offset.x, config->offset.y, 0}
                                 : mDefaultOffset);
}

// The returned pointer points into the shared device entry and is valid until that entry is reset,
// so callers use it at once and don't store it. A failed lookup is not remembered; the next call
// reads the text again.
const DeviceConfig* UiNotchHandler::FindConfig() {
  if (!mDeviceData) {
    const std::string file =
        "notch_device_config_" + TextForm::Of(PlatformUtilities::GetCurrentPlatform());
    std::optional<std::string> text = Texts() ? Texts()(file) : std::nullopt;
    if (!text) {
      VDebug::LogException("Failed to load " + file + " from Resources folder.", Priority::High);
      return nullptr;
    }
    NotchConfigData data;
    if (!ExtensionMethods::TryFromJson(*text, data)) {
      VDebug::LogException("Failed to read " + file, Priority::High);
      return nullptr;
    }
    const std::string model = ModelName();
    // The entry's text has to contain the model name, so one entry can serve several models:
    // "A6010, A6013" matches the model "A6013". The first match wins.
    for (const DeviceData& device : data.devices)
      if (device.deviceModel.find(model) != std::string::npos) {
        mDeviceData = device;
        break;
      }
    if (!mDeviceData) {
      VDebug::LogException("Could not find DeviceData for " + model, Priority::High);
      return nullptr;
    }
  }
  for (const DeviceConfig& config : mDeviceData->deviceConfigs)
    if (config.id == _Id) return &config;
  return nullptr;
}

}  // namespace VantrelGames
