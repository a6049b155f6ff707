/*
 * Runs the three score registrations in turn; the scoreboard and last-deal ones skip names already
 * registered.
 */
#include "game/screens/scores/ScoreScreens.h"

#include "game/screens/scores/PfUiScoreBoardBase.h"
#include "game/screens/scores/UiLastDealBase.h"
#include "game/screens/scores/UiScoreMenu.h"

namespace PelorinGames::Rummy {

void RegisterScoreScreens() {
  RegisterScoreMenuComponent();
  RegisterScoreBoardComponents();
  RegisterLastDealComponents();
}

}  // namespace PelorinGames::Rummy
