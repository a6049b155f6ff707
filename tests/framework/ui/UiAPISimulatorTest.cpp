// The API simulator panel: one item per endpoint entry of the web-request settings, edits that
// reach the loaded settings, and the panel's clear, save and randomise.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

// The drop-down's inline members need its parts complete.
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"
#include "framework/ui/UiAPISimulator.h"
#include "framework/ui/UiDropDown.h"
#include "framework/ui/UiSliderItem.h"

namespace {

using PelorinGames::UiAPISimulator;
using PelorinGames::UiAPISimulatorItem;
using VantrelGames::UiBase;
using VantrelGames::UiDropDown;
using VantrelGames::UiItem;
using VantrelGames::UiSliderItem;
using VantrelGames::WebServices::APIConfig;
using VantrelGames::WebServices::APIErrorType;
using VantrelGames::WebServices::WebRequestSettings;

// The entries differ in their numbers, so a row bound to the wrong entry is noticed. Their order
// matters, as tests address them by index: 0 is login, 1 is lobby/tables, 2 is wallet.
// APIErrorType is also the index of the matching drop-down option, so 2 selects
// AfterHittingServer.
constexpr const char* kSettings = R"({"_PoolSize": 5, "_SimulationEnabled": true, "Configs": [
  {"endpoint": "login", "simulation": {"failProbability": 10, "delay": 0.5, "APIErrorType": 1}},
  {"endpoint": "lobby/tables", "simulation": {"failProbability": 0, "delay": 0, "APIErrorType": 0}},
  {"endpoint": "wallet", "simulation": {"failProbability": 75, "delay": 2, "APIErrorType": 2}}]})";

// Builds the panel and its rows in code and compares what the rows show with what the loaded
// settings hold.
class ApiSimulator : public uitest::UiFixture {
protected:
  // The shared UI state, the loaded settings and the object copier are static and outlive a test,
  // so they are reset here and again in the destructor. The copier ignores the object it is given
  // and builds a new row under the requested parent, which gives the copy its own wired-up parts.
  ApiSimulator() {
    UiBase::ResetShared();
    WebRequestSettings::Unload();
    VantrelGames::ListRows::SetObjectCopier(
        [](const engine::GameObject&, engine::GameObject* parent) { return MakeRow(parent)->gameObject(); });
  }
  ~ApiSimulator() override {
    VantrelGames::ListRows::SetObjectCopier(nullptr);
    WebRequestSettings::Unload();
    UiBase::ResetShared();
  }

  // Call this before MakePanel, as the panel reads the settings when it fills its list. The
  // temporary stream closes the file before the function returns.
  void WriteSettings(const char* text) {
    const auto folder = mDir.Path() / "content" / "settings";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "WebRequestSettings.json") << text;
  }

  // The maximum is set before a value arrives, so that the settings' numbers fit the range: 100
  // for the failure percentage and 5 for the delay.
  static UiSliderItem* Slider(const char* name, engine::GameObject* row, float max) {
    engine::GameObject* node = Node(name, row, {200, 20})->gameObject();
    auto* slider = node->AddComponent<engine::Slider>();
    slider->SetMaxValue(max);
    auto* item = node->AddComponent<UiSliderItem>();
    item->_Slider = slider;
    return item;
  }
  // The row as the screen template has it: the endpoint label, two sliders and the error types.
  static UiAPISimulatorItem* MakeRow(engine::GameObject* parent) {
    engine::GameObject* row = Node("MenuItem", parent, {600, 40})->gameObject();
    // The row stays inactive while its parts are attached, and is returned that way, so the item
    // doesn't start with empty references.
    row->SetActive(false);
    engine::GameObject* label = Node("Name", row, {200, 40})->gameObject();
    label->AddComponent<engine::Text>();
    engine::GameObject* types = Node("ErrorType", row, {200, 40})->gameObject();
    types->AddComponent<engine::Dropdown>()->AddOptions(
        std::vector<std::string>{"None", "BeforeHittingServer", "AfterHittingServer"});
    auto* item = row->AddComponent<UiAPISimulatorItem>();
    item->_Name = label->AddComponent<UiItem>();
    item->_FailPercentage = Slider("Fail", row, 100);
    item->_Delay = Slider("Delay", row, 5);
    // Added to the node that already has the engine drop-down with its options filled in.
    item->_ErrorType = types->AddComponent<UiDropDown>();
    return item;
  }

  UiAPISimulator* MakePanel() {
    engine::Canvas* canvas = RootCanvas("ApiSimulator");
    engine::GameObject* root = canvas->gameObject();
    // Kept inactive until the template, grid and toggle are assigned; activating it earlier would
    // let the panel run without them.
    root->SetActive(false);
    engine::GameObject* grid = Node("Grid", root, {600, 400})->gameObject();
    auto* panel = root->AddComponent<UiAPISimulator>();
    panel->_Template = MakeRow(root)->gameObject();
    panel->_Grid = grid;
    panel->_EnableSimulation = Node("Enable", root, {40, 40})->gameObject()->AddComponent<engine::Toggle>();
    root->SetActive(true);
    Step();  // the panel's first frame fills the list
    Step();  // the items' first frame: they listen from here on
    return panel;
  }
  // The template row under the root must not appear here: three settings entries are expected to
  // give three items.
  static std::vector<UiAPISimulatorItem*> Items(const UiAPISimulator* panel) {
    return panel->GetChildren<UiAPISimulatorItem>(true);
  }
  // One row's values in a form that can be compared at once. The defaulted equality compares the
  // floats exactly, without a tolerance.
  struct Shown {
    std::string name;
    float fail, delay;
    int type;
    friend bool operator==(const Shown&, const Shown&) = default;
  };
  static Shown ShownBy(const UiAPISimulatorItem* item) {
    return {item->_Name->GetText(), item->_FailPercentage->Value(), item->_Delay->Value(),
            item->_ErrorType->GetSelectedIndex()};
  }
  // Converts a settings entry to the same form as ShownBy: the whole-number probability becomes a
  // float, 10 to 10.0, and the error type becomes its drop-down index.
  static Shown Stored(const APIConfig& c) {
    return {c.endpoint, float(c.simulation.failProbability), c.simulation.delay, int(c.simulation.errorType)};
  }
};

