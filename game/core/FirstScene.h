#pragma once
// The scenes of the client, registered with the engine. The first scene is put together in code, in
// an order that matters: the framework's binding manager first (whatever is created before it gets
// nothing injected), then the run-wide components, then the host bridge.
#include <string>

namespace engine {
class Engine;
}

namespace PelorinGames::Rummy {

// Name of the first scene.
inline constexpr const char* kFirstSceneName = "Startup";
// Name of the scene object through which the host calls the bridge by name.
inline constexpr const char* kHostBridgeObjectName = "HostMessageManager";

void RegisterScenes(engine::Engine& engine);

}  // namespace PelorinGames::Rummy
