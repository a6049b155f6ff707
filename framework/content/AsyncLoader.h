#pragma once
// The content manager's transport: a persistent component ("AsyncLoader") on which the
// frame-stepped downloads run. It fetches plain files, content bundles (through the engine's
// download cache, by version), the content manifest and the version list, and decides where the
// manifest and the version list come from (the network, a stored copy, or the shipped folder).
//
// Main thread only: every task is stepped once a frame on the loader; the reading and unpacking
// run on the engine's content worker (engine/content/ContentLoader.h).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/ContentLoader.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "framework/content/ContentTypes.h"

namespace VantrelGames::AssetLoading {

class AsyncLoader : public engine::Component {
public:
  using ProgressCallback = std::function<void(const std::shared_ptr<engine::ContentRequest>&, float progress, bool done)>;
  using VersionListCallback = std::function<void(std::optional<std::map<std::string, AssetData>>)>;

  // The version-list hash that the game may set; used only in the remote address of the list.
  static inline std::string VersionListHash;

  // Makes the loader ("AsyncLoader", kept across scene loads) when there is none.
  static void Init();
  static AsyncLoader* pInstance();

  // A plain file: the callback gets (request, progress, false) each frame while it runs, then
  // (request, 1, true) once.
  static engine::Task Load(std::string address, ProgressCallback callback, ResourceType type);
  // One content bundle, through the download cache under its version hash (and size, when known).
  static engine::Task LoadContentBundle(std::string address, ProgressCallback callback, std::string hash,
                                        std::string bundle, uint64_t size = 0);
  // Loads the manifest and hands it (or none) to ResourceManager::OnManifestLoaded.
  static void LoadManifest(bool forceLocal);
  // Finds the version list and hands it to the callback (none when a network copy failed).
  static void LoadVersionList(VersionListCallback callback, bool forceLocal);
  // The version list in a text; none (logged) when it does not parse. Names that are not safe
  // content names are dropped with a log line.
  static std::optional<std::map<std::string, AssetData>> ParseVersionList(std::string_view text,
                                                                        std::string& error);

  void OnCreate() override;
  void OnDestroy() override;

private:
  static engine::Task ManifestTask(std::string address);
  static engine::Task VersionListTask(std::string address, VersionListCallback callback);
  static engine::Task Follow(std::shared_ptr<engine::ContentRequest> request, ProgressCallback callback);
};

}  // namespace VantrelGames::AssetLoading
