#pragma once
// One opponent seat slot of the table's layout, numbered by its place (seatSequenceId, 1 to 5). The
// game core's seat arrangement puts the opponents' seat views into the slots.
#include <cstdint>

#include "engine/core/Component.h"
#include "game/table/IPlayerSeat.h"

namespace PelorinGames::Rummy {

class UiOpponentPlayerSeat : public engine::Component {
public:
  // Set in the table's template.
  int32_t seatSequenceId = 0;
  // The occupant, or none (also once the occupant's view has been destroyed).
  IPlayerSeat* uiplayer() const;

  int32_t SeatID() const { return seatSequenceId; }
  int64_t mUserID() const { return mUserId; }
  bool IsEmptySeat() const { return uiplayer() == nullptr; }
  // Keeps the occupant, copies its user id and re-parents its view under this slot.
  void AddPlayer(IPlayerSeat* seat);
  // Forgets the occupant (the user id stays).
  void RemovePlayer();

private:
  IPlayerSeat* mOccupant = nullptr;
  // The occupant's scene component, when it is one: the slot sees through it whether the view lives.
  engine::Handle<engine::Component> mOccupantView;
  bool mViewTracked = false;
  int64_t mUserId = 0;
};

}  // namespace PelorinGames::Rummy
