// Content requests, the record tables and direct access to loaded and built-in content.
#include <algorithm>

#include <fmt/format.h>

#include "engine/content/BuiltinResources.h"
#include "engine/content/ContentNames.h"
#include "engine/core/Settings.h"
#include "framework/content/AssetConfigData.h"
#include "framework/content/ResourceManager.h"
#include "framework/content/ResourceManagerState.h"
#include "framework/core/AsciiText.h"
#include "framework/core/VDebug.h"
#include "framework/services/PlatformUtilities.h"

namespace VantrelGames::AssetLoading {
namespace {

// Serves content requests from two record tables, one for loaded content and one for content still
// on its way. Load and LoadURL look in the loaded table, then in the loading table, and create a
// record only when both miss, so requests for the same content share one record and each adds its
// own callback to it. Text found in the settings store is answered without a record. The remaining
// functions read loaded content directly or edit the tables. FindIn ignores case and skips null
// records and empty keys, whereas LoadURL compares addresses exactly.
std::shared_ptr<Resource> FindIn(const std::vector<std::shared_ptr<Resource>>& list, const std::string& name) {
  for (const auto& record : list)
    if (record && !record->Key().empty() && AsciiText::EqualsIgnoreCase(record->Key(), name)) return record;
  return nullptr;
}

// The look-ups skip null entries anyway, so this only keeps the lists short.
void RemoveEmpty(std::vector<std::shared_ptr<Resource>>& list) {
  list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

// Matches by address, so a caller that holds only a plain pointer can use it. The list's reference
// may be the last one, in which case the record is destroyed here.
void Remove(std::vector<std::shared_ptr<Resource>>& list, const Resource* record) {
  list.erase(std::remove_if(list.begin(), list.end(), [record](const auto& r) { return r.get() == record; }),
             list.end());
}

// Kinds whose bundle name may carry a variant. Load leaves the name of other kinds as given.
bool IsBundleKind(ResourceType type) { return type == ResourceType::ContentBundle || type == ResourceType::Object; }

}  // namespace

// Both path checks report ERROR through the callback before returning, so a caller that waits on
// it hears of a refused path. An accepted path is then tried against the settings store, the
// loaded records and the loading records, in that order, before a new record is made.
void ResourceManager::Load(const std::optional<std::string>& path, ResourceCallback callback, ResourceType type,
                           std::any userData, bool loadDependencies, bool immortal, bool downloadOnly) {
  if (!path || path->empty()) {
    VDebug::LogError("Error! Trying to load an asset from an empty path.", Mask::Resources);
    if (callback) callback(ResourceEvent::ERROR, path.value_or(""), nullptr, userData);
    return;
  }
  // A path from content (a tutorial step, a screen's field) names a bundle and an asset in it, never a
  // place outside the content folders.
  if (!engine::IsSafeContentName(*path, "asset path")) {
    if (callback) callback(ResourceEvent::ERROR, *path, nullptr, userData);
    return;
  }
  auto [bundlePart, assetPart] = SplitAssetName(path);
  std::string bundle = bundlePart.value_or("");
  const std::string asset = assetPart.value_or("");
  VDebug::Log(fmt::format("Loading asset : {0}, BundleName: {1}, AssetName: {2}, ResourceType: {3}", *path, bundle,
                          asset, ToString(type)),
              Mask::Resources);
  // This has to come before the look-ups, which go by the resolved name. With "hd" active and
  // "ui.hd" in the manifest, a request for "ui" looks for "ui.hd".
  if (IsBundleKind(type)) bundle = ResolveVariantName(bundle);
  // The store is keyed by the full path, and outside local builds its text wins even over a record
  // that is already loaded. The immortal and download settings play no part on this route.
  if (type == ResourceType::Text && !PlatformUtilities::IsLocalBuild() && engine::Prefs::HasKey(*path)) {
    VDebug::Log("Serving " + *path + " from the settings store", Mask::Resources);
    if (callback)
      callback(ResourceEvent::COMPLETE, *path, std::make_shared<engine::TextAsset>(*path, engine::Prefs::GetString(*path)),
               userData);
    return;
  }
  ResourceManagerState& s = State();
  if (auto loaded = GetResource(bundle)) {
    loaded->AddAsset(bundle, asset, std::move(userData), std::move(callback), type);
    // The callback is attached first, so that it is in place when the record is told to announce
    // itself as loaded.
    loaded->OnResourceLoaded();
  } else {
    RemoveEmpty(s.mResourceLoadingList);
    // Joining a load in progress does not apply this call's loadDependencies or downloadOnly;
    // those were settled when the record was created.
    if (auto loading = GetLoadingResource(bundle)) {
      loading->AddAsset(bundle, asset, std::move(userData), std::move(callback), type);
    } else {
      auto record = Resource::Create(bundle, asset, loadDependencies, immortal, type, downloadOnly);
      record->AddAsset(bundle, asset, std::move(userData), std::move(callback), type);
      AddLoading(record);
      // A new record got its immortal flag from Create. The call at the end is for records that
      // were there before this request.
      return;
    }
  }
  // The flag is only ever raised here: a later request with immortal set to false does not take it
  // back.
  if (immortal) MarkImmortal(*path);
}

void ResourceManager::LoadById(const std::string& id, ResourceCallback callback, ResourceType type,
                               std::any userData, bool loadDependencies, bool immortal, bool downloadOnly) {
  std::optional<std::string> name = AssetConfigData::GetAssetName(id);
  if (!name) {
    // No such asset id (the look-up has logged it): a failed load, without a second error line.
    if (callback) callback(ResourceEvent::ERROR, id, nullptr, userData);
    return;
  }
  // The name goes through the same checks as a path given directly, so an empty or refused name
  // still ends in an ERROR callback.
  Load(name, std::move(callback), type, std::move(userData), loadDependencies, immortal, downloadOnly);
}

// The whole address is the key. It is neither split into bundle and asset nor resolved to a
// variant, and the asset part passed to AddAsset is left empty.
void ResourceManager::LoadURL(const std::optional<std::string>& url, ResourceCallback callback, ResourceType type,
                              std::any userData, bool immortal, bool downloadOnly) {
  VDebug::Log("LoadURL : " + url.value_or(""), Mask::Resources);
  if (!url || url->empty()) {
    VDebug::LogWarning("Trying to load a empty/null url.");
    if (callback) callback(ResourceEvent::ERROR, url.value_or(""), nullptr, userData);
    return;
  }
  ResourceManagerState& s = State();
  RemoveEmpty(s.mResources);
  // Either the asset name or the key may hold the address, so both are compared, case included.
  // The caller gets a shared pointer that keeps the record alive while its callback is added.
  auto byAddress = [&](const std::vector<std::shared_ptr<Resource>>& list) -> std::shared_ptr<Resource> {
    for (const auto& record : list)
      if (record && (record->mAssetName == *url || record->Key() == *url)) return record;
    return nullptr;
  };
  if (auto loaded = byAddress(s.mResources)) {
    VDebug::Log("Resource already loaded, trigger loaded event", Mask::Resources);
    loaded->AddAsset(*url, {}, std::move(userData), std::move(callback), type);
    loaded->OnResourceLoaded();
  } else if (auto loading = byAddress(s.mResourceLoadingList)) {
    VDebug::Log("The resource is still being loaded, add the event handler.", Mask::Resources);
    loading->AddAsset(*url, {}, std::move(userData), std::move(callback), type);
  } else {
    VDebug::Log("The resource is not loaded yet, add it to the loading list.", Mask::Resources);
    auto record = Resource::CreateURL(*url, immortal, type, downloadOnly);
    record->AddAsset(*url, {}, std::move(userData), std::move(callback), type);
    AddLoading(record);
  }
}

// The name is used as given, so callers resolve the variant themselves first. Null means that
// nothing is loaded under that name, though it may still be loading.
std::shared_ptr<Resource> ResourceManager::GetResource(const std::string& name) {
  return FindIn(State().mResources, name);
}

std::shared_ptr<Resource> ResourceManager::GetLoadingResource(const std::string& name) {
  return FindIn(State().mResourceLoadingList, name);
}

// Without a manifest the answer is an empty list, which a caller cannot tell from a bundle that
// needs nothing else.
std::vector<std::string> ResourceManager::GetAllDependencies(const std::string& bundle) {
  const auto& manifest = State().mContentBundleManifest;
  return manifest ? manifest->GetAllDependencies(bundle) : std::vector<std::string>{};
}

// True means that a record was found, not that its flag changed.
bool ResourceManager::MarkImmortal(const std::optional<std::string>& path) {
  if (!path || path->empty()) {
    VDebug::LogWarning("Trying to immortalize an empty/null path", Mask::Resources);
    return false;
  }
  const std::string key = GetRootAsset(path).value_or("");
  // The loading table is asked first, so if both tables hold the key, the record still in progress
  // gets the flag.
  auto record = GetLoadingResource(key);
  if (!record) record = GetResource(key);
  if (!record) return false;
  record->mImmortal = true;
  return true;
}

// Gives up a load that is still in progress; a record that is already loaded is not touched. Only
// the table's reference is dropped, and no callback is run from here.
bool ResourceManager::Kill(const std::optional<std::string>& path) {
  if (!path || path->empty()) {
    VDebug::LogWarning("Trying to kill an empty/null path", Mask::Resources);
    return false;
  }
  auto record = GetLoadingResource(GetRootAsset(path).value_or(""));
  if (!record) return false;
  RemoveLoading(record.get());
  return true;
}

const std::vector<std::shared_ptr<Resource>>& ResourceManager::pResources() { return State().mResources; }
const std::vector<std::shared_ptr<Resource>>& ResourceManager::pResourcesLoadingList() {
  return State().mResourceLoadingList;
}

// Compares pointers, so adding the same record twice leaves one entry, but two separate records
// with equal keys would both be kept.
void ResourceManager::AddLoaded(const std::shared_ptr<Resource>& record) {
  auto& list = State().mResources;
  if (std::find(list.begin(), list.end(), record) == list.end()) list.push_back(record);
}
void ResourceManager::AddLoading(const std::shared_ptr<Resource>& record) {
  auto& list = State().mResourceLoadingList;
  if (std::find(list.begin(), list.end(), record) == list.end()) list.push_back(record);
}
void ResourceManager::RemoveLoading(const Resource* record) { Remove(State().mResourceLoadingList, record); }
void ResourceManager::RemoveLoaded(const Resource* record) { Remove(State().mResources, record); }
// Only the key matters, since IsAssetLoaded tests for its presence. A name that is already there
// is left as it is.
void ResourceManager::MarkAssetLoaded(const std::string& name) { State().mLoadedAssetsList.emplace(name, std::string()); }

// Works on loaded bundles only and starts no load: a bundle that is missing or has no handler
// gives an error line and null.
ContentObjectPtr ResourceManager::LoadAssetFromBundle(const std::optional<std::string>& path) {
  if (!path || path->empty()) {
    VDebug::LogError("Trying to load from null/empty path", Mask::Resources);
    return nullptr;
  }
  auto [bundle, asset] = SplitAssetName(path);
  // Records are looked up by resolved name, so the same step as in Load is needed here to find the
  // bundle.
  const std::string resolved = ResolveVariantName(bundle.value_or(""));
  VDebug::Log("LoadAssetFromBundle : path : " + *path, Mask::Resources);
  auto record = GetResource(resolved);
  if (!record || !record->mContentBundleHandler) {
    VDebug::LogError("Could not find asset : \"" + *path +
                         "\". Make sure the bundle is loaded before calling this function.",
                     Mask::Resources);
    return nullptr;
  }
  return record->mContentBundleHandler->LoadAsset(asset.value_or(""));
}

void ResourceManager::LogNoAsset(const std::string& path) { engine::Log::Error("There is no asset : " + path); }

void ResourceManager::LogNotInResources(const std::string& name) {
  const auto bundle = ResourceBundle();
  VDebug::LogError("Could not find : " + name + " in Resources folder and " + (bundle ? bundle->Name() : "") +
                       " bundle",
                   Mask::Resources);
}

std::shared_ptr<engine::ContentBundle> ResourceManager::ResourceBundle() {
  auto& bundle = State().mResourceBundle;
  // An unloaded bundle is let go when it is next asked for, so callers need to test only for null.
  if (bundle && bundle->IsUnloaded()) bundle.reset();
  return bundle;
}

ContentObjectPtr ResourceManager::BuiltinObject(const std::string& name) { return engine::BuiltinResources::Load(name); }

// The "resources" bundle has first say and the built-in content is the fallback, so an object in
// the bundle replaces a built-in one of the same name. An error is logged only when both miss.
ContentObjectPtr ResourceManager::LoadFromResources(const std::string& name) {
  ContentObjectPtr found;
  if (auto bundle = ResourceBundle()) found = bundle->LoadAsset(name);
  if (!found) found = BuiltinObject(name);
  if (!found) VDebug::LogError("Could not find resource : " + name + " in Resources folder", Mask::Resources);
  return found;
}

std::optional<std::vector<uint8_t>> ResourceManager::GetBytes(const std::string& name, bool isUrl) {
  // A url record is found by its whole address, while a path is cut to its root first: "ui/shop"
  // looks for "ui".
  const std::string key = isUrl ? name : GetRootAsset(name).value_or("");
  auto record = GetResource(key);
  if (!record) {
    VDebug::LogError("This function must be called after asset has been loaded " + name);
    return std::nullopt;
  }
  // The record's kind decides which handler holds the bytes. A missing handler gives an empty
  // result without a log line, and the bytes are returned as a copy.
  switch (record->mResourceType) {
    case ResourceType::Texture:
      if (record->mTextureHandler) return record->mTextureHandler->bytes;
      return std::nullopt;
    case ResourceType::Video:
    case ResourceType::Pdf:
      if (record->mDownloadHandler) return record->mDownloadHandler->bytes;
      return std::nullopt;
    case ResourceType::AudioClip:
      if (record->mAudioClipHandler) return record->mAudioClipHandler->bytes;
      return std::nullopt;
    // Kinds not listed above, such as Text and ContentBundle, have no byte access here and are
    // reported as errors.
    default:
      VDebug::LogError(fmt::format("IMPLEMENT FUNCTIONALITY FOR TYPE {0} asset name : {1}",
                                   ToString(record->mResourceType), name));
      return std::nullopt;
  }
}

// The path is tested as passed, without working out its root or variant, so it has to equal the
// name given to MarkAssetLoaded.
bool ResourceManager::IsAssetLoaded(const std::string& path) { return State().mLoadedAssetsList.count(path) > 0; }

void ResourceManager::Dump(std::ostream& writer, bool) {
  auto write = [&](const std::vector<std::shared_ptr<Resource>>& list, const char* none, const char* start,
                   const char* end) {
    // The test counts null entries too, so a list of nothing but nulls prints the start and end
    // lines with no rows between them.
    if (list.empty()) {
      writer << none << "\n";
      return;
    }
    // The text is gathered first and written in one piece, one row per record with its asset name
    // and reference count.
    std::string text = start;
    for (const auto& record : list)
      if (record) text += record->mAssetName + ", " + std::to_string(record->mRefCount) + "\n";
    text += end;
    writer << text << "\n";
  };
  const ResourceManagerState& s = State();
  write(s.mResources, "==========No Assets Loaded assets================", "==========Loaded assets start===============\n",
        "==========Loaded assets end================");
  write(s.mResourceLoadingList, "==========No Assets waiting to load================",
        "==========Loading assets start===============\n", "==========Loading assets end================");
}

}  // namespace VantrelGames::AssetLoading
