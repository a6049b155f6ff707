#pragma once
// Runs on the server's new-player notice (SigRecordNewPlayer, "p228"): makes the first-time tutorial
// from the content "ftue", names it "PfUiFTUE" and places it on the notice's table. One tour is made
// per visit of the game scene, whatever the number of tables: GameDataModel.IsFTUELoaded is set once
// it stands. A failed load logs "Failed to load asset : " and the path and leaves the flag off, so
// the next notice tries again. The command releases when the load has answered (at once when a
// tour exists). Main thread only.
#include <any>
#include <memory>
#include <string>

#include "framework/content/ContentTypes.h"
#include "framework/ioc/Command.h"
#include "framework/ioc/Injectable.h"
#include "game/core/SessionModels.h"
#include "game/protocol/records/PlayerRecords.h"

namespace PelorinGames::Rummy {

class CmdInitFTUE : public VantrelGames::IOC::Command {
public:
  static constexpr const char* kAssetId = "ftue";

protected:
  void Execute() override;

private:
  void OnLoaded(VantrelGames::AssetLoading::ResourceEvent event, const std::string& path,
                const VantrelGames::AssetLoading::ContentObjectPtr& object, const std::any& userData);

  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};
  VantrelGames::IOC::InjectParameter<SM_RECORD_NEW_PLAYER> mRecord{this};
  std::shared_ptr<VantrelGames::IOC::AbstractCommand> mKeepAlive;  // until the load answers
  int64_t mTableId = 0;
};

}  // namespace PelorinGames::Rummy
