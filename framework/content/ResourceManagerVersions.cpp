// Content versions, the cache record and where a load reads from.
#include <filesystem>

#include "engine/content/ContentLoader.h"
#include "engine/core/Settings.h"
#include "framework/content/ResourceManager.h"
#include "framework/content/ResourceManagerState.h"
#include "framework/core/VDebug.h"
#include "framework/data/JsonRecord.h"
#include "framework/services/ConnectivityMonitor.h"
#include "framework/services/PlatformUtilities.h"

namespace VantrelGames::AssetLoading {
namespace {

constexpr const char* kCacheKey = "CachedData";
constexpr Mask kResourcesOrUpdates = Mask::Resources | Mask::UpdateManager;

// The lookup goes through the variant-resolved name, so callers may pass the plain bundle name.
// The pointer refers into mAssetVersions and must not be kept across SetAssetVersions, which
// replaces the map. Null stands for both a missing table and a missing entry.
const AssetData* FindVersion(const std::string& bundle, bool logErrors) {
  ResourceManagerState& s = State();
  if (!s.mAssetVersions) {
    if (logErrors) VDebug::LogError("ERROR! mAssetVersions is null");
    return nullptr;
  }
  const std::string resolved = ResourceManager::ResolveVariantName(bundle);
  auto it = s.mAssetVersions->find(resolved);
  if (it == s.mAssetVersions->end()) {
    if (logErrors) VDebug::LogError("ERROR! could not find " + resolved + " in mAssetVersions");
    return nullptr;
  }
  return &it->second;
}

}  // namespace

// The whole record is rewritten and saved on each call, so a caller that changes many entries pays
// for a full write each time.
void StoreCacheRecord() {
  engine::Prefs::SetString(kCacheKey, Json::Write(State().mCache));
  engine::Prefs::Save();
}

// With no stored value the record in memory is left as it is; only a value that fails to parse
// empties it.
void ReadCacheRecord(bool logFailure) {
  ResourceManagerState& s = State();
  if (!engine::Prefs::HasKey(kCacheKey)) return;
  try {
    s.mCache = Json::Read<std::map<std::string, std::string>>(engine::Prefs::GetString(kCacheKey));
  } catch (const std::exception& e) {
    if (logFailure)
      VDebug::LogError(std::string("Failed to deserialize cached asset data : Error : ") + e.what(), Mask::Resources);
    // The assignment above does not happen when parsing throws, so without this clear the earlier
    // entries would stay in memory.
    s.mCache.clear();
  }
}

// There are two ways of having no hash: an empty string while no version table is set, and nullopt
// when the table lacks the bundle. Callers that compare hashes have to rule out both.
std::optional<std::string> ResourceManager::GetVersionAssetHash(const std::string& bundle) {
  if (!State().mAssetVersions) {
    VDebug::LogError("ERROR! mAssetVersions is null");
    return std::string();
  }
  const AssetData* data = FindVersion(bundle, true);
  if (!data) return std::nullopt;
  return data->hash;
}

uint64_t ResourceManager::GetBundleSize(const std::string& bundle) {
  const AssetData* data = FindVersion(bundle, true);
  return data ? data->size : 0;
}

// A null list totals 0. A bundle without a version entry is logged and adds 0, and a name listed
// twice is counted twice.
uint64_t ResourceManager::GetBundlesSize(const std::vector<std::string>* bundles) {
  if (!bundles) return 0;
  uint64_t total = 0;
  for (const std::string& bundle : *bundles) total += GetBundleSize(bundle);
  return total;
}

// Unlike the version lookup, this uses the name exactly as given, with no variant resolution. A
// bundle that was not shipped gives an empty string, which IsUpdateAvailable then sees as
// different from any real hash.
std::string ResourceManager::GetBundledAssetHash(const std::string& bundle) {
  const auto& shipped = State().mShippedAssets;
  if (!shipped) {
    VDebug::LogException("GetBundledAssetHash : " + bundle);
    return {};
  }
  auto it = shipped->find(bundle);
  return it == shipped->end() ? std::string() : it->second;
}

bool ResourceManager::IsShippedWithApp(const std::string& name) {
  const auto& shipped = State().mShippedAssets;
  return shipped && shipped->count(name) > 0;
}

void ResourceManager::AddToCache(const std::string& file, const std::string& hash) {
  VDebug::Log("Adding/updating: " + file + " to cache with hash: " + hash, kResourcesOrUpdates);
  State().mCache[file] = hash;
  StoreCacheRecord();
}

// The settings store is written only when an entry was really removed.
void ResourceManager::RemoveFromCache(const std::string& file) {
  if (State().mCache.erase(file) == 0) return;
  StoreCacheRecord();
}

void ResourceManager::ClearCache() {
  engine::Prefs::DeleteKey(kCacheKey);
  engine::Prefs::Save();
  // Decision: the record in memory goes as well, so that the running session agrees with the store.
  State().mCache.clear();
}

// The checks run from the record outwards: is the file recorded, is the recorded hash still
// current, and is the content present. Online, a record of "a1" against a current hash of "b2"
// gives false, even in a local build. A local build turns the other negative answers into true.
bool ResourceManager::IsCached(const std::string& file, ResourceType type) {
  const auto& cache = State().mCache;
  auto recorded = cache.find(file);
  if (recorded == cache.end()) return PlatformUtilities::IsLocalBuild();
  // Offline, the record alone decides: neither the current version nor the presence of the content
  // is checked.
  if (!ConnectivityMonitor::pIsInternetAvailable()) {
    VDebug::Log(file + " was cached: (" + recorded->second + "), in offline mode, returnig true", kResourcesOrUpdates);
    return true;
  }
  const std::optional<std::string> current = GetVersionAssetHash(file);
  // An unknown or empty current hash does not count as a change, so a missing version entry cannot
  // by itself make a recorded file stale.
  if (current && !current->empty() && *current != recorded->second) {
    VDebug::Log(file + " +  was cached(" + recorded->second + "), new update available : " + *current,
                kResourcesOrUpdates);
    return false;
  }
  // A settings key named after the file itself counts as stored content, whatever the resource
  // type.
  if (engine::Prefs::HasKey(file)) {
    VDebug::Log(file + " is cached in the settings store with hash " + recorded->second, Mask::Resources);
    return true;
  }
  if (type != ResourceType::ContentBundle) return PlatformUtilities::IsLocalBuild();
  // The recorded hash is used for the lookup; by now it equals the current one whenever a current
  // one is known.
  if (engine::ContentLoader::Cache().IsVersionCached(file, recorded->second)) {
    VDebug::Log(file + " is in the download cache with hash " + recorded->second, Mask::Resources);
    return true;
  }
  return PlatformUtilities::IsLocalBuild();
}

// An update needs a known hash that differs from the shipped one and is not already stored. With
// "a1" shipped and "b2" current, the answer is true until IsCached accepts "b2", then false.
// Videos, and calls made before the version table is set, give false.
bool ResourceManager::IsUpdateAvailable(const std::string& name, ResourceType type) {
  if (type == ResourceType::Video || !State().mAssetVersions) return false;
  const std::optional<std::string> current = GetVersionAssetHash(name);
  if (current && !current->empty() && *current != GetBundledAssetHash(name)) return !IsCached(name, type);
  return false;
}

// This does not consult mCache: after the local-build and shipped checks it asks the engine's
// download cache for the current version's hash, where IsCached asks for the recorded one.
bool ResourceManager::IsContentBundleCached(const std::string& bundle) {
  if (PlatformUtilities::IsLocalBuild()) return true;
  const std::string resolved = ResolveVariantName(bundle);
  if (IsShippedWithApp(resolved)) {
    VDebug::Log("Asset " + bundle + " is shipped with the app", Mask::Resources);
    return true;
  }
  const std::string url = GetAssetURL(resolved);
  const bool cached = engine::ContentLoader::Cache().IsVersionCached(resolved, GetVersionAssetHash(resolved).value_or(""));
  VDebug::Log("Asset " + url + " is cached " + (cached ? "True" : "False"), Mask::Resources);
  return cached;
}

// The version hash is the last path segment, so a new version gets a new address. With no known
// hash the address ends in "/".
std::string ResourceManager::GetAssetURL(const std::string& bundle) {
  return PlatformUtilities::GetPlatformAssetPath(std::string_view(bundle)) + "/" +
         GetVersionAssetHash(bundle).value_or("");
}

std::vector<std::string> ResourceManager::GetCachedVersions(const std::string& name) {
  return engine::ContentLoader::Cache().GetCachedVersions(GetBundleName(name));
}

// An available update wins and gives the versioned address; otherwise the stored copy is used, and
// failing that the shipped location. The flag is false only when the shipped location is chosen
// and the name is in the shipped list.
std::pair<std::string, bool> ResourceManager::ResolvePath(const std::string& name, ResourceType type, bool forceLocal) {
  if (!forceLocal && ConnectivityMonitor::pIsInternetAvailable() && !PlatformUtilities::IsLocalBuild() &&
      IsUpdateAvailable(name, type)) {
    const std::string url = GetAssetURL(name);
    VDebug::Log("Update available for " + name + ", Resolved path: " + url, Mask::Resources);
    return {url, true};
  }
  const bool stored = IsCached(GetAssetName(name), type);
  // The shipped location also serves as the fallback for a file that is not stored, which is why
  // the flag below is worked out from the shipped list.
  const bool shipped = forceLocal || !stored || PlatformUtilities::IsLocalBuild();
  std::string base;
  std::string relative = name;
  bool remote = true;
  if (shipped) {
    VDebug::Log("Using shipped asset " + name, Mask::Resources);
    base = PlatformUtilities::GetPlatformAssetPath(true);
    remote = !IsShippedWithApp(name);
  } else {
    VDebug::Log("Using cached file " + name, Mask::Resources);
    base = "file://" + PlatformUtilities::GetPersistentDataPath();
    // Names use "/" between folders, while a path under the data folder takes the platform's own
    // separator.
    for (char& c : relative)
      if (c == '/') c = static_cast<char>(std::filesystem::path::preferred_separator);
  }
  VDebug::Log("Resolved Path for : " + name + " is -> " + base, Mask::Resources);
  // A base that starts with "http" is joined with "/" on every platform; any other base gets the
  // platform separator.
  const std::string separator =
      base.rfind("http", 0) == 0 ? "/" : std::string(1, static_cast<char>(std::filesystem::path::preferred_separator));
  return {base + separator + relative, remote};
}

const std::optional<std::map<std::string, std::string>>& ResourceManager::pShippedAssets() {
  return State().mShippedAssets;
}
const std::map<std::string, std::string>& ResourceManager::pCache() { return State().mCache; }
const std::optional<std::map<std::string, AssetData>>& ResourceManager::pAssetVersions() {
  return State().mAssetVersions;
}

// Even an empty map counts as a table being set: lookups then report a missing entry instead of a
// missing table.
void ResourceManager::SetAssetVersions(std::map<std::string, AssetData> versions) {
  State().mAssetVersions = std::move(versions);
}

}  // namespace VantrelGames::AssetLoading
