#pragma once
// The development pop-up that opens a table against a game server on this machine
// (ws://127.0.0.1:9999/) without any lobby: the configuration id follows the players and the bot
// choice, the table id is configuration × 10 + the stored slot "tID" (0 to 9, wrapping), and the
// table opens through a "GameStart" host message, so that its session is set up as for the host.
// Its buttons: the bot toggle `mBotUiToggleItem`, and "Start2", "Start4", "Start6" found by name.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiMenu.h"
#include "game/session/GameSignals.h"

namespace PelorinGames::Rummy {

class UiAddGamePopup : public VantrelGames::UiMenu {
public:
  static constexpr const char* kLocalServer = "ws://127.0.0.1:9999/";

  engine::Handle<engine::Toggle> mBotUiToggleItem;
  bool mBotPlayers = false;
  // A button beside the screen that shows it.
  engine::Handle<engine::Button> openButton;

  void OnCreate() override;
  void ToggleBot();
  void OnStartBtnClicked(int32_t players);

  // The table id the next start gives for the players, and the configuration id it is made from.
  static int64_t ConfigurationId(bool bots, int32_t players);

private:
  VantrelGames::IOC::InjectSignal<SigShowNoNetworkMessage> mSigShowNoNetworkMessage{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::FlutterWidget::SigOnFlutterMessage> mSigOnFlutterMessage{this};
};

}  // namespace PelorinGames::Rummy
