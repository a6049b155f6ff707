/*
 * Starts the game client on top of the engine and takes it down again. The constructor works in a
 * fixed order: the engine object, the bridge and its plugin class, the frame hook for host lines,
 * the registrations of components and screens, and last the first scene. The destructor gives the
 * quit notice while the engine still lives, then destroys the engine, then removes the plugin
 * class.
 */
#include "app/Client.h"

#include "app/HostInput.h"
#include "engine/platform/AndroidBridge.h"
#include "framework/hostbridge/HostMessageManager.h"
#include "framework/diagnostics/DiagnosticsContent.h"
#include "framework/localisation/UILocalize.h"
#include "framework/ui/UiToast.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/table/screen/UiTable.h"
#include "game/screens/tournaments/TournamentScreens.h"
#include "game/core/FirstScene.h"
#ifdef RUMMY_DEVELOPMENT_BUILD
#include "game/devtools/DevLobbyContent.h"
#endif
#include "game/main/GameScene.h"
#include "game/table/UiLocalPlayer.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/screens/menus/MenuScreens.h"
#include "game/screens/tutorial/TutorialComponents.h"
#include "game/screens/widgets/IPLWidget.h"
#include "game/screens/widgets/UiAddGame.h"
#include "game/screens/widgets/UiAvatarSelect.h"
#include "game/screens/widgets/UiLeaderBoardManager.h"
#include "game/screens/widgets/RummyWebServices.h"
#include "game/screens/scores/ScoreScreens.h"
#include "game/screens/results/ResultScreenComponents.h"
#include "game/table/UiPlayer.h"

namespace app {
namespace {
// The platform level this desktop host reports, so that the bridge talks to the current plugin class.
constexpr int32_t kReportedSdkLevel = 33;
}  // namespace

// The frame hook keeps a reference to `input`, so the reader must outlive the engine. `config` and
// `transport` are moved on and are spent after their use here.
Client::Client(engine::EngineConfig config, std::shared_ptr<engine::HostTransport> transport, HostLineReader& input)
    : mEngine(std::make_unique<engine::Engine>(std::move(config))) {
  // This program is the host: its transport stands for the host's bridge plugin class.
  engine::AndroidBridge::Install({nullptr, std::nullopt, kReportedSdkLevel});
  // The destructor unregisters under this same constant, so the two must change together.
  engine::RegisterHostClass(VantrelGames::FlutterWidget::HostMessageManager::kDefaultPluginClass, std::move(transport));
  AddHostFrameHook(*mEngine, input);
  // Before any content loads: templates need the toolkit's components registered.
  VantrelGames::Locale::RegisterLocalisationComponents();
  VantrelGames::RegisterOverlayComponents();
  VantrelGames::RegisterUiToolkitContent();
  VantrelGames::Debugging::RegisterDiagnosticsComponents();
  PelorinGames::Rummy::RegisterSeatComponents();
  PelorinGames::Rummy::RegisterDialogBoxComponents();
  PelorinGames::Rummy::RegisterTableScreens();
  PelorinGames::Rummy::RegisterScoreScreens();
  PelorinGames::Rummy::RegisterResultScreens();
  PelorinGames::Rummy::RegisterTournamentScreens();
  PelorinGames::Rummy::RegisterLocalPlayerComponent();
  PelorinGames::Rummy::RegisterTutorialComponents();
  PelorinGames::Rummy::RegisterIPLWidgetComponent();
  PelorinGames::Rummy::RegisterLeaderBoardComponent();
  PelorinGames::Rummy::RegisterAddGameComponents();
  PelorinGames::Rummy::RegisterAvatarComponents();
  // The game's own web requests, before the framework starts.
  PelorinGames::Rummy::RummyWebServices::Init();
#ifdef RUMMY_DEVELOPMENT_BUILD
  PelorinGames::Rummy::RegisterDevLobbyComponents();
#endif
  PelorinGames::Rummy::RegisterMenuScreens();
  PelorinGames::Rummy::RegisterScenes(*mEngine);
  PelorinGames::Rummy::RegisterGameScene();
  // Loading comes last because the scene's content may use whatever was registered above; a new
  // Register call belongs before this line.
  mEngine->LoadScene(PelorinGames::Rummy::kFirstSceneName);
}

Client::~Client() {
  mEngine->NotifyQuit();
  // Reset by hand, because the member's own destruction would run after this body. This way the
  // engine ends while its host class is still registered.
  mEngine.reset();
  engine::UnregisterHostClass(VantrelGames::FlutterWidget::HostMessageManager::kDefaultPluginClass);
}

}  // namespace app
