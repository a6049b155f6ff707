#include "game/table/overlays/ResultScreenManager.h"

#include "game/table/UiPlayer.h"

namespace PelorinGames::Rummy {

void ResultScreenManager::Init(int64_t tableId, engine::GameObject* tableNode, UiPlayer* localPlayer) {
  mTableId = tableId;
  mTableNode = tableNode;
  mLocalPlayer = localPlayer;
}

}  // namespace PelorinGames::Rummy
