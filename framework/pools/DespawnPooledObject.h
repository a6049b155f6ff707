#pragma once
// Gives its own object back to its pool after a delay (a delayed call "Despawn", so deactivating
// the object does not stop it and cancelling the component's delayed calls does).
#include <memory>

#include "engine/core/Component.h"
#include "framework/pools/Pool.h"

namespace VantrelGames::Pooling {

class DespawnPooledObject : public engine::Component {
public:
  DespawnPooledObject();

  // Seconds before the object goes back (set on the template).
  float _Time = 1.0f;

  // Remembers the pool; when time is above 0, schedules Despawn after time seconds.
  void Init(float time, std::shared_ptr<Pool> pool);
  void Init(std::shared_ptr<Pool> pool);
  // Gives the object back to the remembered pool, when there is one.
  void Despawn();

private:
  std::shared_ptr<Pool> mPool;
};

}  // namespace VantrelGames::Pooling
