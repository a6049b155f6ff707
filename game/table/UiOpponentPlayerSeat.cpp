#include "game/table/UiOpponentPlayerSeat.h"

#include "engine/ui/Transform.h"

namespace PelorinGames::Rummy {

void UiOpponentPlayerSeat::AddPlayer(IPlayerSeat* seat) {
  uiplayer = seat;
  if (!seat) return;
  mUserId = seat->UserId();
  seat->SetParent(engine::Transform::Of(gameObject()));
}

}  // namespace PelorinGames::Rummy
