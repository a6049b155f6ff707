/*
 * Holds one occupant by raw pointer and, when it is a scene component, by a handle that tells
 * whether it still lives.
 */
#include "game/table/UiOpponentPlayerSeat.h"

#include "engine/ui/Transform.h"

namespace PelorinGames::Rummy {

IPlayerSeat* UiOpponentPlayerSeat::uiplayer() const {
  if (!mOccupant) return nullptr;
  return !mViewTracked || mOccupantView ? mOccupant : nullptr;
}

void UiOpponentPlayerSeat::RemovePlayer() {
  mOccupant = nullptr;
  mOccupantView.Reset();
  mViewTracked = false;
}

void UiOpponentPlayerSeat::AddPlayer(IPlayerSeat* seat) {
  mOccupant = seat;
  mOccupantView = dynamic_cast<engine::Component*>(seat);
  // An occupant that is no component stays untracked, and uiplayer() then returns it until it is
  // removed or replaced.
  mViewTracked = static_cast<bool>(mOccupantView);
  if (!seat) return;
  mUserId = seat->UserId();
  seat->SetParent(engine::Transform::Of(gameObject()));
}

}  // namespace PelorinGames::Rummy
