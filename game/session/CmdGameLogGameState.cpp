/*
 * Stores the received phase when the model and session exist, and releases the command either way.
 */
#include "game/session/CmdGameLogGameState.h"

namespace PelorinGames::Rummy {

void CmdGameLogGameState::Execute() {
  if (mSocketDataModel) {
    if (Networking::SocketModelBase* session = mSocketDataModel->_socketValue.Find(*mTableId))
      session->_GameLogGameStates = *mState;
  }
  Release();
}

}  // namespace PelorinGames::Rummy
