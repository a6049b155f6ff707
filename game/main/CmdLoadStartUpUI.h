#pragma once
// Start-up screens and downloads, run once the design is chosen (SigLoadInitUI). It creates the
// screens that are always there (the add-table bar, the network strength view, the settings menu,
// kept hidden, and the score widget) and fetches five bundles into the cache without building them.
// When the fifth download has ended, completed or failed alike, the client is ready: the game data
// model says so and the host is sent "UnityReady". Later answers send nothing.
//
// The command is the pooled instance of its sequence, so the count of ended downloads lives as long
// as the game scene's bindings. Each download's callback holds the command, so a torn-down binder
// does not leave it answering into freed memory.
#include <any>
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/content/ContentTypes.h"
#include "framework/ioc/Command.h"
#include "framework/ioc/FrameworkSignals.h"
#include "game/core/SessionModels.h"

namespace PelorinGames::Rummy {

class CmdLoadStartUpUI : public VantrelGames::IOC::Command {
public:
  // The asset ids of the screens made at start-up, and the bundles fetched into the cache, in order.
  static constexpr std::array<const char*, 4> kStartUpScreens{"addgamebar", "networkstrength", "settings", "IPLWidget"};
  static constexpr std::array<const char*, 5> kPreDownloads{"resultscreenpoints", "resultscreenpool",
                                                            "resultscreendeals", "miscellaneous", "card"};

  void Execute() override;

  // The number of downloads that have ended.
  int32_t index = 0;

private:
  void OnAssetBundleLoaded(engine::GameObject* node);
  void OnAssetLoaded(VantrelGames::AssetLoading::ResourceEvent event);

  VantrelGames::IOC::InjectSignal<VantrelGames::SigLoadAssetFromBundle> mSigLoadAssetFromBundle{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::FlutterWidget::SigSendMessageToFlutter> mSigSendMessageToFlutter{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};
};

}  // namespace PelorinGames::Rummy
