#pragma once
// The "game" scene, put together in code: the game's binding component first (whatever is created
// before it gets nothing injected), then the game manager, under which the tables' socket objects
// are made.
namespace engine {
class Engine;
}

namespace PelorinGames::Rummy {

inline constexpr const char* kGameSceneName = "game";

void RegisterGameScene(engine::Engine& engine);

}  // namespace PelorinGames::Rummy
