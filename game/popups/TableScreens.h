#pragma once
// The screens around a table that the funds and screen-loading commands make from content and
// initialise: the announcement overlay (UiAnnoucement.h), the disconnection settings, the
// not-enough-cash screen (UiNotEnoughCash.h), the player profile (UiPlayerInfo.h) and the table's
// loading overlay (UILoadingHUD.h). The disconnection settings are reached through the interface
// below. Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/ui/UiBase.h"
#include "framework/ui/UiMenu.h"
#include "game/protocol/records/ConnectionRecords.h"
#include "game/protocol/records/PlayerRecords.h"
#include "game/protocol/records/SocialRecords.h"
#include "game/popups/UILoadingHUD.h"
#include "game/popups/UiAnnoucement.h"
#include "game/popups/UiNotEnoughCash.h"
#include "game/popups/UiPlayerInfo.h"

namespace PelorinGames::Rummy {

// The disconnection-settings screen as its loading command sees it: made from "dcsetting" and
// given the server's record. The grid itself (UiDCSettings) is built with the table's menus.
class DCSettingsScreen : public VantrelGames::UiMenu {
public:
  static constexpr const char* kAssetId = "dcsetting";
  // May throw on a record it cannot show; the loading command logs it.
  virtual void Init(const SM_DC_SETTINGS& record) = 0;
};

}  // namespace PelorinGames::Rummy
