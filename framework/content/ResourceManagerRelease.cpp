// Releasing and unloading content.
#include <algorithm>

#include "framework/content/AsyncLoader.h"
#include "framework/content/ResourceManager.h"
#include "framework/content/ResourceManagerState.h"
#include "framework/core/VDebug.h"
#include "framework/services/UtBehaviour.h"

namespace VantrelGames::AssetLoading {
namespace {
// Takes loaded content out of the shared tables. Unload hands a coroutine to the AsyncLoader;
// DoUnload waits for the end of the frame, finds the record and changes the tables only if the
// record agrees to be released. ReleaseBundleData works at once instead: it unloads the bundle's
// handler and leaves the record in its table. UnloadUnusedAssets frees nothing itself and leads
// only to a delayed log line.
constexpr Mask kResourcesOrUpdates = Mask::Resources | Mask::UpdateManager;
}

void ResourceManager::Unload(const std::string& path, bool force, bool unloadLoadedObjects, bool unloadDependencies) {
  // Without a loader instance the request is dropped without a log line.
  if (AsyncLoader* loader = AsyncLoader::pInstance())
    loader->StartTask(DoUnload(path, force, unloadLoadedObjects, unloadDependencies));
}

// The path is taken by value because the coroutine is still running after the caller's string may
// be gone.
engine::Task ResourceManager::DoUnload(std::string path, bool force, bool unloadLoadedObjects, bool unloadDependencies) {
  co_await engine::EndOfFrame();
  const auto root = GetRootAsset(path);
  if (!root) co_return;
  // Load resolves bundle names the same way, so both arrive at the same record.
  const std::string key = ResolveVariantName(*root);
  auto record = GetResource(key);
  if (!record) {
    VDebug::LogError("DoUnload : Failed to find asset " + key, kResourcesOrUpdates);
    co_return;
  }
  if (record->Release(force, unloadLoadedObjects, unloadDependencies)) {
    ResourceManagerState& s = State();
    s.mLoadedAssetsList.erase(path);
    // The local shared pointer keeps the record alive after the table lets go of it.
    RemoveLoaded(record.get());
    s.mResources.erase(std::remove(s.mResources.begin(), s.mResources.end(), nullptr), s.mResources.end());
    VDebug::Log("Unloaded : " + key, kResourcesOrUpdates);
  } else {
    VDebug::Log("DoUnload : Did not unload resource " + key + ", might have references", kResourcesOrUpdates);
  }
}

bool ResourceManager::ReleaseBundleData(const std::string& name) {
  for (const auto& record : State().mResources) {
    // The key must match exactly, case included, unlike the look-up in GetResource.
    if (!record || record->Key() != name) continue;
    if (!record->mContentBundleHandler) return false;
    record->mContentBundleHandler->Unload(false);
    return true;
  }
  return false;
}

void ResourceManager::UnloadResourceBundle() {
  // ResourceBundle also gives null for a bundle that is already unloaded, so a second call does
  // nothing.
  if (!ResourceBundle()) return;
  VDebug::Log("Trying to unload resource bundle \"resources\"", Mask::Resources);
  Unload(ResourcesBundleName, true, true, true);
}

void ResourceManager::UnloadUnusedAssets() {
  if (UtBehaviour::pInstance()) UtBehaviour::RunFrameTask(DelayedUnloadUnusedAssets(1.0f));
}

engine::Task ResourceManager::DelayedUnloadUnusedAssets(float delaySeconds) {
  co_await engine::WaitSeconds(delaySeconds);
  VDebug::Log("Unloading Unused assets, Game will freeze for a while", Mask::Resources, Priority::Low);
  // Content objects are shared values: whatever nothing holds any more is already gone.
}

}  // namespace VantrelGames::AssetLoading
