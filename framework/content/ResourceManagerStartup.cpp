// Start-up and readiness: manifest -> version list -> "resources" bundle -> ready.
#include <fmt/format.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentNames.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "framework/content/AsyncLoader.h"
#include "framework/content/ResourceManager.h"
#include "framework/content/ResourceManagerState.h"
#include "framework/content/UiLoadingScreen.h"
#include "framework/core/VDebug.h"
#include "framework/data/JsonRecord.h"
#include "framework/files/FileUtilities.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/services/PlatformUtilities.h"
#include "framework/services/ProductSettings.h"
#include "framework/services/RemoteSettings.h"

namespace VantrelGames::AssetLoading {
namespace {

// Brings the content manager up and owns its single shared state. Init connects the hooks and
// starts a chain in which each result starts the next step: manifest, version list, "resources"
// bundle, then the waiting callbacks. A repeated Init skips steps whose results are already held.
// Failure of the manifest, after its retries, or of the bundle does not stop start-up. Note that
// pIsReady turns true once the version list is stored, which is before the "resources" bundle has
// arrived.
std::unique_ptr<ResourceManagerState> gState;

void VersionListArrived(std::optional<std::map<std::string, AssetData>> versions) {
  ResourceManager::OnVersionListLoaded(std::move(versions));
}

const ResourceCallback& ResourceBundleCallback() {
  // Built once and shared by later calls, which is why a reference can be returned.
  static const ResourceCallback callback = ResourceCallback::Free(
      +[](ResourceEvent event, std::string name, ContentObjectPtr object, std::any userData) {
        ResourceManager::OnResourceBundleLoaded(event, std::move(name), std::move(object), std::move(userData));
      },
      "ResourceManager::OnResourceBundleLoaded");
  return callback;
}

}  // namespace

ResourceManagerState& State() {
  if (!gState) {
    // The pointer is set before the two calls below, so if either of them asks for State, it finds
    // this object instead of building another.
    gState = std::make_unique<ResourceManagerState>();
    RegisterLoadingComponents();
    ReadCacheRecord(false);
  }
  return *gState;
}

void ResourceManager::ResetState() {
  // The event sender is carried over the reset; everything else in the state starts afresh.
  void (*send)(const std::string&) = gState ? gState->mSendFrameworkEvent : nullptr;
  gState.reset();
  State().mSendFrameworkEvent = send;
  // The events and the screen hook are static members outside the state object, so they have to be
  // cleared one by one.
  OnLoadSceneRequested.Clear();
  OnSceneLoadedEvent.Clear();
  LoadLoadingScreenFunc = nullptr;
}

engine::Event<std::string> ResourceManager::OnLoadSceneRequested;
engine::Event<std::string> ResourceManager::OnSceneLoadedEvent;

void ResourceManager::SetFrameworkEventSender(void (*send)(const std::string&)) { State().mSendFrameworkEvent = send; }

void ResourceManager::LogFrameworkEvent(const std::string& eventName) {
  // Events are dropped while no sender is set.
  if (auto send = State().mSendFrameworkEvent) send(eventName);
}

void ResourceManager::Init(ReadyCallback onReady, InitMode mode) {
  LogFrameworkEvent("unity_resourcemanager_init_start");
  VDebug::Log(fmt::format("ResourceManager Inited in {0} mode : {1}", ToString(mode), engine::Time::realtimeSinceStartup()),
              Mask::Resources);
  ResourceManagerState& s = State();
  s.mInitMode = mode;
  // The seams of the folders below: they reach the cache record and releases through these.
  FileUtilities::RemoveFromCacheHook = [](const std::string& key) { RemoveFromCache(key); };
  FileUtilities::AddToCacheHook = [](const std::string& file) { AddToCache(file, GetVersionAssetHash(file).value_or("")); };
  BaseBehaviour::SetContentRelease(&ResourceManager::Unload);

  auto& sceneLoaded = engine::Engine::Current().sceneLoaded;
  // Removing first keeps a second Init from registering the handler twice.
  sceneLoaded.Remove(SceneLoadedHandler());
  sceneLoaded.Add(SceneLoadedHandler());
  // Has to come before the first bundle load, because ResolveVariantName ranks bundles by this
  // list. The threshold is 1000 unless the remote settings give another.
  SetVariant(RemoteSettings::GetInt("MinMemory", 1000));
  AsyncLoader::Init();
  engine::Prefs::SetString("AssetCachedVersion", ProductSettings::GetProductVersion());
  ReadCacheRecord(true);
  // Queued before the chain starts, since the ready step can run within this very call.
  if (onReady) s.OnReady.push_back(onReady);

  if (!s.mContentBundleManifest) {
    AsyncLoader::LoadManifest(true);
    // Delayed mode does not wait for content: the callbacks queued so far run now, while the chain
    // goes on. They are not run again at its end, but callbacks queued in the meantime are.
    if (mode == InitMode::Delayed) OnResourceManagerReady();
    return;
  }
  // Reached when an earlier call has already brought in the manifest, so the chain resumes at the
  // first missing piece.
  if (!s.mAssetVersions) {
    AsyncLoader::LoadVersionList(&VersionListArrived, false);
    return;
  }
  if (!ResourceBundle()) {
    LoadResourceBundle();
    return;
  }
  OnResourceManagerReady();
}

void ResourceManager::RegisterOnReadyCallback(ReadyCallback callback) {
  if (!callback) return;
  // The callback runs inside this call when the version list is already there, so the caller has
  // to be prepared for it before registering.
  if (pIsReady()) {
    callback();
    return;
  }
  State().OnReady.push_back(callback);
}

void ResourceManager::UnregisterOnReadyCallback(ReadyCallback callback) {
  auto& list = State().OnReady;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (*it == callback) {
      // Only the first match goes. The erase invalidates the iterator, so the function has to
      // return at once.
      list.erase(it);
      return;
    }
}

bool ResourceManager::pIsReady() { return State().mAssetVersions.has_value(); }
InitMode ResourceManager::pInitMode() { return State().mInitMode; }
void ResourceManager::pInitMode(InitMode mode) { State().mInitMode = mode; }

std::string ResourceManager::BundledAssetsAssetName() {
  return "BundledAssets-" + std::string(engine::Application::Platform());
}

// An asset that is missing, is not text, is empty or cannot be read gives no list at all, which
// differs from a list that was read but has no entries.
std::optional<std::map<std::string, std::string>> ResourceManager::GetDefaultVersionList() {
  auto text = std::dynamic_pointer_cast<engine::TextAsset>(LoadFromResources(BundledAssetsAssetName()));
  if (!text || text->text.empty()) return std::nullopt;
  try {
    auto read = Json::Read<std::map<std::string, std::string>>(text->text);
    std::map<std::string, std::string> out;
    // Names that fail the check are left out one by one and the rest are kept. The hash can be
    // moved out, but the name is a map key and has to be copied.
    for (auto& [name, hash] : read)
      if (engine::IsSafeContentName(name, "shipped bundle")) out.emplace(name, std::move(hash));
    return out;
  } catch (const std::exception&) {
    return std::nullopt;  // logged by the reader
  }
}

void ResourceManager::LoadResourceBundle() {
  Load(std::string(ResourcesBundleName), ResourceBundleCallback(), ResourceType::ContentBundle, {}, true, false, false);
}

void ResourceManager::OnManifestLoaded(std::shared_ptr<engine::ContentManifest> manifest) {
  ResourceManagerState& s = State();
  if (!manifest) {
    // Decision: a bounded number of tries, a pause between them, and one error at the end; start-up
    // then goes on without a manifest instead of waiting for ever.
    if (++s.mManifestFailures < kMaxChainTries) {
      // The lambda captures nothing on purpose: it is gone when this block ends, while the
      // coroutine is still waiting, and captured values would be gone with it.
      auto retry = []() -> engine::Task {
        co_await engine::WaitSeconds(kRetryPauseSeconds);
        AsyncLoader::LoadManifest(true);
      };
      if (AsyncLoader* loader = AsyncLoader::pInstance()) loader->StartTask(retry());
      return;
    }
    VDebug::LogError(fmt::format("The content manifest did not load in {0} tries; starting without it",
                                 kMaxChainTries),
                     Mask::Resources);
    AsyncLoader::LoadVersionList(&VersionListArrived, false);
    return;
  }
  // A later manifest load starts with the full number of tries again.
  s.mManifestFailures = 0;
  LogFrameworkEvent("unity_loading_manifest_complete");
  s.mContentBundleManifest = std::move(manifest);
  // ResolveVariantName needs this list as well as the manifest, so both are filled before the
  // chain moves on to load bundles.
  s.mBundlesWithVariant = s.mContentBundleManifest->GetAllAssetBundlesWithVariant();
  if (VDebug::CanLog(Mask::Resources, Priority::Low)) {
    std::string all;
    for (const auto& name : *s.mBundlesWithVariant) all += name + "\n";
    VDebug::Log(fmt::format("BundlesWithVariant : {0}, Variants: {1}", s.mBundlesWithVariant->size(), all),
                Mask::Resources);
  }
  AsyncLoader::LoadVersionList(&VersionListArrived, false);
}

void ResourceManager::OnVersionListLoaded(std::optional<std::map<std::string, AssetData>> versions) {
  if (!versions) {
    // Nothing is stored on this route, so pIsReady does not change while the list is asked for
    // again.
    AsyncLoader::LoadVersionList(&VersionListArrived, true);
    return;
  }
  LogFrameworkEvent("unity_loading_version_list_completed");
  ResourceManagerState& s = State();
  // Set before mAssetVersions, because that field makes pIsReady true and the shipped list should
  // be in place by then.
  s.mShippedAssets = GetDefaultVersionList();
  s.mAssetVersions = std::move(versions);
  VDebug::Log("Loading Resources bundle.", Mask::Resources);
  if (ResourceBundle()) {
    OnResourceManagerReady();
    return;
  }
  LogFrameworkEvent("unity_loading_resource_bundle_started");
  LoadResourceBundle();
}

void ResourceManager::OnResourceBundleLoaded(ResourceEvent event, std::string name, ContentObjectPtr object, std::any) {
  // Progress reports are not an end to the load; only the other two events finish the chain.
  if (event == ResourceEvent::PROGRESS) return;
  if (event == ResourceEvent::ERROR) {
    LogFrameworkEvent("unity_loading_resource_bundle_failed");
    VDebug::LogError("Failed to load Resource bundle : " + name, Mask::Resources);
    // Start-up finishes without the bundle, and LoadFromResources then has only the built-in
    // content to draw on.
    OnResourceManagerReady();
    return;
  }
  LogFrameworkEvent("unity_loading_resource_bundle_completed");
  VDebug::Log("Resource bundle loaded " + name, Mask::Resources);
  // An object of another type leaves this null, which ResourceBundle reports in the same way as a
  // bundle that was not loaded.
  State().mResourceBundle = std::dynamic_pointer_cast<engine::ContentBundle>(object);
  OnResourceManagerReady();
}

void ResourceManager::OnResourceManagerReady() {
  VDebug::Log(fmt::format("ResourceManager is Ready. {0}", engine::Time::realtimeSinceStartup()), Mask::Resources);
  std::vector<ReadyCallback> callbacks;
  // The swap empties the shared list before any callback runs. A callback can therefore register
  // or unregister others without changing the list being walked, and a second call does not repeat
  // those already run.
  callbacks.swap(State().OnReady);
  for (const auto& callback : callbacks) callback();
}

}  // namespace VantrelGames::AssetLoading
