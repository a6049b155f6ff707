#pragma once
// The registry of object pools by name, and the hidden root "PoolRoot" under which every pooled
// object lives. "PoolRoot" is made on first use, inactive, and kept across scene loads; the pools
// live until they are released.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/pools/Pool.h"

namespace VantrelGames::Pooling {

class PoolManager {
public:
  // A size offered to callers; the manager does not apply it.
  static constexpr int32_t mDefaultPoolSize = 5;

  // The common root; made on first use.
  static engine::GameObject* pPoolRoot();

  static bool IsPoolCreated(const std::string& poolName);
  static std::shared_ptr<Pool> GetPool(const std::string& poolName);
  // A new pool under its name; the existing pool of that name (the other arguments ignored, with a
  // warning); or null, logged, for an empty name, a missing template or copy function, or a size
  // of 0 or less.
  static std::shared_ptr<Pool> CreatePool(const std::string& poolName, int32_t poolSize,
                                          engine::GameObject* poolTemplate, bool dontDestroyOnLoad,
                                          Pool::CopyFunction copy);
  // Destroys the pool with the copies still under its root and unregisters its name. False for a
  // missing pool. Copies moved out from under the pool's root survive.
  static bool ReleasePool(const std::shared_ptr<Pool>& pool);
};

}  // namespace VantrelGames::Pooling
