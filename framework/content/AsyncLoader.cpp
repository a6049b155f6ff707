/*
 * Fetches files, bundles, the manifest and the version list, with one registered component, held
 * in gInstance, as the host of the tasks started here. LoadManifest and LoadVersionList choose an
 * address and start a task on that component, so Init has to come first; a stored version list is
 * answered at once without a task. Load and LoadContentBundle instead hand their task back to the
 * caller and report through Follow.
 */
#include "framework/content/AsyncLoader.h"

#include "engine/content/ContentNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "framework/content/ResourceManager.h"
#include "framework/core/VDebug.h"
#include "framework/data/JsonRecord.h"
#include "framework/files/FileUtilities.h"
#include "framework/services/ConnectivityMonitor.h"
#include "framework/services/PlatformUtilities.h"
#include "framework/services/RemoteSettings.h"

namespace VantrelGames::AssetLoading {
namespace {

engine::Handle<AsyncLoader> gInstance;
constexpr const char* kStoredVersionList = "version_list.json";

bool IsLocalAddress(const std::string& address) {
  return address.find("file:/") != std::string::npos || engine::ContentLoader::FilePath(address).has_value();
}

// One name serves as the manifest's remote file, its bundle name and its saved copy, so a copy
// written by ManifestTask is found again by LoadManifest.
std::string ManifestName() { return PlatformUtilities::GetAssetFolderPath().value_or("Data_Android"); }

}  // namespace

void AsyncLoader::Init() {
  if (gInstance) return;
  engine::GameObject* object = engine::GameObject::Create("AsyncLoader");
  object->AddComponent<AsyncLoader>();
}

AsyncLoader* AsyncLoader::pInstance() { return gInstance.Get(); }

void AsyncLoader::OnCreate() {
  // The first component to register stays; a later one removes its whole node, not just itself,
  // and never touches the handle.
  if (gInstance && gInstance.Get() != this) {
    VDebug::LogError("Duplicate instance found, deleting it : " + gameObject()->GetName());
    engine::Engine::Current().Destroy(gameObject());
    return;
  }
  gInstance = this;
  gameObject()->DontDestroyOnLoad();
}

void AsyncLoader::OnDestroy() {
  // A duplicate being destroyed must not clear the handle of the registered loader.
  if (gInstance.Get() == this) gInstance.Reset();
}

// Waits a frame before the first check, so a request that is already done still answers one frame
// later, with the final call alone. That call's 1 and true mean finished, not succeeded: the
// callback has to ask the request how it ended.
engine::Task AsyncLoader::Follow(std::shared_ptr<engine::ContentRequest> request, ProgressCallback callback) {
  while (true) {
    co_await engine::NextFrame();
    if (request->isDone()) break;
    if (VDebug::CanLog(Mask::Resources, Priority::Low))
      VDebug::Log("Progress : " + request->url() + "->" + std::to_string(request->progress()), Mask::Resources);
    if (callback) callback(request, request->progress(), false);
  }
  // Moved into a local so that what the callback captured is let go when the body ends; a
  // coroutine's parameters live as long as its frame.
  ProgressCallback last = std::move(callback);
  if (last) last(request, 1.0f, true);
}

// A plain function, not a coroutine: the request is made during this call, and only the following
// of it waits for the task to be stepped.
engine::Task AsyncLoader::Load(std::string address, ProgressCallback callback, ResourceType) {
  return Follow(engine::ContentLoader::Get(address), std::move(callback));
}

engine::Task AsyncLoader::LoadContentBundle(std::string address, ProgressCallback callback, std::string hash,
                                            std::string bundle, uint64_t size) {
  std::optional<engine::BundleVersion> version;
  // Without a hash the bundle is requested with no version and logged as not cached. The cache
  // look-up feeds only that log line.
  if (!hash.empty()) version = engine::BundleVersion{hash, size};
  const bool cached = version && engine::ContentLoader::Cache().IsVersionCached(bundle, hash);
  VDebug::Log("Loading file " + address + ", Hash " + hash + ", IsCached " + (cached ? "True" : "False"),
              Mask::Resources);
  auto request = engine::ContentLoader::GetBundle(address, bundle, version);
  co_await Follow(request, std::move(callback));
  VDebug::Log("Completed : " + address + ", Calling callback", Mask::Resources);
}

void AsyncLoader::LoadManifest(bool forceLocal) {
  ResourceManager::LogFrameworkEvent("unity_loading_manifest_started");
  const std::string name = ManifestName();
  std::string address;
  // The network is used only when online, not forced local and not a local build. Otherwise a
  // saved copy wins over the shipped file, except in a local build, which goes to the shipped
  // folder even if a copy exists.
  if (forceLocal || !ConnectivityMonitor::pIsInternetAvailable() || PlatformUtilities::IsLocalBuild()) {
    const auto saved = FileUtilities::PathInDataFolder(name);
    if (!PlatformUtilities::IsLocalBuild() && saved && FileUtilities::FileExists(name))
      address = "file:///" + saved->string();
    else
      address = PlatformUtilities::GetPlatformAssetPath(true) + "/" + name;
  } else {
    address = PlatformUtilities::GetCDNPath(name);
  }
  VDebug::Log("Loading bundle manifest from " + address, Mask::Resources);
  AsyncLoader* loader = pInstance();
  if (!loader) {
    VDebug::LogError("AsyncLoader is not initialised; the manifest is not loaded");
    return;
  }
  loader->StartTask(ManifestTask(address));
}

engine::Task AsyncLoader::ManifestTask(std::string address) {
  auto request = engine::ContentLoader::GetBundle(address, ManifestName(), std::nullopt,
                                                  RemoteSettings::GetInt("ManifestTimeOut", 20));
  co_await engine::WaitFor(request);
  std::shared_ptr<engine::ContentManifest> manifest;
  // A finished download is not enough: the bundle must also hold a manifest. Failing either, the
  // manager is told with a null manifest.
  if (request->succeeded() && request->bundle())
    manifest = request->bundle()->LoadAsset<engine::ContentManifest>(engine::ContentManifest::kAssetName);
  if (!manifest) {
    VDebug::LogException("Bundle manifest failed to load from " + address + " : " +
                         request->error().value_or("the bundle holds no manifest"));
    ResourceManager::OnManifestLoaded(nullptr);
    co_return;
  }
  // Only a copy from the network (http or https) is saved, and only after a manifest was read from
  // it, so a broken download cannot replace a good saved copy.
  if (address.rfind("http", 0) == 0) FileUtilities::WriteToFile(ManifestName(), request->data());
  request->bundle()->Unload(false);
  VDebug::Log("Bundle manifest loaded from " + address, Mask::Resources);
  ResourceManager::OnManifestLoaded(manifest);
}

std::optional<std::map<std::string, AssetData>> AsyncLoader::ParseVersionList(std::string_view text,
                                                                            std::string& error) {
  std::map<std::string, AssetData> read;
  try {
    read = Json::Read<std::map<std::string, AssetData>>(text);
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
  // Parsing is all or nothing, but names are checked one by one: of three entries with one unsafe
  // name, two remain. If no name passes, the result is an empty map, not none.
  std::map<std::string, AssetData> out;
  for (auto& [name, data] : read)
    if (engine::IsSafeContentName(name, "version list bundle")) out.emplace(name, std::move(data));
  return out;
}

void AsyncLoader::LoadVersionList(VersionListCallback callback, bool forceLocal) {
  ResourceManager::LogFrameworkEvent("unity_loading_version_list_started");
  std::string address;
  if (!forceLocal && ConnectivityMonitor::pIsInternetAvailable() && !PlatformUtilities::IsLocalBuild()) {
    VDebug::Log("Version List Hash : " + VersionListHash);
    // The hash is the last path segment, after the file name, as in version_list.json/abc for a
    // list file of that name.
    address = PlatformUtilities::GetCDNPath(ResourceManager::mAssetVersionListFileName) + "/" + VersionListHash;
  } else if (engine::Prefs::HasKey(kStoredVersionList)) {
    std::string error;
    auto stored = ParseVersionList(engine::Prefs::GetString(kStoredVersionList), error);
    if (stored) {
      if (callback) callback(std::move(stored));
      return;
    }
    // Deleted before the callback runs, since the callback may ask again at once: with the key
    // gone, a local request goes on to the shipped file instead of meeting the same bad text.
    engine::Prefs::DeleteKey(kStoredVersionList);
    engine::Prefs::Save();
    VDebug::LogError("The version list cached in the settings store may be corrupt; it is deleted and the shipped "
                     "file is loaded");
    if (callback) callback(std::nullopt);
    return;
  } else {
    address = PlatformUtilities::GetPlatformAssetPath(true) + "/" + ResourceManager::mAssetVersionListFileName;
  }
  VDebug::Log("Loading version_list.json from : " + address, Mask::Resources);
  AsyncLoader* loader = pInstance();
  if (!loader) {
    VDebug::LogError("AsyncLoader is not initialised; the version list is not loaded");
    return;
  }
  loader->StartTask(VersionListTask(address, std::move(callback)));
}

engine::Task AsyncLoader::VersionListTask(std::string address, VersionListCallback callback) {
  auto request = engine::ContentLoader::Get(address, RemoteSettings::GetInt("VersionListTimeOut", 20));
  co_await engine::WaitFor(request);
  const bool local = IsLocalAddress(address);
  if (!request->succeeded()) {
    // The two answers differ on purpose: none says that another source may be tried, while an
    // empty map ends the search, as a failed local file leaves nothing to fall back on.
    if (address.rfind("http", 0) == 0) {
      VDebug::LogError("Failed to load " + address + ", Trying to load local file now", Mask::Resources);
      if (callback) callback(std::nullopt);
    } else if (local) {
      VDebug::LogError("Failed to load " + address + ", Just setting empty data", Mask::Resources);
      if (callback) callback(std::map<std::string, AssetData>{});
    } else {
      VDebug::LogException("What to do here?");
    }
    co_return;
  }
  VDebug::Log("VersionList loaded successfully", Mask::Resources);
  if (VDebug::CanLog(Mask::Resources, Priority::Low)) VDebug::Log("Version List \n" + std::string(request->text()), Mask::Resources);
  std::string error;
  auto versions = ParseVersionList(request->text(), error);
  if (versions) {
    if (callback) callback(std::move(versions));
    co_return;
  }
  VDebug::LogException("Failed to load : " + address + "\n Message : " + error);
  // Decision: a local list that does not parse counts as a missing one, so that asking again cannot
  // loop; a remote one is asked for again from the local sources.
  if (local) {
    if (callback) callback(std::map<std::string, AssetData>{});
  } else {
    // The callback is handed on rather than called, so it is answered by the local attempt.
    // Forcing local keeps that attempt from fetching the same remote text again.
    LoadVersionList(std::move(callback), true);
  }
}

}  // namespace VantrelGames::AssetLoading
