#pragma once
// The last deal, the scoreboard and the score menu in the content registry: their components and
// fields named for templates. Called once at start-up, before any content loads.
namespace PelorinGames::Rummy {

void RegisterScoreScreens();

}  // namespace PelorinGames::Rummy
