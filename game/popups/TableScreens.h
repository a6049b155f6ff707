#pragma once
// The screens around a table that the funds and screen-loading commands make from content and
// initialise: the announcement overlay (UiAnnoucement.h), the disconnection settings, the
// not-enough-cash screen (UiNotEnoughCash.h), the player profile (UiPlayerInfo.h) and the table's
// loading overlay (UILoadingHUD.h). The disconnection settings here keep what they were given and
// show themselves; their layout and controls build on this class. Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/ui/UiBase.h"
#include "game/protocol/records/ConnectionRecords.h"
#include "game/protocol/records/PlayerRecords.h"
#include "game/protocol/records/SocialRecords.h"
#include "game/popups/UILoadingHUD.h"
#include "game/popups/UiAnnoucement.h"
#include "game/popups/UiNotEnoughCash.h"
#include "game/popups/UiPlayerInfo.h"

namespace PelorinGames::Rummy {

class UiDCSettings : public VantrelGames::UiBase {
public:
  static constexpr const char* kAssetId = "dcsetting";
  void Init(const SM_DC_SETTINGS& record);
  std::optional<SM_DC_SETTINGS> mSettings;
};

}  // namespace PelorinGames::Rummy
