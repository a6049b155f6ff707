#pragma once
// One of the player's open tables in the development lobby; its play button asks the lobby to
// open it (SigMyJoinedGamesPlayClick with its table id).
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiBase.h"
#include "game/core/HostRecords.h"
#include "game/session/GameSignals.h"

namespace PelorinGames::Rummy {

class UIMyJoinedButton : public VantrelGames::UiBase {
public:
  engine::Handle<engine::Text> _Points;
  engine::Handle<engine::Text> _EntryFee;
  engine::Handle<engine::Button> playBtn;
  GameVariant variant = GameVariant::Points;
  int32_t seats = 0;
  int64_t tableID = 0;
  std::string gameServerIP;

  void OnCreate() override;
  void OnPlayClick();

private:
  VantrelGames::IOC::InjectSignal<SigMyJoinedGamesPlayClick> mSigMyJoinedGamesPlayClick{this};
};

}  // namespace PelorinGames::Rummy
