#pragma once
// A developer panel (development builds only: it is not compiled into product builds) that lists
// the endpoint entries of the web-request settings and edits each entry's failure simulation: fail
// percentage, delay and error type. It also switches the simulation on or off, clears it and fills
// it with random values. The edits change the loaded settings in memory only. Its buttons are bound
// in its screen template to the operations "OnClickClear", "OnClickSave" and "OnClickRandomize".
//
// An item refers to its entry by position and endpoint text, so that an item whose settings were
// unloaded or replaced edits nothing rather than memory that has gone. Main thread only.
#include <cstddef>
#include <string>

#include "framework/ui/UiItem.h"
#include "framework/ui/UiMenu.h"
#include "framework/web/WebRequestSettings.h"

namespace engine {
class Toggle;
}

namespace VantrelGames {
class UiDropDown;
class UiSliderItem;
}  // namespace VantrelGames

namespace PelorinGames {

class UiAPISimulatorItem : public VantrelGames::UiItem {
public:
  engine::Handle<VantrelGames::UiItem> _Name;
  engine::Handle<VantrelGames::UiSliderItem> _FailPercentage;
  engine::Handle<VantrelGames::UiSliderItem> _Delay;
  engine::Handle<VantrelGames::UiDropDown> _ErrorType;

  // Shows the entry at `index` of the loaded settings.
  void Init(size_t index);
  // The entry this item edits; null when the settings no longer hold it.
  VantrelGames::WebServices::APIConfig* Config() const;

  void OnFailPercentageChange(float failPercentage);
  void OnDelayChange(float delay);
  void OnValueChange(const std::string& selectedItem);

  void OnStart() override;
  void OnDestroy() override;

private:
  // Joins (on) or leaves the value changes of both sliders and the drop-down's selection.
  void Listen(bool on);

  size_t mIndex = 0;
  std::string mEndpoint;
  bool mListening = false;
};

class UiAPISimulator : public VantrelGames::UiMenu {
public:
  UiAPISimulator();

  engine::Handle<engine::Toggle> _EnableSimulation;

  void PopulateMenu();
  void OnClickClear();
  void OnClickSave();
  void OnClickRandomize();

  void OnStart() override;
};

}  // namespace PelorinGames