TEST_F(ApiSimulator, ListsEveryEndpointWithItsSimulationAndTheToggle) {
  WriteSettings(kSettings);
  UiAPISimulator* panel = MakePanel();
  EXPECT_TRUE(panel->_EnableSimulation->isOn());
  const auto items = Items(panel);
  ASSERT_EQ(items.size(), 3u);
  const std::vector<APIConfig>& configs = *WebRequestSettings::pConfigs();
  for (size_t i = 0; i < items.size(); ++i) {
    // Comparing index by index also checks that the rows keep the order of the settings.
    EXPECT_EQ(ShownBy(items[i]), Stored(configs[i])) << i;
    EXPECT_EQ(items[i]->gameObject()->GetName(), configs[i].endpoint);
  }
}

TEST_F(ApiSimulator, EditsReachTheLoadedSettings) {
  WriteSettings(kSettings);
  UiAPISimulator* panel = MakePanel();
  UiAPISimulatorItem* lobby = Items(panel)[1];
  // The slider's fraction is cut off, not rounded: 37.9 is stored as 37, and 99.99 as 99 rather
  // than 100.
  const struct {
    float fail;
    int32_t stored;
  } cases[] = {{37.9f, 37}, {0.4f, 0}, {100, 100}, {99.99f, 99}};
  for (const auto& c : cases) {
    lobby->_FailPercentage->SetValue(c.fail);
    EXPECT_EQ(WebRequestSettings::pConfigs()->at(1).simulation.failProbability, c.stored) << c.fail;
  }
  lobby->_Delay->SetValue(1.25f);
  EXPECT_FLOAT_EQ(WebRequestSettings::pConfigs()->at(1).simulation.delay, 1.25f);
  lobby->_ErrorType->SetSelected(2);
  EXPECT_EQ(WebRequestSettings::pConfigs()->at(1).simulation.errorType, APIErrorType::AfterHittingServer);
  // The other entries are untouched.
  EXPECT_EQ(WebRequestSettings::pConfigs()->at(0).simulation.failProbability, 10);

  // Saving copies the toggle into the settings; nothing else is written.
  panel->_EnableSimulation->SetIsOn(false);
  // Changing the toggle alone leaves the settings as they were; the value is copied over by the
  // save operation below.
  EXPECT_TRUE(WebRequestSettings::pInstance()->_SimulationEnabled);
  panel->CallOperation("OnClickSave");
  EXPECT_FALSE(WebRequestSettings::pInstance()->_SimulationEnabled);

  // An item whose settings have gone edits nothing.
  WebRequestSettings::Unload();
  // The slider still reports its change, so the item has to cope with a Config() that is now null.
  lobby->_Delay->SetValue(3);
  EXPECT_EQ(lobby->Config(), nullptr);
}

TEST_F(ApiSimulator, ClearZeroesTheSettingsAndRandomizeRefillsTheItems) {
  WriteSettings(kSettings);
  UiAPISimulator* panel = MakePanel();
  std::vector<Shown> before;
  // Copies the values instead of keeping pointers, so they can be compared after the operation.
  for (const UiAPISimulatorItem* item : Items(panel)) before.push_back(ShownBy(item));

  panel->CallOperation("OnClickClear");
  for (const APIConfig& c : *WebRequestSettings::pConfigs()) {
    EXPECT_EQ(c.simulation.failProbability, 0) << c.endpoint;
    EXPECT_EQ(c.simulation.delay, 0) << c.endpoint;
  }
  std::vector<Shown> after;
  for (const UiAPISimulatorItem* item : Items(panel)) after.push_back(ShownBy(item));
  // Clear writes to the settings and leaves the rows alone, so the login row still shows 10, 0.5
  // and 1 while its stored probability and delay are 0.
  EXPECT_EQ(after, before) << "the items still show the old values";

  panel->CallOperation("OnClickRandomize");
  Step();  // the cleared rows go at the end of the frame
  // The items are fetched again because Randomize replaces the rows; pointers taken earlier would
  // refer to removed ones.
  const auto items = Items(panel);
  ASSERT_EQ(items.size(), 3u);
  for (size_t i = 0; i < items.size(); ++i) {
    const APIConfig& c = WebRequestSettings::pConfigs()->at(i);
    EXPECT_NE(c.simulation.errorType, APIErrorType::None);
    // The sliders must show exactly what was stored, so the random values also have to fit the
    // slider ranges set in MakeRow.
    EXPECT_EQ(ShownBy(items[i]), Stored(c)) << i;
  }
}

TEST_F(ApiSimulator, WithoutSettingsThePanelIsEmptyAndTheToggleOff) {
  // No settings file is written here, and the constructor has unloaded earlier settings, so the
  // panel finds nothing to list.
  UiAPISimulator* panel = MakePanel();
  EXPECT_FALSE(panel->_EnableSimulation->isOn());
  EXPECT_TRUE(Items(panel).empty());
}

}  // namespace
