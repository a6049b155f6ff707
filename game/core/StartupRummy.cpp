/*
 * Starts the framework by hand in a fixed order: OnCreate does the base's creation, then content
 * set-up and the clock, and calls InitFramework last because that is what these steps prepare for.
 * OnCacheReady comes later, as a separate callback, and hands the content manager over to the
 * base's ready callback.
 */
#include "game/core/StartupRummy.h"

#include <chrono>

#include "framework/content/AssetConfigData.h"
#include "framework/content/ResourceManager.h"
#include "framework/services/PlatformUtilities.h"
#include "framework/time/ServerTime.h"
#include "game/core/GameMilestones.h"

namespace PelorinGames::Rummy {

using VantrelGames::AssetLoading::ResourceManager;

StartupRummy::StartupRummy() { _AutoInitFramework = false; }

void StartupRummy::OnCreate() {
  StartupPelorin::OnCreate();
  GameMilestones::Record("ResourceManager");
  ResourceManager::AddVariant("rod");
  VantrelGames::AssetLoading::AssetConfigData::Init("AssetMappingRummy");
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // The cast to whole seconds cuts the fraction before the value becomes a double: 1700000000.9 s
  // since the epoch starts the clock at 1700000000.
  VantrelGames::Timer::ServerTime::Init(static_cast<double>(std::chrono::duration_cast<std::chrono::seconds>(now).count()));
  InitFramework();
}

void StartupRummy::OnCacheReady() {
  // The base's own callback (it calls the override, if any, and is what the base unregisters).
  ResourceManager::Init(ResourceManager::ReadyCallback(static_cast<VantrelGames::Startup*>(this), &VantrelGames::Startup::OnResourceManagerReady,
                                                       "Startup::OnResourceManagerReady"),
                        VantrelGames::PlatformUtilities::IsLocalBuild() ? VantrelGames::AssetLoading::InitMode::Default
                                                                       : VantrelGames::AssetLoading::InitMode::Delayed);
}

}  // namespace PelorinGames::Rummy
