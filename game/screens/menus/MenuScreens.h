#pragma once
// The table menus' components, registered for content once at start-up, before any content loads:
// the settings menu, the disconnection settings, the game-information and rules panels, the
// support-case form and (development builds only) the game's developer overlay. Main thread only.

namespace PelorinGames::Rummy {

void RegisterMenuScreens();

}  // namespace PelorinGames::Rummy
