#pragma once
// The seat interface of the table's seat views and the multi-table bar's player dots: who sits in
// the seat, and re-parenting the view under a seat slot. Seats are engine components, so a seat can
// be held by a handle that tests as absent once the view is destroyed (`Life`). Main thread only.
#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "game/core/TableStates.h"

#include "game/core/TableStates.h"  // PlayerStatus

namespace engine {
class Transform;
}

namespace PelorinGames::Rummy {

class IPlayerSeat {
public:
  virtual ~IPlayerSeat() = default;
  virtual int32_t SeatId() const = 0;
  virtual int64_t UserId() const = 0;
  virtual bool IsLocalPlayer() const = 0;
  // Re-parents the view under `parent` at local position zero and scale one.
  virtual void SetParent(engine::Transform* parent) = 0;
  virtual PlayerStatus mPlayerStatus() const = 0;
  // The life token of the engine object behind the seat (what engine::Handle<IPlayerSeat> reads).
  virtual const std::shared_ptr<engine::LifeToken>& Life() const = 0;
};

}  // namespace PelorinGames::Rummy
