/*
 * Registers the development lobby's component types by name with their fields, and opens the
 * lobby's scene once the game can load it. Registration runs once per process registry, however
 * often it is asked for. The opening is a frame hook that tries again each frame until the game
 * scene is loaded and the content-loading signal is bound, then sends that signal a single time.
 * Registration belongs before the opening, as the loaded template needs the component types.
 */
#include "game/devtools/DevLobbyContent.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "framework/core/VDebug.h"
#include "framework/ioc/BindingManager.h"
#include "framework/ioc/FrameworkSignals.h"
#include "game/core/FirstScene.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/devtools/FlutterSocket.h"
#include "game/devtools/UILobbyButton.h"
#include "game/devtools/UIMyJoinedButton.h"
#include "game/devtools/UiAddGamePopup.h"
#include "game/devtools/UiFlutterSimulator.h"
#include "game/devtools/UiLobby.h"

namespace PelorinGames::Rummy {
namespace {

using Fields = std::vector<engine::FieldInfo>;

// Puts the fields that every screen of type T has first and the type's own after them, so a
// registration below names only what its class adds.
template <class T>
Fields ScreenWith(Fields more) {
  Fields fields = VantrelGames::ScreenFieldsOf<T>();
  for (engine::FieldInfo& field : more) fields.push_back(std::move(field));
  return fields;
}

}  // namespace

void RegisterDevLobbyComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // "UiLobby" stands for the whole set: once it is found, a repeated call returns before it
  // registers anything a second time.
  if (registry.Find("UiLobby")) return;
  registry.Register<FlutterSocket>("FlutterSocket", {engine::Field<FlutterSocket>("dropDown", &FlutterSocket::dropDown)});
  using B = UILobbyButton;
  registry.Register<B>("UILobbyButton",
                       ScreenWith<B>({engine::Field<B>("_Points", &B::_Points), engine::Field<B>("_EntryFee", &B::_EntryFee),
                                      engine::Field<B>("playBtn", &B::playBtn), engine::Field<B>("playCaption", &B::playCaption),
                                      engine::Field<B>("background", &B::background),
                                      engine::Field<B>("BtnPanel", &B::BtnPanel)}));
  using J = UIMyJoinedButton;
  registry.Register<J>("UIMyJoinedButton",
                       ScreenWith<J>({engine::Field<J>("_Points", &J::_Points), engine::Field<J>("_EntryFee", &J::_EntryFee),
                                      engine::Field<J>("playBtn", &J::playBtn)}));
  using L = UiLobby;
  Fields lobby = ScreenWith<L>({engine::Field<L>("pfTableVariant", &L::pfTableVariant),
                                engine::Field<L>("pfMyJoined", &L::pfMyJoined),
                                engine::Field<L>("myJoinedButton", &L::myJoinedButton),
                                engine::Field<L>("openButton", &L::openButton)});
  // The lobby also takes the list fields, which ScreenWith does not add; UiAddGamePopup below does
  // the same. The loop must come before the registration, which moves the vector away.
  for (engine::FieldInfo& field : VantrelGames::ListFieldsOf<L>()) lobby.push_back(std::move(field));
  registry.Register<L>("UiLobby", std::move(lobby));
  using A = UiAddGamePopup;
  Fields add = ScreenWith<A>({engine::Field<A>("mBotUiToggleItem", &A::mBotUiToggleItem),
                              engine::Field<A>("openButton", &A::openButton)});
  for (engine::FieldInfo& field : VantrelGames::ListFieldsOf<A>()) add.push_back(std::move(field));
  registry.Register<A>("UiAddGamePopup", std::move(add));
  using S = UiFlutterSimulator;
  registry.Register<S>("UiFlutterSimulator",
                       ScreenWith<S>({engine::Field<S>("_GameStart", &S::_GameStart), engine::Field<S>("_Init", &S::_Init),
                                      engine::Field<S>("_ClientOpen", &S::_ClientOpen),
                                      engine::Field<S>("_AvatarList", &S::_AvatarList)}));
}

void OpenDevLobbyOverGameScene(engine::Engine& engine) {
  // Shared ownership, because the hook outlives this call: a plain local would be gone by the next
  // frame, and copies of the hook would each have a flag of their own.
  auto opened = std::make_shared<bool>(false);
  engine.AddFrameHook([&engine, opened] {
    // The hook stays installed, so after the opening this first test makes it return at once on
    // later frames.
    if (*opened || engine.ActiveScene().name != kGameSceneName || !engine.ActiveScene().isLoaded) return;
    // Manager, binding table and signal may each not exist yet; every miss just waits for the next
    // frame and leaves the flag false.
    const auto* manager = VantrelGames::IOC::BindingManager::Instance();
    const auto* table = manager ? manager->_Bindings() : nullptr;
    if (table == nullptr) return;
    const auto it = table->find(typeid(VantrelGames::SigLoadAssetFromBundle));
    if (it == table->end()) return;
    *opened = true;
    VantrelGames::VDebug::Log(std::string("Development lobby: opening ") + kDevLobbyAsset);
    // The cast is not checked at run time. It relies on the binding found under a type's typeid
    // being an object of that type. The flag is set before this dispatch, so a load that runs
    // frames cannot start a second one.
    std::static_pointer_cast<VantrelGames::SigLoadAssetFromBundle>(it->second)->Dispatch(kDevLobbyAsset, {}, false, 0, {});
  });
}

}  // namespace PelorinGames::Rummy
