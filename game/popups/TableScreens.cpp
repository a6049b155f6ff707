#include "game/popups/TableScreens.h"

namespace PelorinGames::Rummy {

void UiDCSettings::Init(const SM_DC_SETTINGS& record) {
  mSettings = record;
  Show();
}

}  // namespace PelorinGames::Rummy
