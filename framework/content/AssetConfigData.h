#pragma once
// The mapping from logical asset ids ("tutorialMgr") to content paths ("bundle/asset"), so that
// code asks for content by a stable id. A mapping is a settings asset among the built-in
// resources: a JSON text {"Configs": [{"Name": id, "AssetName": path}, ...]}. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/JsonRecord.h"

namespace VantrelGames::AssetLoading {

struct AssetConfig {
  std::string Name;
  std::string AssetName;
  static constexpr auto Fields() {
    return Json::Fields(Json::Field("Name", "Name", &AssetConfig::Name),
                        Json::Field("AssetName", "AssetName", &AssetConfig::AssetName));
  }
};

class AssetConfigData {
public:
  std::optional<std::vector<AssetConfig>> Configs;
  static constexpr auto Fields() { return Json::Fields(Json::Field("Configs", "Configs", &AssetConfigData::Configs)); }

  // Loads the mapping of that name from the built-in resources and makes it the one in use.
  static bool Init(const std::string& name);
  // The path of the first entry with that id (exact); none, logged, without a mapping or a match.
  static std::optional<std::string> GetAssetName(const std::string& id);
  std::vector<std::string> GetAllAssetPaths() const;
  // What a mapping does when it is enabled: a missing list becomes empty, and an empty list gets
  // the framework's own entry.
  void OnEnable();
  // Tests: no mapping in use.
  static void Reset() { mInstance.reset(); }

  static inline std::shared_ptr<AssetConfigData> mInstance;
};

}  // namespace VantrelGames::AssetLoading
