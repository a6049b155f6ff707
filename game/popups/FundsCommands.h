#pragma once
// The commands that answer a table's money and seat problems, each bound to one signal:
//   CmdAddCash               SigAddCash (table id): asks, then leaves for the host's add-cash screen.
//   CmdShowNotEnoughFunds    SigNotEnoughFunds: the not-enough-chips question, or the not-enough-cash screen.
//   CmdShowTableFull         SigTableFull: disconnects the table and tells the player; OK quits it.
//   CmdShowFillDetails       SigShowFillDeatils (table id): leaves for the host's details form.
//   CmdShowNoNetworkMessage  SigShowNoNetworkMessage: the framework dialog, outside any table.
// Leaving for the host disconnects and quits every open table first. Where the quit of a table waits
// for a dialog's answer and the table's pop-up manager refuses that dialog, the table quits at once.
// Each completes once its dialog or screen is asked for. Main thread only.
#include <cstdint>

#include "framework/ioc/Command.h"
#include "framework/ioc/FrameworkSignals.h"
#include "game/core/SessionModels.h"
#include "game/protocol/records/ConnectionRecords.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

// The signals and models the funds commands use.
class FundsCommandBase : public VantrelGames::IOC::Command {
protected:
  void QuitAll();

  VantrelGames::IOC::InjectSignal<SigLoadDialogBox> mSigLoadDialogBox{this};
  VantrelGames::IOC::InjectSignal<Networking::SigSocketDisconnection> mSigSocketDisconnection{this};
  VantrelGames::IOC::InjectSignal<SigOnGameQuit> mSigOnGameQuit{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::FlutterWidget::SigSendMessageToFlutter> mSigSendMessageToFlutter{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};
};

class CmdAddCash : public FundsCommandBase {
protected:
  void Execute() override;

private:
  VantrelGames::IOC::InjectParameter<int64_t> mTableId{this};
};

class CmdShowNotEnoughFunds : public FundsCommandBase {
protected:
  void Execute() override;

private:
  VantrelGames::IOC::InjectParameter<SM_NOT_ENOUGH_FUNDS> mRecord{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::SigLoadAssetFromBundle> mSigLoadAssetFromBundle{this};
};

class CmdShowTableFull : public FundsCommandBase {
protected:
  void Execute() override;

private:
  VantrelGames::IOC::InjectParameter<SM_TABLE_FULL> mRecord{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
};

class CmdShowFillDetails : public FundsCommandBase {
protected:
  void Execute() override;

private:
  VantrelGames::IOC::InjectParameter<int64_t> mTableId{this};
};

class CmdShowNoNetworkMessage : public VantrelGames::IOC::Command {
protected:
  void Execute() override;
};

}  // namespace PelorinGames::Rummy
