/*
 * Connects a named delayed call to the pool given in Init.
 */
#include "framework/pools/DespawnPooledObject.h"

namespace VantrelGames::Pooling {

DespawnPooledObject::DespawnPooledObject() { RegisterOperation("Despawn", [this] { Despawn(); }); }

void DespawnPooledObject::Init(float time, std::shared_ptr<Pool> pool) {
  // Shared ownership keeps the Pool object in existence until the delayed call, even if it is
  // released meanwhile.
  mPool = std::move(pool);
  if (time > 0) Invoke("Despawn", time);
}

void DespawnPooledObject::Init(std::shared_ptr<Pool> pool) { Init(_Time, std::move(pool)); }

void DespawnPooledObject::Despawn() {
  if (mPool) mPool->Despawn(gameObject());
}

}  // namespace VantrelGames::Pooling
