#pragma once
// The content manager: every template, picture, text table and sound is reached through it. It
// names content ("bundle/asset", "bundle", "base.variant", loose files, web addresses), resolves a
// bundle to the variant that suits the device and table design, knows which version of each bundle
// is current (the version list), what shipped with the app and what was downloaded (the cache
// record), loads content through one record per bundle, file or address, counts references and
// releases, loads scenes behind the loading screen and starts up in a chain of loads
// (manifest -> version list -> "resources" bundle -> ready), each step reported as a framework event.
//
// A static class; all its state lives for the process (ResetState gives tests a fresh start).
// Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/ContentObject.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Task.h"
#include "framework/content/ContentTypes.h"
#include "framework/content/Resource.h"

namespace VantrelGames::AssetLoading {

class UiLoadingScreen;

class ResourceManager {
public:
  using ResourceType = AssetLoading::ResourceType;
  using ReadyCallback = engine::Delegate<void()>;
  using SceneCallback = engine::Delegate<void(std::string)>;

  static constexpr const char* mAssetVersionListFileName = "version_list.json";
  static constexpr const char* PrimaryPrefetchList = "prefetch_list.json";
  static constexpr const char* SecondaryPrefetchList = "prefetch_list_secondary.json";
  static constexpr const char* ResourcesBundleName = "resources";
  // Decisions on the retry loops: how often, and how far apart, a failing step is tried again.
  static constexpr int kMaxChainTries = 3;
  static constexpr double kRetryPauseSeconds = 1.0;
  static constexpr int kMaxFallbacks = 1;

  // ---- Names, variants, kinds ----
  static std::pair<std::optional<std::string>, std::optional<std::string>> SplitAssetName(
      const std::optional<std::string>& path);
  static std::string GetBundleName(const std::optional<std::string>& path);
  static std::string GetAssetName(const std::string& path);
  static std::optional<std::string> GetRootAsset(const std::optional<std::string>& path);
  static std::string GetBundleNameFromRemoteUrl(const std::optional<std::string>& url);
  static void ClearVariants();
  static void AddVariant(const std::string& variant);
  static void RemoveVariant(const std::string& variant);
  static void SetVariant(int32_t minMemoryMb);
  static const std::vector<std::string>& Variants();
  static const std::vector<std::string>& pVariants() { return Variants(); }
  static std::string ResolveVariantName(const std::string& bundleName);
  static ResourceType GetResourceType(const std::string& path);
  static bool IsTextAsset(const std::string& path);

  // ---- Versions, cache record, where to load from ----
  static std::optional<std::string> GetVersionAssetHash(const std::string& bundle);
  static uint64_t GetBundleSize(const std::string& bundle);
  static uint64_t GetBundlesSize(const std::vector<std::string>* bundles);
  static std::string GetBundledAssetHash(const std::string& bundle);
  static bool IsShippedWithApp(const std::string& name);
  static void AddToCache(const std::string& file, const std::string& hash);
  static void RemoveFromCache(const std::string& file);
  static void ClearCache();
  static bool IsCached(const std::string& file, ResourceType type);
  static bool IsUpdateAvailable(const std::string& name, ResourceType type);
  static bool IsContentBundleCached(const std::string& bundle);
  static std::string GetAssetURL(const std::string& bundle);
  static std::vector<std::string> GetCachedVersions(const std::string& name);
  static std::pair<std::string, bool> ResolvePath(const std::string& name, ResourceType type, bool forceLocal);
  static const std::optional<std::map<std::string, std::string>>& pShippedAssets();
  static const std::map<std::string, std::string>& pCache();
  static const std::optional<std::map<std::string, AssetData>>& pAssetVersions();
  // Replaces the version list in use (a newer list arrived while the app runs).
  static void SetAssetVersions(std::map<std::string, AssetData> versions);

  // ---- Requests ----
  static void Load(const std::optional<std::string>& path, ResourceCallback callback, ResourceType type,
                   std::any userData = {}, bool loadDependencies = true, bool immortal = false,
                   bool downloadOnly = false);
  static void LoadById(const std::string& id, ResourceCallback callback, ResourceType type, std::any userData = {},
                       bool loadDependencies = true, bool immortal = false, bool downloadOnly = false);
  static void LoadURL(const std::optional<std::string>& url, ResourceCallback callback, ResourceType type,
                      std::any userData = {}, bool immortal = false, bool downloadOnly = false);
  static std::shared_ptr<Resource> GetResource(const std::string& name);
  static std::shared_ptr<Resource> GetLoadingResource(const std::string& name);
  static std::vector<std::string> GetAllDependencies(const std::string& bundle);
  static bool MarkImmortal(const std::optional<std::string>& path);
  static bool Kill(const std::optional<std::string>& path);
  static const std::vector<std::shared_ptr<Resource>>& pResources();
  static const std::vector<std::shared_ptr<Resource>>& pResourcesLoadingList();

