#pragma once
// The commands that bring up a screen of a table from content, each bound to one signal:
//   CmdLoadAnnoucement      SigAnnouncementResponse: the timed announcement, on the table's node.
//   CmdLoadDCSettings       SigDCSetting: the disconnection settings, on the table's node.
//   CmdLoadPlayerProfileUI  SigSMPlayerProfile: the player profile, at the top level.
//   CmdLoadUILoadingInfo    SigLoadLoadingInfo (table id): hides the top bar, then the table's
//                           loading overlay, moved under the table once made.
// A table without a session gets no screen. Each completes when its screen is made and initialised
// (the player profile when it is asked for); a failed load completes it all the same. The record of
// each request travels with its load. Main thread only.
#include <cstdint>

#include "framework/ioc/Command.h"
#include "framework/ioc/FrameworkSignals.h"
#include "game/protocol/records/PlayerRecords.h"
#include "game/protocol/records/SocialRecords.h"
#include "game/session/GameSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class ScreenLoadCommandBase : public VantrelGames::IOC::Command {
protected:
  VantrelGames::IOC::InjectSignal<VantrelGames::SigLoadAssetFromBundle> mSigLoadAssetFromBundle{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
};

class CmdLoadAnnoucement : public ScreenLoadCommandBase {
protected:
  void Execute() override;

private:
  VantrelGames::IOC::InjectParameter<SM_ANNOUNCEMENT> mRecord{this};
};

class CmdLoadDCSettings : public ScreenLoadCommandBase {
protected:
  void Execute() override;

private:
  VantrelGames::IOC::InjectParameter<SM_DC_SETTINGS> mRecord{this};
};

class CmdLoadPlayerProfileUI : public ScreenLoadCommandBase {
protected:
  void Execute() override;

private:
  VantrelGames::IOC::InjectParameter<SM_PLAYER_PROFILE> mRecord{this};
};

class CmdLoadUILoadingInfo : public ScreenLoadCommandBase {
protected:
  void Execute() override;

private:
  VantrelGames::IOC::InjectParameter<int64_t> mTableId{this};
  VantrelGames::IOC::InjectSignal<SigHideTopBar> mSigHideTopBar{this};
};

}  // namespace PelorinGames::Rummy
