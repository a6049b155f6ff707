#pragma once
// Puts the tournament rooms' components (the sit-and-go manager and prize machine, the rank list
// and its rows) in the content registry, once, so that templates can carry them. Main thread only.

namespace PelorinGames::Rummy {

void RegisterTournamentScreens();

}  // namespace PelorinGames::Rummy
