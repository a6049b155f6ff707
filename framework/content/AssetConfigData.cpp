/*
 * Holds one shared mapping from ids to content paths. Init reads it from a JSON resource,
 * completes it through OnEnable and publishes it in mInstance, where GetAssetName looks ids up, so
 * a look-up finds nothing until an Init has succeeded.
 */
#include "framework/content/AssetConfigData.h"

#include "framework/content/ResourceManager.h"
#include "framework/core/VDebug.h"

namespace VantrelGames::AssetLoading {

bool AssetConfigData::Init(const std::string& name) {
  VDebug::Log("Initializing AssetConfigData with " + name, Mask::Resources);
  auto text = ResourceManager::LoadFromResources<engine::TextAsset>(name);
  std::shared_ptr<AssetConfigData> mapping;
  if (text) {
    try {
      mapping = std::make_shared<AssetConfigData>(Json::Read<AssetConfigData>(text->text));
    } catch (const std::exception&) {
      mapping.reset();  // the reader has logged why
    }
  }
  // A failed load leaves the mapping in use as it was, so true here means that an earlier one
  // still serves, not that this name was loaded.
  if (!mapping) {
    VDebug::LogException("Failed to load AssetMapping asset \"" + name + "\"");
    return mInstance != nullptr;
  }
  // Completed before it is published, so the shared mapping starts with a list of at least one
  // entry.
  mapping->OnEnable();
  mInstance = mapping;
  return true;
}

std::optional<std::string> AssetConfigData::GetAssetName(const std::string& id) {
  if (!mInstance) {
    VDebug::LogException("AssetMapping not initialised, Call Init");
    return std::nullopt;
  }
  for (const AssetConfig& config : mInstance->Configs.value_or(std::vector<AssetConfig>{}))
    if (config.Name == id) return config.AssetName;
  VDebug::LogError("Failed to find AssetConfig for " + id, Mask::None, Priority::High);
  return std::nullopt;
}

std::vector<std::string> AssetConfigData::GetAllAssetPaths() const {
  std::vector<std::string> out;
  for (const AssetConfig& config : Configs.value_or(std::vector<AssetConfig>{})) out.push_back(config.AssetName);
  return out;
}

void AssetConfigData::OnEnable() {
  if (!Configs) Configs.emplace();
  if (!Configs->empty()) return;
  VDebug::Log("New asset created or is empty, populating framework level assets");
  Configs->push_back({"tutorialMgr", "tutorials/PfUiTutorialManager"});
}

}  // namespace VantrelGames::AssetLoading
