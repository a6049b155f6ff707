/*
 * Keeps pools by name in one static registry, which the lookup, create and release functions reach
 * through R(). Each R() call first checks whether the root object has gone and, if so, forgets the
 * pools that went with it. CreatePool gives the caller a share of the pool while the registry
 * holds its own, so a pool stays registered after the caller lets go, until ReleasePool.
 */
#include "framework/pools/PoolManager.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "framework/core/VDebug.h"

namespace VantrelGames::Pooling {
namespace {

struct Registry {
  std::unordered_map<std::string, std::shared_ptr<Pool>> pools;
  engine::Handle<engine::GameObject> root;
  // Tells a root that has gone from one not yet made: the handle is empty in both cases, but only
  // the first may clear the pools.
  bool rootMade = false;
};

Registry& R() {
  static Registry registry;
  // Every pool lives under "PoolRoot": when it has gone (the engine that held it ended), so have
  // all the pools, and the registry starts again.
  if (registry.rootMade && !registry.root) {
    registry.pools.clear();
    registry.rootMade = false;
  }
  return registry;
}

}  // namespace

engine::GameObject* PoolManager::pPoolRoot() {
  Registry& r = R();
  if (!r.root) {
    engine::GameObject* root = engine::GameObject::Create("PoolRoot");
    root->SetActive(false);
    root->DontDestroyOnLoad();
    r.root = root;
    r.rootMade = true;
  }
  return r.root.Get();
}

bool PoolManager::IsPoolCreated(const std::string& poolName) { return R().pools.count(poolName) > 0; }

std::shared_ptr<Pool> PoolManager::GetPool(const std::string& poolName) {
  Registry& r = R();
  auto it = r.pools.find(poolName);
  return it == r.pools.end() ? nullptr : it->second;
}

std::shared_ptr<Pool> PoolManager::CreatePool(const std::string& poolName, int32_t poolSize,
                                              engine::GameObject* poolTemplate, bool dontDestroyOnLoad,
                                              Pool::CopyFunction copy) {
  Registry& r = R();
  // Looked up before the arguments are checked, so asking for an existing name with size 0 or a
  // null template still returns that pool.
  if (auto it = r.pools.find(poolName); it != r.pools.end()) {
    engine::Log::Warning("Error! Pool " + poolName + " already exists");
    return it->second;
  }
  if (poolName.empty()) {
    engine::Log::Error("Error! poolName cannot be empty");
    return nullptr;
  }
  if (!poolTemplate || !copy) {
    engine::Log::Error("Error! prefab cannot be null");
    return nullptr;
  }
  if (poolSize <= 0) {
    engine::Log::Error("Error! poolSize should be greater than zero");
    return nullptr;
  }
  auto pool = std::make_shared<Pool>(poolName, poolSize, poolTemplate, dontDestroyOnLoad, std::move(copy));
  r.pools.emplace(poolName, pool);
  return pool;
}

bool PoolManager::ReleasePool(const std::shared_ptr<Pool>& pool) {
  if (!pool) {
    engine::Log::Error("Error! Pool is null");
    return false;
  }
  if (VDebug::CanLog(Mask::Game)) engine::Log::Info("Releasing pool: " + pool->Name());
  // Runs whether or not the registry still lists this pool. Others holding the shared pointer keep
  // the Pool object, but in its destroyed state.
  pool->Destroy();
  // The name may meanwhile belong to a newer pool; only this pool's own entry goes.
  Registry& r = R();
  if (auto it = r.pools.find(pool->Name()); it != r.pools.end() && it->second == pool) r.pools.erase(it);
  return true;
}

}  // namespace VantrelGames::Pooling
