#pragma once
// Runs on SigChangeGameLogGameState (table id, phase): keeps the phase of the game the local player
// is in, for diagnostics, in the table's session (`_GameLogGameStates`). A table without a session
// keeps nothing. Main thread only; releases at once.
#include <cstdint>

#include "framework/ioc/Command.h"
#include "framework/ioc/Injectable.h"
#include "game/core/TableStates.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class CmdGameLogGameState : public VantrelGames::IOC::Command {
protected:
  void Execute() override;

private:
  VantrelGames::IOC::InjectParameter<int64_t> mTableId{this};
  VantrelGames::IOC::InjectParameter<GameLogGameStates> mState{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
};

}  // namespace PelorinGames::Rummy
