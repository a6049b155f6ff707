#pragma once
// The game's start-up component of the first scene. Before the framework starts it registers the
// content variants, records the "ResourceManager" milestone, adds the "rod" variant, loads the
// game's asset-name mapping ("AssetMappingRummy": asset ids such as "card" resolve to bundle paths
// from now on) and starts the server clock from the device's own time; then it starts the framework
// itself, once (its automatic start is off, or the framework would start before these steps). When
// the cache is ready the content manager starts, in the Default mode for a local build and Delayed
// otherwise. Main thread only.
#include "framework/startup/Startup.h"

namespace PelorinGames::Rummy {

class StartupRummy : public StartupPelorin {
public:
  StartupRummy();

  void OnCreate() override;
  void OnCacheReady() override;
};

}  // namespace PelorinGames::Rummy
