/*
 * Puts the game's loading cursor in the place of the framework's and gives that place back. The
 * state they share is the framework's cursor instance: CreateInstance fills it, while
 * InstallForTable and RemoveIfIdle tell by a dynamic_cast whether the game's cursor holds it, so
 * both can be called repeatedly.
 */
#include "game/table/overlays/UiLoadingCursorRummy.h"

#include <optional>
#include <string>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/content/AssetConfigData.h"
#include "framework/content/ResourceManager.h"
#include "framework/core/VDebug.h"

namespace PelorinGames::Rummy {

using VantrelGames::VDebug;
using VantrelGames::AssetLoading::AssetConfigData;
using VantrelGames::AssetLoading::ResourceManager;
using VantrelGames::AssetLoading::UiLoadingCursor;

UiLoadingCursorRummy* UiLoadingCursorRummy::CreateInstance() {
  const std::optional<std::string> path = AssetConfigData::GetAssetName(kAssetId);
  const auto shape = path ? ResourceManager::LoadAssetFromBundle<engine::Template>(*path) : nullptr;
  engine::GameObject* node = shape ? shape->Instantiate() : nullptr;
  UiLoadingCursorRummy* cursor = node != nullptr ? node->GetComponentInChildren<UiLoadingCursorRummy>(true) : nullptr;
  if (cursor == nullptr) {
    VDebug::LogError(std::string("The game's loading cursor could not be made from ") + path.value_or(kAssetId),
                     VantrelGames::Mask::Resources);
    // A template without the cursor component has already left a node in the scene, so it is
    // destroyed here.
    if (node != nullptr) engine::Engine::Current().Destroy(node);
    return nullptr;
  }
  node->SetName(kObjectName);
  UiLoadingCursor::SetInstance(cursor);
  // ShowProgress takes no cursor, so the new one has to be the instance first.
  UiLoadingCursor::ShowProgress(false);
  return cursor;
}

void UiLoadingCursorRummy::InstallForTable() {
  if (dynamic_cast<UiLoadingCursorRummy*>(UiLoadingCursor::pInstance()) != nullptr) return;
  CreateInstance();
}

void UiLoadingCursorRummy::RemoveIfIdle() {
  if (dynamic_cast<UiLoadingCursorRummy*>(UiLoadingCursor::pInstance()) == nullptr) return;
  // Removal during a show would take away a spinner still in use.
  if (UiLoadingCursor::ShowCount() > 0) return;
  UiLoadingCursor::SetInstance(nullptr);
}

}  // namespace PelorinGames::Rummy
