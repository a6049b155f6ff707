#pragma once
// The disconnection-settings screen: for each game type, what the game server does for the player
// after a disconnection (play automatically, or drop after one, two or three missed turns). One row
// per game type (type 9 has none), one column per missed-turn option, automatic play rightmost;
// the server's current choices marked. A choice edits the kept record's entries in place, and Save
// sends the whole entry list back as CM_UPDATE_DC_SETTINGS ("p255", no reply id) and hides.
//
// Init throws on a record it cannot show (an option above 3, a game type above 10, a repeated
// value, an empty or missing list, an entry without its row or cell); the grid keeps what it built
// before, and the loading command logs it. Main thread only.
#include <array>
#include <cstdint>
#include <map>

#include "framework/ioc/Injectable.h"
#include "framework/ui/UiItem.h"
#include "game/popups/TableScreens.h"
#include "game/screens/menus/UiDCSettingsGrid.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"

namespace PelorinGames::Rummy {

class UiDCSettings : public DCSettingsScreen {
public:
  // The game type that never gets a row.
  static constexpr int32_t kHiddenGameType = 9;

  engine::Handle<UiDCHeaderContent> mUIDCHeaderContent;
  const std::array<const char*, 4> missedturnkeys{"title_AutoPlay", "title_drop1turn", "title_drop2turn",
                                                  "title_drop3turn"};
  const std::array<const char*, 11> gametypeskeys{"title_13CPoints", "title_10CPoints", "title_21CPoints",
                                                  "title_13CPool",   "title_10CPool",   "title_21CPool",
                                                  "title_13CDeal",   "title_10CDeal",   "title_21CDeal",
                                                  "title_13SNG",     "title_13KnockOut"};
  int64_t mTableid = 0;
  std::map<int32_t, engine::Handle<UiDCTemplateRow>> mDataRows;
  std::map<int32_t, engine::Handle<UiDCHeaderBox>> mHeaderBox;
  // The record being edited.
  SM_DC_SETTINGS m_DC_SETTINGS;
  // The save control (template).
  engine::Handle<VantrelGames::UiItem> mSaveBtn;

  void Init(const SM_DC_SETTINGS& data) override;
  void OnClickSave(VantrelGames::UiItem* button = nullptr);
  void OnDCSettingToggle(DC_SETTINGS_ENTRY_PD entry, int64_t tableId);
  void OnHideSignalRecieved(int64_t tableId);

  void OnStart() override;
  void OnDestroy() override;

private:
  void BuildHeader(const std::vector<int32_t>& options);
  void BuildRows(const std::vector<int32_t>& types, const std::vector<int32_t>& options);

  bool mListening = false;
  VantrelGames::IOC::InjectSignal<SigOnToggleDCSetting> mSigOnToggleDCSetting{this};
  VantrelGames::IOC::InjectSignal<Networking::SigClientRequest> mSigClientRequest{this};
  VantrelGames::IOC::InjectSignal<SigHideUserActionPopup> mSigHideUserActionPopup{this};
};

// Registers the screen's and the grid's components with their template fields (once).
void RegisterDCSettingsComponents();

}  // namespace PelorinGames::Rummy
