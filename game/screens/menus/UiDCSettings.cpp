/*
 * Builds a grid of settings for one table, with a row for each shown game type and a column for
 * each missed-turn option, and sends the player's choices as a client request. Init copies the
 * incoming data and sorts its lists, makes the header and then the rows, and last ticks the cells
 * that the entries name. Toggle signals then update the copied entries, and saving sends that
 * copy. Signals that carry another table's id are ignored. Data the grid cannot show ends Init
 * with an exception.
 */
#include "game/screens/menus/UiDCSettings.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/localisation/Localization.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/protocol/records/ClientRequests.h"

namespace PelorinGames::Rummy {

using VantrelGames::Locale::Localization;

namespace {

// Throws and so never returns, which lets callers use a checked pointer or index on the next line
// without an else branch.
[[noreturn]] void Refuse(const std::string& why) { throw std::invalid_argument("disconnection settings: " + why); }

// Sorted in place; a repeated value has no place of its own in the grid.
void SortUnique(std::vector<int32_t>& values, const char* what) {
  std::sort(values.begin(), values.end());
  // adjacent_find compares neighbours only, so it relies on the sort above: 3, 1, 3 becomes 1, 3,
  // 3 and is refused.
  if (std::adjacent_find(values.begin(), values.end()) != values.end()) Refuse(std::string("a repeated ") + what);
}

}  // namespace

void UiDCSettings::Init(const SM_DC_SETTINGS& data) {
  m_DC_SETTINGS = data;
  mTableid = data.tableID;
  // BuildHeader and BuildRows call options.front(), which is undefined on an empty list, so an
  // empty list must stop here.
  if (!m_DC_SETTINGS.missedTurns || m_DC_SETTINGS.missedTurns->empty()) Refuse("no missed-turn options");
  if (!m_DC_SETTINGS.gameTypes) Refuse("no game types");
  // These refer to the lists inside the member copy, so sorting them leaves the caller's data as
  // it was.
  std::vector<int32_t>& options = *m_DC_SETTINGS.missedTurns;
  std::vector<int32_t>& types = *m_DC_SETTINGS.gameTypes;
  SortUnique(options, "missed-turn option");
  SortUnique(types, "game type");
  BuildHeader(options);
  BuildRows(types, options);
  // Entries are optional. Without them the grid is complete, but no cell is ticked here.
  if (!m_DC_SETTINGS.entries) return;
  for (const DC_SETTINGS_ENTRY_PD& entry : *m_DC_SETTINGS.entries) {
    // BuildRows makes no row for this type, so looking it up would refuse valid data.
    if (entry.type == kHiddenGameType) continue;
    const auto row = mDataRows.find(entry.type);
    if (row == mDataRows.end() || !row->second) Refuse("an entry for game type " + std::to_string(entry.type) + " has no row");
    if (!row->second->ToggleRadioButton(entry.missedTurns, true))
      Refuse("an entry's option " + std::to_string(entry.missedTurns) + " has no cell");
  }
}

void UiDCSettings::BuildHeader(const std::vector<int32_t>& options) {
  mHeaderBox.clear();
  UiDCHeaderContent* header = mUIDCHeaderContent.Get();
  for (int32_t option : options) {
    // The range test comes before the cast to size_t, which would turn -1 into a huge index.
    if (option < 0 || option >= static_cast<int32_t>(missedturnkeys.size()))
      Refuse("no label for missed-turn option " + std::to_string(option));
    UiDCHeaderBox* box = header ? header->AddHeaderBoxes(Localization::Get(missedturnkeys[size_t(option)])) : nullptr;
    if (!box) Refuse("the header cannot make a box");
    mHeaderBox[option] = box;
  }
  // The list is sorted and negatives were refused above, so option 0 can only be in front. Its box
  // goes to the end: options 0, 1, 3 are shown as 1, 3, 0 when the parent holds just these boxes,
  // as ChildCount 3 gives index 2.
  if (options.front() == 0) {
    engine::GameObject* autoPlay = mHeaderBox[0]->gameObject();
    if (engine::GameObject* parent = autoPlay->GetParent())
      autoPlay->SetSiblingIndex(static_cast<int>(parent->ChildCount()) - 1);
  }
}

void UiDCSettings::BuildRows(const std::vector<int32_t>& types, const std::vector<int32_t>& options) {
  mDataRows.clear();
  for (int32_t type : types) {
    // Skipped before the range test, so the hidden type needs no label.
    if (type == kHiddenGameType) continue;
    if (type < 0 || type >= static_cast<int32_t>(gametypeskeys.size()))
      Refuse("no label for game type " + std::to_string(type));
    auto* row = AddWidget<UiDCTemplateRow>(Localization::Get(gametypeskeys[size_t(type)]));
    if (!row) Refuse("the screen cannot make a row");
    mDataRows[type] = row;
    row->Reset();
    for (int32_t option : options)
      if (!row->AddRadioUI(option, type, mTableid)) Refuse("a row cannot make a cell");
    // Must follow the cell loop and use the same test as BuildHeader, or the cells would not line
    // up with the header boxes.
    if (options.front() == 0) row->SetAutoPlayColumnInLast();
  }
}

void UiDCSettings::OnDCSettingToggle(DC_SETTINGS_ENTRY_PD entry, int64_t tableId) {
  if (tableId != mTableid || !m_DC_SETTINGS.entries) return;
  for (DC_SETTINGS_ENTRY_PD& kept : *m_DC_SETTINGS.entries) {
    if (kept.type != entry.type) continue;
    // Changes only the local copy. If the kept entry has missedTurns 3 and the toggle brings 0, a
    // later save sends 0.
    kept.missedTurns = entry.missedTurns;
    return;
  }
}

void UiDCSettings::OnClickSave(VantrelGames::UiItem*) {
  // Taken before hiding: a screen that is destroyed on hide may be gone once Hide returns.
  auto request = std::make_shared<CM_UPDATE_DC_SETTINGS>();
  // The whole list is sent, including entries of the hidden type, which no row shows. Absent
  // entries become an empty list.
  request->entries = m_DC_SETTINGS.entries.value_or(std::vector<DC_SETTINGS_ENTRY_PD>{});
  const int64_t tableId = mTableid;
  auto* signal = mSigClientRequest.Get();
  Hide();
  if (signal) signal->Dispatch(std::string(), request, tableId);
}

void UiDCSettings::OnHideSignalRecieved(int64_t tableId) {
  if (tableId == mTableid) Hide();
}

void UiDCSettings::OnStart() {
  DCSettingsScreen::OnStart();
  // Keeps a repeated start from adding the handlers twice.
  if (mListening) return;
  mListening = true;
  if (mSigHideUserActionPopup)
    mSigHideUserActionPopup->AddListener(SigHideUserActionPopup::Listener(this, &UiDCSettings::OnHideSignalRecieved));
  if (mSigOnToggleDCSetting)
    mSigOnToggleDCSetting->AddListener(SigOnToggleDCSetting::Listener(this, &UiDCSettings::OnDCSettingToggle));
  if (VantrelGames::UiItem* save = mSaveBtn.Get())
    save->_OnClick.Add(VantrelGames::CGClickEvent::Handler(this, &UiDCSettings::OnClickSave, "OnClickSave"));
}

void UiDCSettings::OnDestroy() {
  // Each removal names the same object and method as its addition in OnStart. A screen that never
  // started has nothing to remove.
  if (mListening) {
    if (mSigHideUserActionPopup)
      mSigHideUserActionPopup->RemoveListener(SigHideUserActionPopup::Listener(this, &UiDCSettings::OnHideSignalRecieved));
    if (mSigOnToggleDCSetting)
      mSigOnToggleDCSetting->RemoveListener(SigOnToggleDCSetting::Listener(this, &UiDCSettings::OnDCSettingToggle));
    if (VantrelGames::UiItem* save = mSaveBtn.Get())
      save->_OnClick.Remove(VantrelGames::CGClickEvent::Handler(this, &UiDCSettings::OnClickSave, "OnClickSave"));
    mListening = false;
  }
  DCSettingsScreen::OnDestroy();
}

void RegisterDCSettingsComponents() {
  RegisterDCSettingsGridComponents();
  auto& registry = engine::ComponentRegistry::Instance();
  // Makes repeated calls harmless for this component; the grid's own registration above is called
  // every time.
  if (registry.Find("UiDCSettings")) return;
  std::vector<engine::FieldInfo> fields = VantrelGames::ScreenFieldsOf<UiDCSettings>();
  for (engine::FieldInfo& field : VantrelGames::ListFieldsOf<UiDCSettings>()) fields.push_back(std::move(field));
  fields.push_back(engine::Field<UiDCSettings>("mUIDCHeaderContent", &UiDCSettings::mUIDCHeaderContent));
  fields.push_back(engine::Field<UiDCSettings>("mSaveBtn", &UiDCSettings::mSaveBtn));
  registry.Register<UiDCSettings>("UiDCSettings", std::move(fields));
}

}  // namespace PelorinGames::Rummy
