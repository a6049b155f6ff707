#pragma once
// A named pool of copies of one template object. The pool makes its copies up front, hands out a
// hidden one on Spawn (making a new one when all are out) and takes it back on Despawn. Copies live
// under the pool's own root object, which sits under the hidden "PoolRoot" (PoolManager.h), so a
// copy left there after Spawn stays inactive in the scene until the caller moves it elsewhere.
//
// The engine cannot copy an object yet, so a pool is given, with its template, the function that
// makes a copy of it: the pool creates the copy's object (named, placed, active like the template)
// and the function gives it the template's components and children.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace VantrelGames::Pooling {

class Pool {
public:
  using CopyFunction = std::function<void(const engine::GameObject& poolTemplate, engine::GameObject& copy)>;

  // Makes the pool's root named poolName under "PoolRoot", then poolSize copies. With
  // dontDestroyOnLoad the template is kept across scene loads too (the copies always are, being
  // under "PoolRoot"). Use PoolManager::CreatePool, which checks the arguments and registers the pool.
  Pool(const std::string& poolName, int32_t poolSize, engine::GameObject* poolTemplate, bool dontDestroyOnLoad,
       CopyFunction copy);
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  const std::string& Name() const { return mName; }

  // A shown copy: the first hidden one, a replacement for one that was destroyed, or a new one when
  // every copy is out. Null once the pool has been released.
  engine::GameObject* Spawn();
  // Hides the object and puts it back under the pool's root.
  void Despawn(engine::GameObject* object);
  // Despawn of every copy that still exists, out or not.
  void DespawnAll();

  // Every copy the pool made, in making order (destroyed ones test as absent).
  const std::vector<engine::Handle<engine::GameObject>>& PooledObjects() const { return mPooledObjects; }
  engine::GameObject* Root() const { return mRoot.Get(); }
  bool IsReleased() const { return mReleased; }

private:
  friend class PoolManager;
  engine::GameObject* Create();
  engine::GameObject* CreateRaw();
  // Destroys the root with every copy still under it and drops the list; Spawn gives null from now on.
  void Destroy();

  std::vector<engine::Handle<engine::GameObject>> mPooledObjects;
  engine::Handle<engine::GameObject> mPoolTemplate;
  CopyFunction mCopy;
  engine::Handle<engine::GameObject> mRoot;
  std::string mName;
  bool mReleased = false;
};

}  // namespace VantrelGames::Pooling
