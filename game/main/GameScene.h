#pragma once
// The "game" scene, put together in code: the game's binding component first (whatever is created
// before it gets nothing injected), then the game manager, under which the tables' socket objects
// are made.
namespace PelorinGames::Rummy {

// Adds the game's objects to the "game" scene (before it loads).
void RegisterGameScene();

}  // namespace PelorinGames::Rummy