  // ---- Loaded and built-in content ----
  static ContentObjectPtr LoadAssetFromBundle(const std::optional<std::string>& path);
  template <class T>
  static std::shared_ptr<T> LoadAssetFromBundle(const std::optional<std::string>& path) {
    ContentObjectPtr object = LoadAssetFromBundle(path);
    if (!object) {
      LogNoAsset(path.value_or(""));
      return nullptr;
    }
    return std::dynamic_pointer_cast<T>(object);
  }
  static ContentObjectPtr LoadFromResources(const std::string& name);
  template <class T>
  static std::shared_ptr<T> LoadFromResources(const std::string& name) {
    std::shared_ptr<T> found;
    if (auto bundle = ResourceBundle()) found = bundle->LoadAsset<T>(name);
    if (!found) found = std::dynamic_pointer_cast<T>(BuiltinObject(name));
    if (!found) LogNotInResources(name);
    return found;
  }
  static std::optional<std::vector<uint8_t>> GetBytes(const std::string& name, bool isUrl);
  static bool IsAssetLoaded(const std::string& path);
  static void Dump(std::ostream& writer, bool verbose);
  static void DumpLoadedAssetInfo() {}

  // ---- Start-up ----
  static void Init(ReadyCallback onReady, InitMode mode);
  static void RegisterOnReadyCallback(ReadyCallback callback);
  static void UnregisterOnReadyCallback(ReadyCallback callback);
  static bool pIsReady();
  static InitMode pInitMode();
  static void pInitMode(InitMode mode);
  static std::string BundledAssetsAssetName();
  static std::optional<std::map<std::string, std::string>> GetDefaultVersionList();
  static void LoadResourceBundle();
  static void OnManifestLoaded(std::shared_ptr<engine::ContentManifest> manifest);
  static void OnVersionListLoaded(std::optional<std::map<std::string, AssetData>> versions);
  static void OnResourceBundleLoaded(ResourceEvent event, std::string name, ContentObjectPtr object,
                                     std::any userData);
  static void OnResourceManagerReady();
  // The framework events of start-up and scene loading go here (set by the framework's event
  // manager, which sits above this folder); unset, they are dropped.
  static void SetFrameworkEventSender(void (*send)(const std::string& eventName));
  static void LogFrameworkEvent(const std::string& eventName);

  // ---- Releasing ----
  static void Unload(const std::string& path, bool force = false, bool unloadLoadedObjects = true,
                     bool unloadDependencies = true);
  static engine::Task DoUnload(std::string path, bool force, bool unloadLoadedObjects, bool unloadDependencies);
  static bool ReleaseBundleData(const std::string& name);
  static void UnloadResourceBundle();
  static void UnloadUnusedAssets();
  static engine::Task DelayedUnloadUnusedAssets(float delaySeconds);

  // ---- Scenes ----
  static void LoadScene(const std::string& name);
  static void ShowLoadingScreen();
  static void DestroyLoadingScreen();
  static void KillAllLoads();
  static void ProcessLoadScene();
  static void LoadSceneAsync(const std::string& name);
  static bool IsBundledLevel(const std::string& name);
  static void OnStreamedLevelLoaded(ResourceEvent event, std::string name, ContentObjectPtr object, std::any userData);
  static void OnSceneLoaded(const engine::Scene& scene, engine::LoadSceneMode mode);
  static engine::Task DelayedLoadEvent(float delaySeconds);
  static void OnSceneLoaded();
  static void OnLoadingScreenDestroyed() {}
  static void ReloadScene();
  static const std::string& pCurrentScene();
  static const std::string& pLastScene();
  static bool pIsSceneLoading();
  static UiLoadingScreen* pUiLoadingScreen();
  // Makes a loading screen in place of the built-in template; none: the template is used.
  static inline std::function<UiLoadingScreen*()> LoadLoadingScreenFunc;
  static engine::Event<std::string> OnLoadSceneRequested;
  static engine::Event<std::string> OnSceneLoadedEvent;

  // Tests: forget all state, as at process start.
  static void ResetState();

  // Used by the records (Resource.h).
  static void AddLoaded(const std::shared_ptr<Resource>& record);
  static void RemoveLoading(const Resource* record);
  static void AddLoading(const std::shared_ptr<Resource>& record);
  static void RemoveLoaded(const Resource* record);
  static void MarkAssetLoaded(const std::string& name);
  static std::shared_ptr<engine::ContentBundle> ResourceBundle();

private:
  static void LogNoAsset(const std::string& path);
  static void LogNotInResources(const std::string& name);
  static ContentObjectPtr BuiltinObject(const std::string& name);
  static void ReportReady();
};

}  // namespace VantrelGames::AssetLoading
