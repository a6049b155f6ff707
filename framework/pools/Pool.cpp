/*
 * Keeps copies in one list and uses their active flag as the record of which are free: Spawn scans
 * for the first inactive one, Despawn makes it inactive again. A spawned copy that its user merely
 * hides therefore counts as free and can be handed out again.
 */
#include "framework/pools/Pool.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/pools/PoolManager.h"
#include "framework/core/VDebug.h"

namespace VantrelGames::Pooling {

using engine::GameObject;

Pool::Pool(const std::string& poolName, int32_t poolSize, GameObject* poolTemplate, bool dontDestroyOnLoad,
           CopyFunction copy)
    : mPoolTemplate(poolTemplate), mCopy(std::move(copy)), mName(poolName) {
  GameObject* root = GameObject::Create(poolName);
  mRoot = root;
  if (dontDestroyOnLoad) {
    root->DontDestroyOnLoad();
    if (poolTemplate) poolTemplate->DontDestroyOnLoad();
  }
  root->SetParent(PoolManager::pPoolRoot());
  if (poolSize > 0) mPooledObjects.reserve(size_t(poolSize));
  // Needs `mRoot` set, since CreateRaw refuses to copy without it. Copies that fail are not added,
  // so the list can be shorter than poolSize.
  for (int32_t i = 0; i < poolSize; ++i) Create();
}

GameObject* Pool::Spawn() {
  if (mReleased) return nullptr;
  for (auto& slot : mPooledObjects) {
    GameObject* object = slot.Get();
    if (!object) {
      if (VDebug::CanLog(Mask::Resources, Priority::Low))
        engine::Log::Info(
            "Error! Pool object is null. Do not destroy pooled objects, Call Despawn instead of Destroy. Pool Name : " +
            mName);
      // CreateRaw, not Create: appending to the list here could move its storage and leave `slot`
      // dangling. The replacement takes over the destroyed copy's place.
      GameObject* fresh = CreateRaw();
      if (!fresh) return nullptr;
      fresh->SetActive(true);
      slot = fresh;
      return fresh;
    }
    if (!object->activeSelf()) {
      object->SetActive(true);
      return object;
    }
  }
  engine::Log::Info(fmt::format("We ran out of pooled objects for pool {0}, create & add new one", mName));
  GameObject* fresh = Create();
  if (fresh) fresh->SetActive(true);
  return fresh;
}

void Pool::Despawn(GameObject* object) {
  if (!object || !object->IsAlive()) {
    engine::Log::Error("Error! object cannot be null");
    return;
  }
  object->SetActive(false);
  // A released pool has no root any more; the object then stays where it is, hidden.
  if (GameObject* root = mRoot.Get()) object->SetParent(root);
}

void Pool::DespawnAll() {
  // Despawn does not change the list, so it can be walked directly.
  for (const auto& slot : mPooledObjects)
    if (GameObject* object = slot.Get()) Despawn(object);
}

GameObject* Pool::Create() {
  GameObject* copy = CreateRaw();
  if (copy) mPooledObjects.emplace_back(copy);
  return copy;
}

GameObject* Pool::CreateRaw() {
  const GameObject* source = mPoolTemplate.Get();
  GameObject* root = mRoot.Get();
  if (!source || !mCopy || !root) {
    engine::Log::Error("Error! Pool template is missing, cannot make a copy. Pool Name : " + mName);
    return nullptr;
  }
  // Numbered from the list size, so names can repeat: in a list of 3, a replacement is named "-4"
  // and so is the next copy appended.
  GameObject* copy = GameObject::Create(source->GetName() + "-" + std::to_string(mPooledObjects.size() + 1));
  copy->SetActive(source->activeSelf());
  mCopy(*source, *copy);
  copy->SetParent(root);
  // Hidden last, after the copy function has run with the template's active state; Spawn finds a
  // copy by its being inactive.
  copy->SetActive(false);
  return copy;
}

// Copies moved out from under the root survive but are forgotten; a later Despawn just hides them.
void Pool::Destroy() {
  if (GameObject* root = mRoot.Get()) engine::Engine::Current().Destroy(root);
  mRoot.Reset();
  mPooledObjects.clear();
  mPooledObjects.shrink_to_fit();
  mReleased = true;
}

}  // namespace VantrelGames::Pooling
