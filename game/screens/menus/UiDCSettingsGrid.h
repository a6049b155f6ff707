#pragma once
// The pieces of the disconnection-settings grid: the header strip and its column boxes, and a game
// type's row with its cells. A row holds exactly one chosen cell: a chosen cell is not interactive
// (it cannot be clicked again), and choosing another cell turns every cell of the row off and the
// clicked one on. A chosen cell tells the screen through SigOnToggleDCSetting. Main thread only.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Delegate.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiMenu.h"
#include "framework/ui/UiToggleItem.h"
#include "game/session/GameSignals.h"

namespace PelorinGames::Rummy {

// One column header.
class UiDCHeaderBox : public VantrelGames::UiItem {};

// The header strip: one box per missed-turn option, made from its template.
class UiDCHeaderContent : public VantrelGames::UiMenu {
public:
  // A new header box showing `text`; null when the strip has no box template.
  UiDCHeaderBox* AddHeaderBoxes(const std::string& text);
};

// One cell: the choice of `missedTurn` for `gameType`.
class UIDCRadioBox : public VantrelGames::UiItem {
public:
  engine::Handle<VantrelGames::UiToggleItem> mRadioButton;
  int32_t gameType = 0;
  int32_t missedTurn = 0;
  int64_t mTableId = 0;
  // The row's handler, told of every click: (isOn, missedTurn).
  engine::Event<bool, int32_t> OnToggleValueChange;

  void Init(int32_t inGameType, int32_t inMissedTurn, bool isOn, int64_t tableId);
  // Sets the switch; only an off switch can be clicked.
  void SetToggleButton(bool isOn);
  // A click on the switch.
  void SetState(bool isOn);
  void OnDestroy() override;

private:
  bool mListening = false;
  VantrelGames::IOC::InjectSignal<SigOnToggleDCSetting> mSigOnToggleDCSetting{this};
};

// The cells of a row, made from the row's cell template.
class UiDCRowContent : public VantrelGames::UiMenu {
public:
  // A new cell with that text and object name; null without a cell template.
  UIDCRadioBox* AddRadioButton(const std::string& name);
};

// One game type's row.
class UiDCTemplateRow : public VantrelGames::UiItem {
public:
  engine::Handle<UiDCRowContent> mUiDCRowContent;
  std::map<int32_t, engine::Handle<UIDCRadioBox>> mChilds;

  // Forgets the cells (and stops hearing them).
  void Reset();
  // Adds the cell named "toggle<type>_<option>", off; false when the row cannot make one.
  bool AddRadioUI(int32_t missedTurn, int32_t gameType, int64_t tableId);
  // Moves the automatic-play cell (option 0) to the end of the row.
  void SetAutoPlayColumnInLast();
  // Sets the cell of that option; false when the row has no such cell.
  bool ToggleRadioButton(int32_t missedTurn, bool isOn);
  void OnRadioBoxToggleEvent(bool isOn, int32_t missedTurn);
};

// Registers the grid's components and their template fields (once).
void RegisterDCSettingsGridComponents();

}  // namespace PelorinGames::Rummy
