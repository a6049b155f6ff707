#pragma once
// The content manager's state, shared by its source files (not for use outside this folder).
// Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentObject.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "framework/content/ResourceManager.h"
#include "framework/content/UiLoadingScreen.h"

namespace VantrelGames::AssetLoading {

struct ResourceManagerState {
  std::vector<std::shared_ptr<Resource>> mResourceLoadingList;
  std::vector<std::shared_ptr<Resource>> mResources;
  std::map<std::string, std::string> mLoadedAssetsList;
  std::map<std::string, std::string> mCache;
  std::vector<std::string> mVariants;
  std::optional<std::string> mCurrentScene;
  engine::Handle<UiLoadingScreen> mUiLoadingScreen;
  std::string mLastScene;
  bool mIsSceneLoading = false;
  std::shared_ptr<engine::ContentManifest> mContentBundleManifest;
  std::optional<std::vector<std::string>> mBundlesWithVariant;
  std::shared_ptr<engine::ContentBundle> mResourceBundle;
  std::optional<std::map<std::string, std::string>> mShippedAssets;
  std::optional<std::map<std::string, AssetData>> mAssetVersions;
  InitMode mInitMode = InitMode::Default;
  std::vector<ResourceManager::ReadyCallback> OnReady;
  // Failed manifest loads in a row (bounded by kMaxChainTries).
  int mManifestFailures = 0;
  void (*mSendFrameworkEvent)(const std::string&) = nullptr;
};

// The manager's handler on the engine's scene-loaded notice (equal each time, so it can be removed).
engine::Event<const engine::Scene&, engine::LoadSceneMode>::Handler SceneLoadedHandler();

// Made on first use, reading the cache record from the settings store.
ResourceManagerState& State();
// Writes the cache record to the settings store as one JSON object and saves the store.
void StoreCacheRecord();
// Reads the cache record from the settings store; an unreadable value gives an empty record.
void ReadCacheRecord(bool logFailure);

}  // namespace VantrelGames::AssetLoading
