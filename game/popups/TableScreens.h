#pragma once
// The screens around a table that the funds and screen-loading commands make from content and
// initialise: the announcement overlay, the disconnection settings, the not-enough-cash screen, the
// player profile and the table's loading overlay. What is here is what the commands rely on: each
// screen keeps what it was given and shows itself; their layouts and controls build on these
// classes. Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/ui/UiBase.h"
#include "framework/ui/UiMenu.h"
#include "game/protocol/records/ConnectionRecords.h"
#include "game/protocol/records/PlayerRecords.h"
#include "game/protocol/records/SocialRecords.h"
// The player profile has a file of its own.
#include "game/popups/UiPlayerInfo.h"

namespace PelorinGames::Rummy {

class UiAnnoucement : public VantrelGames::UiBase {
public:
  static constexpr const char* kAssetId = "announcement";
  // Shows the server's title and text for `displayDuration` milliseconds.
  void Init(const std::optional<std::string>& title, const std::optional<std::string>& body, int32_t displayDuration,
            int64_t tableId);

  std::string mTitle;
  std::string mBody;
  int32_t mDisplayDuration = 0;
  int64_t mTableId = 0;
};

// The disconnection-settings screen as its loading command sees it: made from "dcsetting" and
// given the server's record. The grid itself (UiDCSettings) is built with the table's menus.
class DCSettingsScreen : public VantrelGames::UiMenu {
public:
  static constexpr const char* kAssetId = "dcsetting";
  // May throw on a record it cannot show; the loading command logs it.
  virtual void Init(const SM_DC_SETTINGS& record) = 0;
};

class UiNotEnoughCash : public VantrelGames::UiBase {
public:
  static constexpr const char* kAssetId = "notenoughcash";
  void Init(const SM_NOT_ENOUGH_FUNDS& record);
  std::optional<SM_NOT_ENOUGH_FUNDS> mRecord;
};

class UILoadingHUD : public VantrelGames::UiBase {
public:
  static constexpr const char* kAssetId = "loadinginfo";
  // The table whose loading overlay it is.
  int64_t mTableId = 0;
};

}  // namespace PelorinGames::Rummy
