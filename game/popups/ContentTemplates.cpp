/*
 * Makes a view from an asset id, either through a maker set by the caller or through the name
 * mapping and the loaded bundle.
 */
#include "game/popups/ContentTemplates.h"

#include <optional>
#include <utility>

#include "engine/content/Template.h"
#include "framework/content/AssetConfigData.h"
#include "framework/content/ResourceManager.h"

namespace PelorinGames::Rummy {

ContentTemplates::Maker ContentTemplates::sMaker;

engine::GameObject* ContentTemplates::Instantiate(const std::string& assetId) {
  // A maker bypasses the mapping, so its ids need no entry there.
  if (sMaker) return sMaker(assetId);
  const std::optional<std::string> path = VantrelGames::AssetLoading::AssetConfigData::GetAssetName(assetId);
  if (!path) return nullptr;
  auto shape = VantrelGames::AssetLoading::ResourceManager::LoadAssetFromBundle<engine::Template>(path);
  return shape ? shape->Instantiate() : nullptr;
}

// The maker is shared by all callers and stays until it is replaced.
void ContentTemplates::SetMaker(Maker maker) { sMaker = std::move(maker); }

}  // namespace PelorinGames::Rummy
