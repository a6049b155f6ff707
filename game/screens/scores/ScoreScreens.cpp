#include "game/screens/scores/ScoreScreens.h"

#include "game/screens/scores/PfUiScoreBoardBase.h"
#include "game/screens/scores/UiScoreMenu.h"

namespace PelorinGames::Rummy {

void RegisterScoreScreens() {
  RegisterScoreMenuComponent();
  RegisterScoreBoardComponents();
}

}  // namespace PelorinGames::Rummy
