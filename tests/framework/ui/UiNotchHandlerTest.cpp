// Cut-out offsets: on a listed device the element moves by its configured offset in its
// orientations and comes back in the others; elsewhere nothing happens; failures are logged.
#include <gtest/gtest.h>

#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "framework/ui/UiNotchHandler.h"
#include "support/EngineFixture.h"

namespace {

using engine::ScreenOrientation;
using engine::Vector3;
using VantrelGames::UiNotchHandler;

// Gives a UiNotchHandler a made-up device through two replaceable sources, one for the model name
// and one for the config text, then turns the screen and compares the element's position with its
// start at (100, 20, 0). The second entry is the one that fits the fixture's model, although its
// name carries an extra "(global)", so the match is not on the whole string.
constexpr const char* kConfig = R"json({"devices":[
  {"deviceModel":"Xiaomi Redmi 6 Pro","deviceConfigs":[{"id":"Other","offset":{"x":5,"y":0}}]},
  {"deviceModel":"OnePlus ONEPLUS A6013 (global)","deviceConfigs":[{"id":"Chat","offset":{"x":40,"y":-4}}]}]})json";

// Both sources are static and their lambdas hold this fixture, so the destructor has to remove
// them before the fixture goes. The device entry is kept between handlers and is forgotten on both
// sides for the same reason.
class NotchOffsets : public testsupport::EngineFixture {
protected:
  NotchOffsets() {
    engine::Screen::Reset();
    UiNotchHandler::ForgetDeviceData();
    UiNotchHandler::SetTextSource([this](const std::string& name) -> std::optional<std::string> {
      requested.push_back(name);
      // The pointer is read at each request, so a test can swap the config between loads; null
      // stands for a missing resource.
      if (!config) return std::nullopt;
      return std::string(config);
    });
    UiNotchHandler::SetModelSource([this] { return model; });
  }
  ~NotchOffsets() override {
    UiNotchHandler::SetTextSource(nullptr);
    UiNotchHandler::SetModelSource(nullptr);
    UiNotchHandler::ForgetDeviceData();
    engine::Screen::Reset();
  }
  engine::Transform* Element(const std::string& id) {
    engine::GameObject* go = engine::GameObject::Create(id);
    auto* node = go->AddComponent<engine::Transform>();
    node->SetLocalPosition({100, 20, 0});
    // The id is set before the first frame, in which the handler does its look-up. It doubles as
    // the object's name, which is why a log line can hold the same word twice.
    go->AddComponent<UiNotchHandler>()->_Id = id;
    return node;
  }

  std::string model = "OnePlus ONEPLUS A6013";
  const char* config = kConfig;
  std::vector<std::string> requested;
};

TEST_F(NotchOffsets, TheOffsetAppliesOnlyInTheElementsOrientations) {
  engine::Screen::SetOrientation(ScreenOrientation::Portrait);
  engine::Transform* chat = Element("Chat");
  Step();
  EXPECT_EQ(requested, std::vector<std::string>{"notch_device_config_Android"});
  EXPECT_EQ(chat->localPosition(), (Vector3{100, 20, 0}));
  engine::Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  // 100 + 40 and 20 - 4. No frame passes after the turn, so the handler has to react to the
  // orientation change itself.
  EXPECT_EQ(chat->localPosition(), (Vector3{140, 16, 0}));
  engine::Screen::SetOrientation(ScreenOrientation::LandscapeRight);
  EXPECT_EQ(chat->localPosition(), (Vector3{100, 20, 0}));
  EXPECT_EQ(requested.size(), 1u);  // the device entry is kept
}

TEST_F(NotchOffsets, OtherDevicesAreLeftAlone) {
  model = "Pixel 7";
  engine::Transform* chat = Element("Chat");
  Step();
  engine::Screen::SetOrientation(ScreenOrientation::Portrait);
  engine::Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(chat->localPosition(), (Vector3{100, 20, 0}));
  // The config is never asked for: the model is ruled out before any loading.
  EXPECT_TRUE(requested.empty());
}

TEST_F(NotchOffsets, FailuresAreLoggedAndTheElementStays) {
  engine::Transform* unknown = Element("Banner");
  Step();
  EXPECT_TRUE(mLogs.Contains("Could not find config for id : Banner for Banner"));
  EXPECT_EQ(unknown->localPosition(), (Vector3{100, 20, 0}));

  // The entry found for the first element would otherwise serve the next one, and the missing
  // config would go unnoticed.
  UiNotchHandler::ForgetDeviceData();
  config = nullptr;
  engine::Transform* chat = Element("Chat");
  Step();
  EXPECT_TRUE(mLogs.Contains("Failed to load notch_device_config_Android from Resources folder."));
  EXPECT_EQ(chat->localPosition(), (Vector3{100, 20, 0}));

  config = R"({"devices":[]})";
  // Runs the look-up again on the same handler, now with a config that parses but lists no device.
  chat->gameObject()->GetComponent<UiNotchHandler>()->Reload();
  EXPECT_TRUE(mLogs.Contains("Could not find DeviceData for OnePlus ONEPLUS A6013"));
  // Text that is not valid JSON must neither throw out of Reload nor move the element.
  config = "{not json";
  chat->gameObject()->GetComponent<UiNotchHandler>()->Reload();
  EXPECT_EQ(chat->localPosition(), (Vector3{100, 20, 0}));
}

}  // namespace
