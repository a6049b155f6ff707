#pragma once
// The scenes of the client, registered with the engine.
//
// The first scene ("Startup") is put together in code, in an order that matters: the framework's
// binding manager first (whatever is created before it gets nothing injected), then the run-wide
// components and the shared task host, then the host bridge, and last the start-up component, which
// starts the framework and ends by loading the "game" scene through the content manager, behind the
// loading screen. The start-up object is switched on in the first frame, after the host bridge has
// begun to listen, so that every framework event of the chain reaches the host.
//
// The "game" scene is built from the parts the game registers with AddGameScenePart, in the order
// they were added (the game's binding manager first, so that the rest is injected from it), followed
// by the scene's level initialiser, which closes the loading screen and announces the scene ready.
// With no parts registered the scene holds only the level initialiser: it loads, closes the loading
// screen and is reported loaded all the same.
#include <functional>
#include <string>

namespace engine {
class Engine;
struct Scene;
}  // namespace engine

namespace PelorinGames::Rummy {

// Name of the first scene.
inline constexpr const char* kFirstSceneName = "Startup";
// Name of the scene the start-up chain ends in.
inline constexpr const char* kGameSceneName = "game";
// Name of the scene object through which the host calls the bridge by name.
inline constexpr const char* kHostBridgeObjectName = "HostMessageManager";

// One piece of the "game" scene: creates its objects in the scene being built.
using GameScenePart = std::function<void(const engine::Scene&)>;
// Adds a part to every later build of the "game" scene (register before the scene loads).
void AddGameScenePart(GameScenePart part);
// Tests: forget the registered parts.
void ClearGameSceneParts();

void RegisterScenes(engine::Engine& engine);

}  // namespace PelorinGames::Rummy
