#pragma once
// One content record: a bundle, a loose file or a web address, loaded once for every request that
// waits on it, and counted by references once loaded. The content manager (ResourceManager.h)
// makes, attaches, serves and releases records; the asynchronous loader runs their downloads.
//
// Attempts: a record is tried at most three times (two retries). A failed attempt that is retried
// keeps its waiting requests and their references and starts one download again; only requests
// that get ERROR lose their reference. A record that is reset or swept while its download runs
// gets a new generation, so the late completion of the old download is dropped.
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/content/ContentObject.h"
#include "framework/content/ContentTypes.h"

namespace VantrelGames::AssetLoading {

class Resource : public std::enable_shared_from_this<Resource> {
public:
  // A record of a path (bundle or loose file, with the asset asked for first): starts its load.
  static std::shared_ptr<Resource> Create(const std::string& bundle, const std::string& asset, bool loadDependency,
                                          bool immortal, ResourceType type, bool downloadOnly);
  // A record of a web address: starts its download.
  static std::shared_ptr<Resource> CreateURL(const std::string& url, bool immortal, ResourceType type,
                                             bool downloadOnly);

  std::vector<AssetInfo> mAssets;
  std::string mAssetName;
  std::string mBundleName;
  int32_t mRefCount = 0;
  ResourceType mResourceType = ResourceType::NONE;
  bool mLoadDependency = false;
  bool mDownloadOnly = false;
  bool mImmortal = false;
  bool mIsRemoteAsset = false;
  std::shared_ptr<engine::ContentRequest> mObject;
  std::shared_ptr<engine::ContentBundle> mContentBundleHandler;
  std::shared_ptr<engine::BinaryAsset> mAudioClipHandler;
  std::shared_ptr<engine::BinaryAsset> mDownloadHandler;
  std::shared_ptr<TextureAsset> mTextureHandler;
  int32_t mRetryCount = 2;
  int32_t mNumDependencies = 0;
  std::optional<std::vector<std::shared_ptr<Resource>>> mDependencies;
  // How often this record's requests fell back from a remote address to the local copy.
  int32_t mFallbacks = 0;
  // Raised by Reset: a download of an older generation no longer belongs to the record.
  uint64_t mGeneration = 0;

  int32_t pRefCount() const { return mRefCount; }
  void pRefCount(int32_t count) { mRefCount = count; }
  // "bundle/asset" when both are set, otherwise whichever is set.
  std::string Path() const;
  // The record's name in the tables: the bundle name, else the asset name; empty for neither.
  const std::string& Key() const { return mBundleName.empty() ? mAssetName : mBundleName; }
  // "url:{0}, ref count:{1}".
  std::string ToString() const;

  void Load();
  void LoadURL();
  void AddAsset(const std::string& bundle, const std::string& asset, std::any userData, ResourceCallback callback,
                ResourceType type);
  // The loader's progress callback of one attempt.
  void OnResourceLoaded(const std::shared_ptr<engine::ContentRequest>& request, float progress, bool done);
  // Serves the waiting requests of a record that is already loaded.
  void OnResourceLoaded();
  void OnDependencyLoaded(ResourceEvent event, std::string name, ContentObjectPtr object, std::any userData);
  bool Release(bool force, bool unloadLoadedObjects, bool unloadDependencies);
  void Reset();
  void AddSourceInfo(int) {}

  static void SendEvent(ResourceEvent event, AssetInfo& request, ContentObjectPtr object, bool detach);

private:
  void LoadDependencies();
  void LoadContentBundleInternal(const std::string& dependency);
  void StartAttempt(const std::string& address);
  // What a COMPLETE of this kind delivers; `fresh`: the first completion (download-only gives none).
  ContentObjectPtr Deliverable(const AssetInfo& request, bool fresh) const;
  void TakeHandlers();
  void DeliverText(const AssetInfo& request, std::string_view text);
  void HandleFailure();
  std::string mLastAddress;
};

}  // namespace VantrelGames::AssetLoading
