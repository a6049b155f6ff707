/*
 * Builds the cells of the disconnection grid and keeps each row to a single switched-on cell. A
 * click travels from the toggle to the cell's SetState, which first tells the row through
 * OnToggleValueChange and then the rest of the game through SigOnToggleDCSetting. The row settles
 * its cells by calling SetToggleButton on them. Cells have to be added with AddRadioUI before the
 * row can reorder or switch them.
 */
#include "game/screens/menus/UiDCSettingsGrid.h"

#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/ui/UiToolkitContent.h"

namespace PelorinGames::Rummy {

UiDCHeaderBox* UiDCHeaderContent::AddHeaderBoxes(const std::string& text) { return AddWidget<UiDCHeaderBox>(text); }

UIDCRadioBox* UiDCRowContent::AddRadioButton(const std::string& name) { return AddWidget<UIDCRadioBox>(name); }

void UIDCRadioBox::Init(int32_t inGameType, int32_t inMissedTurn, bool isOn, int64_t tableId) {
  mTableId = tableId;
  gameType = inGameType;
  missedTurn = inMissedTurn;
  // mListening keeps a repeated Init from adding the handler twice, which would process one click
  // two times.
  if (VantrelGames::UiToggleItem* toggle = mRadioButton.Get(); toggle && !mListening) {
    toggle->_OnToggleClick.Add(VantrelGames::VGToggleEvent::Handler(this, &UIDCRadioBox::SetState, "SetState"));
    mListening = true;
  }
  SetToggleButton(isOn);
}

void UIDCRadioBox::SetToggleButton(bool isOn) {
  VantrelGames::UiToggleItem* toggle = mRadioButton.Get();
  if (!toggle) return;
  toggle->SetIsOn(isOn);
  // Locking the switch that is on means a click cannot leave the row without a choice; the player
  // changes it by picking another cell.
  toggle->SetInteractive(!isOn);
}

void UIDCRadioBox::SetState(bool isOn) {
  // The row goes first, so its cells already show the new choice when the signal is dispatched.
  OnToggleValueChange.Raise(isOn, missedTurn);
  if (VantrelGames::UiToggleItem* toggle = mRadioButton.Get()) toggle->SetInteractive(!isOn);
  // Only switching on yields a choice: gameType 4 with missedTurn 2 dispatches the entry {type 4,
  // missedTurns 2}.
  if (!isOn) return;
  DC_SETTINGS_ENTRY_PD entry;
  entry.type = gameType;
  entry.missedTurns = missedTurn;
  if (mSigOnToggleDCSetting) mSigOnToggleDCSetting->Dispatch(entry, mTableId);
}

void UIDCRadioBox::OnDestroy() {
  if (VantrelGames::UiToggleItem* toggle = mRadioButton.Get(); toggle && mListening)
    toggle->_OnToggleClick.Remove(VantrelGames::VGToggleEvent::Handler(this, &UIDCRadioBox::SetState, "SetState"));
  mListening = false;
  UiItem::OnDestroy();
}

void UiDCTemplateRow::Reset() {
  for (auto& [option, cell] : mChilds)
    if (UIDCRadioBox* box = cell.Get())
      box->OnToggleValueChange.Remove(
          engine::Event<bool, int32_t>::Handler(this, &UiDCTemplateRow::OnRadioBoxToggleEvent, "OnRadioBoxToggleEvent"));
  mChilds.clear();
}

bool UiDCTemplateRow::AddRadioUI(int32_t missedTurn, int32_t gameType, int64_t tableId) {
  UiDCRowContent* content = mUiDCRowContent.Get();
  // Type 4 with option 2 gives the cell the name "toggle4_2".
  UIDCRadioBox* cell =
      content ? content->AddRadioButton("toggle" + std::to_string(gameType) + "_" + std::to_string(missedTurn)) : nullptr;
  if (!cell) return false;
  cell->Init(gameType, missedTurn, false, tableId);
  mChilds[missedTurn] = cell;
  cell->OnToggleValueChange.Add(
      engine::Event<bool, int32_t>::Handler(this, &UiDCTemplateRow::OnRadioBoxToggleEvent, "OnRadioBoxToggleEvent"));
  return true;
}

// The target index comes from the current child count, so call this after the last cell is added.
// Cells added as 0, 1, 2, 3 end up as 1, 2, 3, 0; a row without option 0 is left alone.
void UiDCTemplateRow::SetAutoPlayColumnInLast() {
  const auto autoPlay = mChilds.find(0);
  if (autoPlay == mChilds.end() || !autoPlay->second) return;
  engine::GameObject* cell = autoPlay->second->gameObject();
  if (engine::GameObject* parent = cell->GetParent()) cell->SetSiblingIndex(static_cast<int>(parent->ChildCount()) - 1);
}

bool UiDCTemplateRow::ToggleRadioButton(int32_t missedTurn, bool isOn) {
  const auto cell = mChilds.find(missedTurn);
  if (cell == mChilds.end() || !cell->second) return false;
  cell->second->SetToggleButton(isOn);
  return true;
}

void UiDCTemplateRow::OnRadioBoxToggleEvent(bool isOn, int32_t missedTurn) {
  if (!isOn) return;
  // Switching every cell off also makes the previous choice clickable again. With 0 chosen and 2
  // clicked, all go off, then 2 goes on and is locked.
  for (auto& [option, cell] : mChilds)
    if (UIDCRadioBox* box = cell.Get()) box->SetToggleButton(false);
  ToggleRadioButton(missedTurn, true);
}

void RegisterDCSettingsGridComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // The row is registered last, so finding it means the other components are registered too.
  if (registry.Find("UiDCTemplateRow")) return;
  using VantrelGames::ItemFieldsOf;
  using VantrelGames::ListFieldsOf;
  using VantrelGames::ScreenFieldsOf;
  registry.Register<UiDCHeaderBox>("UiDCHeaderBox", ItemFieldsOf<UiDCHeaderBox>());

  std::vector<engine::FieldInfo> header = ScreenFieldsOf<UiDCHeaderContent>();
  for (engine::FieldInfo& field : ListFieldsOf<UiDCHeaderContent>()) header.push_back(std::move(field));
  registry.Register<UiDCHeaderContent>("UiDCHeaderContent", std::move(header));

  std::vector<engine::FieldInfo> rowContent = ScreenFieldsOf<UiDCRowContent>();
  for (engine::FieldInfo& field : ListFieldsOf<UiDCRowContent>()) rowContent.push_back(std::move(field));
  registry.Register<UiDCRowContent>("UiDCRowContent", std::move(rowContent));

  std::vector<engine::FieldInfo> cell = ItemFieldsOf<UIDCRadioBox>();
  cell.push_back(engine::Field<UIDCRadioBox>("mRadioButton", &UIDCRadioBox::mRadioButton));
  registry.Register<UIDCRadioBox>("UIDCRadioBox", std::move(cell));

  std::vector<engine::FieldInfo> row = ItemFieldsOf<UiDCTemplateRow>();
  row.push_back(engine::Field<UiDCTemplateRow>("mUiDCRowContent", &UiDCTemplateRow::mUiDCRowContent));
  registry.Register<UiDCTemplateRow>("UiDCTemplateRow", std::move(row));
}

}  // namespace PelorinGames::Rummy
