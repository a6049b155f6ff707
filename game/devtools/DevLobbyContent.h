#pragma once
// The development lobby's components, registered for the templates of the development bundle
// "devlobby" (development builds only), and the loading of its scene over the game scene.
namespace engine {
class Engine;
}

namespace PelorinGames::Rummy {

// The bundle path of the development scene's template.
inline constexpr const char* kDevLobbyAsset = "devlobby/PfDevLobby";

void RegisterDevLobbyComponents();

// Puts the development scene over the game scene once the game scene has loaded: a frame hook
// that loads kDevLobbyAsset through the content manager, once.
void OpenDevLobbyOverGameScene(engine::Engine& engine);

}  // namespace PelorinGames::Rummy
