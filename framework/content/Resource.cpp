/*
 * Runs a content record from its first download to its release. Create and CreateURL fill in a
 * record and start an attempt; StartAttempt hands the loader a callback that leads back to
 * OnResourceLoaded. There the record waits until its own download and its dependencies are done,
 * in either order, then TakeHandlers turns the answer into a typed object and the waiting requests
 * get COMPLETE. A failed attempt goes to HandleFailure, which retries, falls back to the local
 * copy or sends ERROR. AddAsset raises mRefCount and Release lowers it until the record can be
 * reset.
 */
#include "framework/content/Resource.h"

#include <fmt/format.h>

#include "framework/content/AsyncLoader.h"
#include "framework/content/ResourceManager.h"
#include "framework/core/VDebug.h"

namespace VantrelGames::AssetLoading {
namespace {

constexpr Mask kResourcesOrUpdates = Mask::Resources | Mask::UpdateManager;

// An Object is an asset inside a bundle, so its record downloads a bundle just as a ContentBundle
// record does.
bool IsBundleKind(ResourceType type) { return type == ResourceType::ContentBundle || type == ResourceType::Object; }

}  // namespace

// The load starts here and not in a constructor because StartAttempt calls weak_from_this, which
// works only once a shared_ptr owns the record. The new record has no requests and a count of 0
// until AddAsset is called.
std::shared_ptr<Resource> Resource::Create(const std::string& bundle, const std::string& asset, bool loadDependency,
                                           bool immortal, ResourceType type, bool downloadOnly) {
  auto record = std::make_shared<Resource>();
  record->mBundleName = bundle;
  record->mAssetName = asset;
  record->mLoadDependency = loadDependency;
  record->mImmortal = immortal;
  record->mResourceType = type;
  record->mDownloadOnly = downloadOnly;
  record->Load();
  return record;
}

std::shared_ptr<Resource> Resource::CreateURL(const std::string& url, bool immortal, ResourceType type,
                                              bool downloadOnly) {
  auto record = std::make_shared<Resource>();
  record->mAssetName = url;
  // Other kinds keep an empty bundle name, so Path and Key give the address itself.
  if (IsBundleKind(type)) record->mBundleName = ResourceManager::GetBundleNameFromRemoteUrl(url);
  record->mImmortal = immortal;
  record->mResourceType = type;
  record->mDownloadOnly = downloadOnly;
  record->LoadURL();
  return record;
}

std::string Resource::Path() const {
  if (!mBundleName.empty() && !mAssetName.empty()) return mBundleName + "/" + mAssetName;
  return mBundleName.empty() ? mAssetName : mBundleName;
}

std::string Resource::ToString() const { return fmt::format("url:{0}, ref count:{1}", Path(), mRefCount); }

void Resource::Load() {
  // mIsRemoteAsset is false on the first attempt; on a retry it still holds the previous attempt's
  // result, which goes in as the forceLocal argument.
  const auto [address, remote] = ResourceManager::ResolvePath(mBundleName, mResourceType, mIsRemoteAsset);
  mIsRemoteAsset = remote;
  // Dependencies are counted before the record's own download starts, so its completion can't be
  // taken as final while some are still due.
  if (mLoadDependency && IsBundleKind(mResourceType)) LoadDependencies();
  VDebug::Log("Loading : " + address, Mask::Resources, Priority::Low);
  StartAttempt(address);
}

void Resource::LoadURL() { StartAttempt(mAssetName); }

void Resource::StartAttempt(const std::string& address) {
  mLastAddress = address;
  AsyncLoader::Init();
  AsyncLoader* loader = AsyncLoader::pInstance();
  // The generation is copied into the callback, so a Reset during the download makes the two
  // numbers differ. The weak pointer keeps a running download from prolonging the record's life.
  const uint64_t generation = mGeneration;
  std::weak_ptr<Resource> weak = weak_from_this();
  AsyncLoader::ProgressCallback callback = [weak, generation](const std::shared_ptr<engine::ContentRequest>& request,
                                                             float progress, bool done) {
    auto self = weak.lock();
    // A record reset or swept while this download ran has moved on: the late answer is dropped.
    if (!self || self->mGeneration != generation) return;
    self->OnResourceLoaded(request, progress, done);
  };
  if (IsBundleKind(mResourceType)) {
    const std::string hash = ResourceManager::GetVersionAssetHash(mBundleName).value_or("");
    // The size stays 0 when there is no version list or the bundle has no entry in it.
    uint64_t size = 0;
    if (const auto& versions = ResourceManager::pAssetVersions())
      if (auto it = versions->find(mBundleName); it != versions->end()) size = it->second.size;
    loader->StartTask(AsyncLoader::LoadContentBundle(address, std::move(callback), hash, mBundleName, size));
  } else {
    loader->StartTask(AsyncLoader::Load(address, std::move(callback), mResourceType));
  }
}

void Resource::LoadDependencies() {
  const std::vector<std::string> dependencies = ResourceManager::GetAllDependencies(mBundleName);
  // The full count is set before the first load is started. If it grew inside the loop, a
  // dependency that answers at once could bring it back to zero and finish the bundle too early.
  mNumDependencies = static_cast<int32_t>(dependencies.size());
  for (const std::string& dependency : dependencies) LoadContentBundleInternal(dependency);
}

void Resource::LoadContentBundleInternal(const std::string& dependency) {
  std::weak_ptr<Resource> weak = weak_from_this();
  auto callback = ResourceCallback::Bind(this, [weak](ResourceEvent event, const std::string& name,
                                                      const ContentObjectPtr& object, const std::any& userData) {
    if (auto self = weak.lock()) self->OnDependencyLoaded(event, name, object, userData);
  });
  // The first false is loadDependencies: a dependency starts no dependency loads of its own, so
  // the list from GetAllDependencies is the whole set this record waits for.
  ResourceManager::Load(dependency, callback, ResourceType::ContentBundle, {}, false, false, false);
}

// Takes one reference per request, with or without a callback. A bundle request also takes one on
// each dependency that GetResource finds at this moment; Release gives these back by unloading the
// dependencies.
void Resource::AddAsset(const std::string& bundle, const std::string& asset, std::any userData,
                        ResourceCallback callback, ResourceType type) {
  mAssets.emplace_back(bundle, asset, std::move(userData), std::move(callback), type);
  ++mRefCount;
  if (!IsBundleKind(type)) return;
  for (const std::string& dependency : ResourceManager::GetAllDependencies(ResourceManager::GetBundleName(bundle)))
    if (auto loaded = ResourceManager::GetResource(dependency)) ++loaded->mRefCount;
}

void Resource::DeliverText(const AssetInfo& request, std::string_view text) {
  // A text goes to its callback without detaching it; a destroyed target is still skipped, since
  // calling into it would reach an object that is gone.
  if (request._Event.HasTarget() && !request._Event.IsTargetAlive()) {
    VDebug::LogWarning(fmt::format("Target object is null for : {0}, URL: {1}", request._Event.FunctionName(),
                                   request._AssetName),
                       Mask::Resources);
    return;
  }
  // The request is copied because the callback may add requests to mAssets; if the vector then
  // reallocates, a reference into it would dangle.
  const AssetInfo waiting = request;
  waiting._Event(ResourceEvent::COMPLETE, waiting.Path(), std::make_shared<engine::TextAsset>(Path(), std::string(text)),
                 waiting._UserData);
}

// Does nothing for a request without a callback. With detach, the callback is cleared before it
// runs, so the loops that skip empty callbacks can't serve the request twice, even if the callback
// leads back into this record.
void Resource::SendEvent(ResourceEvent event, AssetInfo& request, ContentObjectPtr object, bool detach) {
  if (!request._Event) return;
  if (request._Event.HasTarget() && !request._Event.IsTargetAlive()) {
    VDebug::LogWarning(fmt::format("Target object is null for : {0}, URL: {1}", request._Event.FunctionName(),
                                   request._AssetName),
                       Mask::Resources);
    return;
  }
  ResourceCallback callback = request._Event;
  if (detach) request._Event = {};
  callback(event, request.Path(), std::move(object), request._UserData);
}

// Needs a successful answer in mObject. Text, Video and Pdf share the default branch, which keeps
// the raw bytes so that later requests can be served from them. A picture that can't be decoded is
// logged, and its bytes are still kept in the TextureAsset.
void Resource::TakeHandlers() {
  const std::string name = Path();
  switch (mResourceType) {
    case ResourceType::ContentBundle:
    case ResourceType::Object: mContentBundleHandler = mObject->bundle(); break;
    case ResourceType::Texture: {
      engine::Texture2D texture;
      if (!texture.LoadImage(mObject->data())) VDebug::LogError("The picture of " + name + " could not be decoded");
      mTextureHandler = std::make_shared<TextureAsset>(name, std::move(texture), mObject->data());
      break;
    }
    case ResourceType::AudioClip: mAudioClipHandler = std::make_shared<engine::BinaryAsset>(name, mObject->data()); break;
    default: mDownloadHandler = std::make_shared<engine::BinaryAsset>(name, mObject->data()); break;
  }
}

// Goes by the request's type, not the record's, so one bundle record can give the whole bundle to
// one request and a single asset to another. Object and Texture requests ignore `fresh`. Text
// returns none here because DeliverText handles it.
ContentObjectPtr Resource::Deliverable(const AssetInfo& request, bool fresh) const {
  const bool nothing = fresh && mDownloadOnly;
  switch (request._Type) {
    case ResourceType::ContentBundle: return nothing ? nullptr : mContentBundleHandler;
    case ResourceType::Object:
      return mContentBundleHandler ? mContentBundleHandler->LoadAsset(request._AssetName) : nullptr;
    case ResourceType::Texture: return mTextureHandler;
    case ResourceType::AudioClip: return nothing ? nullptr : mAudioClipHandler;
    case ResourceType::Video:
    case ResourceType::Pdf: return nothing ? nullptr : mDownloadHandler;
    default: return nullptr;
  }
}

void Resource::OnResourceLoaded(const std::shared_ptr<engine::ContentRequest>& request, float progress, bool done) {
  auto keep = shared_from_this();  // a callback may drop the last list entry holding this record
  // Progress leaves the callbacks attached, since the same requests still expect a final event.
  if (!done) {
    const auto payload = std::make_shared<ProgressInfo>(progress, request ? request->downloadedBytes() : 0);
    for (size_t i = 0; i < mAssets.size(); ++i) SendEvent(ResourceEvent::PROGRESS, mAssets[i], payload, false);
    return;
  }
  // Reached when the last dependency completes before the record's own download:
  // OnDependencyLoaded passes an mObject that is still empty. The download's own completion then
  // finishes the job.
  if (!request) {
    VDebug::Log("Resources::OnResourceLoaded: request is null, returning", Mask::Resources);
    return;
  }
  VDebug::Log("Resources::OnResourceLoaded: Loaded " + request->url(), Mask::Resources);
  mObject = request;
  // Anything short of a full, checked answer is a failure (a bundle refused for its hash included).
  const bool success = request->succeeded();
  // The answer is already kept in mObject, so the last dependency can replay this call. With two
  // dependencies and the download done first, this returns at 2; the count then drops to 1 and 0,
  // and at 0 OnDependencyLoaded calls again with mObject. A failed download waits here in the same
  // way, so its retry starts only after that.
  if (mNumDependencies > 0) {
    VDebug::Log(fmt::format("Resources::OnResourceLoaded: {0} dependencies remaining {1}, returning", request->url(),
                            mNumDependencies),
                Mask::Resources);
    return;
  }
  // The manager's lists are brought up to date before any callback runs, because a callback may
  // ask the manager for this same content.
  if (success) ResourceManager::AddLoaded(keep);
  ResourceManager::RemoveLoading(this);
  if (!success) {
    HandleFailure();
    return;
  }
  TakeHandlers();
  bool delivered = false;
  // The loop goes by index and reads the size again on each turn, so requests that a callback
  // appends are served too and a reallocation does no harm.
  for (size_t i = 0; i < mAssets.size(); ++i) {
    if (!mAssets[i]._Event) continue;
    ResourceManager::MarkAssetLoaded(mAssets[i]._BundleName);
    VDebug::Log("Sending COMPLETE event for " + mAssets[i].Path() + " to " + mAssets[i]._Event.FunctionName(),
                Mask::Resources, Priority::Low);
    if (mAssets[i]._Type == ResourceType::Text) {
      DeliverText(mAssets[i], mObject->text());
    } else if (mAssets[i]._Type != ResourceType::NONE) {
      SendEvent(ResourceEvent::COMPLETE, mAssets[i], Deliverable(mAssets[i], true), true);
    }
    delivered = true;
  }
  // If no request had a callback, the list is kept while retries remain.
  if (mRetryCount < 0 || delivered) mAssets.clear();
}

void Resource::OnResourceLoaded() {
  auto keep = shared_from_this();
  bool delivered = false;
  for (size_t i = 0; i < mAssets.size(); ++i) {
    if (!mAssets[i]._Event) continue;
    VDebug::Log("Sending COMPLETE event for " + mAssets[i].Path() + " to " + mAssets[i]._Event.FunctionName(),
                Mask::Resources, Priority::Low);
    if (mAssets[i]._Type == ResourceType::Text) {
      // Text is rebuilt from the bytes TakeHandlers stored, so this path doesn't need the original
      // download.
      const std::string text = mDownloadHandler ? std::string(mDownloadHandler->bytes.begin(), mDownloadHandler->bytes.end())
                                                : std::string();
      // The check comes first so that the whole text isn't copied into a message that would not be
      // logged.
      if (VDebug::CanLog(Mask::Resources, Priority::Low))
        VDebug::Log("Contents of : " + mAssets[i].Path() + "\n" + text, Mask::Resources);
      DeliverText(mAssets[i], text);
    } else {
      SendEvent(ResourceEvent::COMPLETE, mAssets[i], Deliverable(mAssets[i], false), true);
    }
    delivered = true;
  }
  if (mRetryCount < 0 || delivered) mAssets.clear();
}

void Resource::HandleFailure() {
  auto keep = shared_from_this();
  // One failed attempt uses one retry, however many requests wait on it; the waiting requests keep
  // their references while the record is tried again.
  --mRetryCount;
  // mRetryCount starts at 2: the first failure makes it 1 and the second 0, both retried; the
  // third makes it -1 and falls through.
  if (mRetryCount >= 0) {
    // OnResourceLoaded took the record off the loading list before calling here, so a retry has to
    // put it back.
    ResourceManager::AddLoading(keep);
    VDebug::LogWarning("Warning! Failed to load " + Path() + ", Retrying", Mask::Resources);
    // The asset name is tested as well because a bundle from the web has a path like "ui/http...",
    // which doesn't itself start with "http".
    if (Path().rfind("http", 0) == 0 || mAssetName.rfind("http", 0) == 0) LoadURL();
    else Load();
    return;
  }
  if (mIsRemoteAsset && mFallbacks < ResourceManager::kMaxFallbacks) {
    VDebug::Log("Failed to load remote asset " + Path() + ", forcing to load asset locally.", Mask::Resources);
    ResourceManager::RemoveLoading(this);
    ResourceManager::RemoveLoaded(this);
    std::vector<AssetInfo> requests = std::move(mAssets);
    mAssets.clear();
    const ResourceType type = mResourceType;
    const int32_t fallbacks = mFallbacks + 1;
    // After a pause, each request starts a fresh record on the local copy.
    auto again = [](std::vector<AssetInfo> waiting, ResourceType kind, int32_t count) -> engine::Task {
      co_await engine::WaitSeconds(ResourceManager::kRetryPauseSeconds);
      for (AssetInfo& request : waiting) {
        ResourceManager::Load(request.Path(), request._Event, kind, request._UserData, true, false, false);
        if (auto fresh = ResourceManager::GetLoadingResource(request._BundleName))
          fresh->mFallbacks = std::max(fresh->mFallbacks, count);
      }
    };
    AsyncLoader::pInstance()->StartTask(again(std::move(requests), type, fallbacks));
    return;
  }
  for (size_t i = 0; i < mAssets.size(); ++i) {
    AssetInfo& request = mAssets[i];
    if (!request._Event) continue;
    --mRefCount;
    // Logged before SendEvent, which clears the callback whose name is printed here.
    VDebug::Log("Sending ERROR event for " + request.Path() + " to " + request._Event.FunctionName() +
                    " for asset : " + request._AssetName,
                Mask::Resources, Priority::Low);
    VDebug::LogError("Failed to load asset : " + request.Path() + ", URL : " + mLastAddress + ", Asset : " +
                         request._AssetName + ", Error : " + (mObject ? mObject->error().value_or("") : std::string()),
                     Mask::Resources);
    ResourceManager::RemoveLoading(this);
    SendEvent(ResourceEvent::ERROR, request, nullptr, true);
  }
  mAssets.clear();
}

void Resource::OnDependencyLoaded(ResourceEvent event, std::string name, ContentObjectPtr, std::any) {
  if (event == ResourceEvent::ERROR) {
    VDebug::LogError("Failed to load : " + name, Mask::Resources);
    return;
  }
  if (event == ResourceEvent::PROGRESS) return;
  VDebug::Log("Loaded dependency \"" + name + "\" for \"" + mBundleName + "\"", Mask::Resources);
  // Keeping the record here is what lets Release unload the dependency later.
  if (auto dependency = ResourceManager::GetResource(name)) {
    if (!mDependencies) mDependencies.emplace();
    mDependencies->push_back(dependency);
  }
  --mNumDependencies;
  VDebug::Log("Remaining dependency files for \"" + mBundleName + "\" : " + std::to_string(mNumDependencies),
              Mask::Resources);
  if (mNumDependencies <= 0) {
    mNumDependencies = 0;
    OnResourceLoaded(mObject, 1.0f, true);
  }
}

// Returns true only when the record was really reset. With a count of 2, the first call leaves 1
// and returns false, and the second reaches 0 and unloads; with force, the first call already
// unloads.
bool Resource::Release(bool force, bool unloadLoadedObjects, bool unloadDependencies) {
  // Runs before the count is checked, so the dependencies are released on each call, even when
  // this record stays loaded.
  if (unloadDependencies && mDependencies)
    for (const auto& dependency : *mDependencies)
      ResourceManager::Unload(dependency->mBundleName, force, unloadLoadedObjects, true);
  --mRefCount;
  if (mRefCount > 0 && !force) {
    VDebug::Log(fmt::format("Release : Could not release {0}, Ref count {1}", Path(), mRefCount), kResourcesOrUpdates,
                Priority::Low);
    return false;
  }
  // The bundle must be unloaded before Reset, which drops the handler needed for it.
  if (IsBundleKind(mResourceType) && mContentBundleHandler) mContentBundleHandler->Unload(unloadLoadedObjects);
  if (mResourceType == ResourceType::Texture) mTextureHandler.reset();
  Reset();
  return true;
}

// Waiting requests are dropped without any event. The bundle name stays, so a bundle record still
// has its Key afterwards.
void Resource::Reset() {
  VDebug::Log("Resetting Resource, Bundle Name:" + mBundleName + ", Asset Name: " + mAssetName, Mask::Resources);
  mRefCount = 0;
  mAssetName.clear();
  mObject.reset();
  mContentBundleHandler.reset();
  mDownloadHandler.reset();
  mTextureHandler.reset();
  mAssets.clear();
  ++mGeneration;
}

}  // namespace VantrelGames::AssetLoading
