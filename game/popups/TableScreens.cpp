/*
 * Stores what each screen is to display, then shows it.
 */
#include "game/popups/TableScreens.h"

namespace PelorinGames::Rummy {

void UiAnnoucement::Init(const std::optional<std::string>& title, const std::optional<std::string>& body,
                         int32_t displayDuration, int64_t tableId) {
  // A missing title or body becomes empty text.
  mTitle = title.value_or("");
  mBody = body.value_or("");
  mDisplayDuration = displayDuration;
  mTableId = tableId;
  // Comes last, so Show finds the new values in place.
  Show();
}

void UiNotEnoughCash::Init(const SM_NOT_ENOUGH_FUNDS& record) {
  mRecord = record;
  Show();
}

}  // namespace PelorinGames::Rummy
