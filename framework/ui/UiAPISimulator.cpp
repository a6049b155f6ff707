/*
 * Ties the panel's widgets to the entries held by WebRequestSettings. OnStart loads the settings,
 * sets the toggle and builds one item per entry; from then on each slider or drop-down change is
 * written straight into its entry, while the toggle is read only in OnClickSave. Items keep no
 * pointer to their entry but look it up through Config at each change, because the vector can be
 * replaced while they exist.
 */
#include "framework/ui/UiAPISimulator.h"

#include <functional>

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/core/VDebug.h"
#include "framework/ui/UiDropDown.h"
#include "framework/ui/UiSliderItem.h"

namespace PelorinGames {

using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::VDebug;
using VantrelGames::WebServices::APIConfig;
using VantrelGames::WebServices::APIErrorType;
using VantrelGames::WebServices::WebRequestSettings;

namespace {
// Guards the cast in OnValueChange: 0 to 2 pass, 3 is refused. It has to grow together with
// APIErrorType.
constexpr int kErrorTypes = 3;  // the entries of APIErrorType
}

UiAPISimulator::UiAPISimulator() {
  RegisterOperation("OnClickClear", std::function<void()>([this] { OnClickClear(); }));
  RegisterOperation("OnClickSave", std::function<void()>([this] { OnClickSave(); }));
  RegisterOperation("OnClickRandomize", std::function<void()>([this] { OnClickRandomize(); }));
}

void UiAPISimulator::OnStart() {
  UiMenu::OnStart();
  WebRequestSettings::Load();
  WebRequestSettings::Init();
  const WebRequestSettings* settings = WebRequestSettings::pInstance();
  engine::Toggle* toggle = _EnableSimulation.Get();
  // Without settings the toggle shows off and no items are built.
  if (!settings) {
    if (toggle) toggle->SetIsOn(false);
    return;
  }
  if (toggle) toggle->SetIsOn(settings->_SimulationEnabled);
  PopulateMenu();
}

void UiAPISimulator::PopulateMenu() {
  // Clearing first lets OnClickRandomize call this again without doubling the rows.
  ClearWidgets();
  const std::vector<APIConfig>* configs = WebRequestSettings::pConfigs();
  if (!configs) return;
  for (size_t i = 0; i < configs->size(); ++i)
    if (auto* item = AddWidget<UiAPISimulatorItem>((*configs)[i].endpoint)) item->Init(i);
}

void UiAPISimulator::OnClickClear() { WebRequestSettings::Clear(); }

// The toggle is copied into the settings before Save runs, so that Save sees its present state.
void UiAPISimulator::OnClickSave() {
  if (WebRequestSettings* settings = WebRequestSettings::pInstance())
    if (const engine::Toggle* toggle = _EnableSimulation.Get()) settings->_SimulationEnabled = toggle->isOn();
  WebRequestSettings::Save();
}

void UiAPISimulator::OnClickRandomize() {
  WebRequestSettings::Randomize();
  // The items copied their values in Init, so they are rebuilt to show the new ones.
  PopulateMenu();
}

// An item made for position 2 gets null if only two entries remain (2 >= 2) or if position 2 now
// has another endpoint. The bounds test must precede the element access. Use the result at once:
// it points into the vector and dangles if that is reallocated.
APIConfig* UiAPISimulatorItem::Config() const {
  std::vector<APIConfig>* configs = WebRequestSettings::pConfigs();
  if (!configs || mIndex >= configs->size() || (*configs)[mIndex].endpoint != mEndpoint) return nullptr;
  return &(*configs)[mIndex];
}

void UiAPISimulatorItem::Init(size_t index) {
  const std::vector<APIConfig>* configs = WebRequestSettings::pConfigs();
  if (!configs || index >= configs->size()) return;
  // Position and endpoint are stored before the widgets are filled, so that a change event raised
  // by filling them resolves to this entry through Config.
  mIndex = index;
  mEndpoint = (*configs)[index].endpoint;
  const APIConfig& entry = (*configs)[index];
  if (VantrelGames::UiItem* name = _Name.Get()) name->SetText(entry.endpoint);
  if (VantrelGames::UiSliderItem* fail = _FailPercentage.Get()) fail->SetValue(float(entry.simulation.failProbability));
  if (VantrelGames::UiSliderItem* delay = _Delay.Get()) delay->SetValue(entry.simulation.delay);
  if (VantrelGames::UiDropDown* type = _ErrorType.Get()) type->SetSelected(int(entry.simulation.errorType));
}

void UiAPISimulatorItem::OnStart() {
  UiItem::OnStart();
  if (!mListening) Listen(true);
}

void UiAPISimulatorItem::OnDestroy() {
  UiItem::OnDestroy();
  if (mListening) Listen(false);
}

// Adding and removing share one path, so both build the handler from the same object, method and
// name. Widgets that are missing are skipped.
void UiAPISimulatorItem::Listen(bool on) {
  auto apply = [on](auto& event, const auto& handler) { on ? event.Add(handler) : event.Remove(handler); };
  if (VantrelGames::UiSliderItem* fail = _FailPercentage.Get())
    if (engine::Slider* slider = fail->_Slider.Get())
      apply(slider->onValueChanged, engine::Event<float>::Handler(this, &UiAPISimulatorItem::OnFailPercentageChange,
                                                                  "OnFailPercentageChange"));
  if (VantrelGames::UiSliderItem* delay = _Delay.Get())
    if (engine::Slider* slider = delay->_Slider.Get())
      apply(slider->onValueChanged, engine::Event<float>::Handler(this, &UiAPISimulatorItem::OnDelayChange, "OnDelayChange"));
  if (VantrelGames::UiDropDown* type = _ErrorType.Get())
    apply(type->OnSelectionChange,
          engine::Event<const std::string&>::Handler(this, &UiAPISimulatorItem::OnValueChange, "OnValueChange"));
  mListening = on;
}

void UiAPISimulatorItem::OnFailPercentageChange(float failPercentage) {
  // The fraction is dropped: 37.9 is 37 percent.
  if (APIConfig* config = Config()) config->simulation.failProbability = static_cast<int32_t>(failPercentage);
}

void UiAPISimulatorItem::OnDelayChange(float delay) {
  if (APIConfig* config = Config()) config->simulation.delay = delay;
}

void UiAPISimulatorItem::OnValueChange(const std::string& /*selectedItem*/) {
  APIConfig* config = Config();
  const VantrelGames::UiDropDown* type = _ErrorType.Get();
  if (!config || !type) return;
  const int index = type->GetSelectedIndex();
  // Checked before the cast: -1 or 3 is logged, and the entry keeps its earlier type.
  if (index < 0 || index >= kErrorTypes) {
    VDebug::LogError("UiAPISimulatorItem: no error type at index " + std::to_string(index), Mask::WebService,
                     Priority::High);
    return;
  }
  config->simulation.errorType = static_cast<APIErrorType>(index);
}

}  // namespace PelorinGames
