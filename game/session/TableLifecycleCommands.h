#pragma once
// The commands that carry a table through its life, each bound to one signal and fed by its values:
//
//   SigCreateTable(table id, card atlas, players)  CmdCreateTable (fresh per dispatch; abort: CmdTableLoadError)
//   SigTableLoaded(table id)                       CmdTableLoaded: the socket component and the first connection
//   SigInitiateLeaveTable(force drop, (game, table)) CmdInitiateLeaveTable: asks the server, or acknowledges locally
//   SigLeaveTableAck(SM_LEAVE_TABLE_ACKNOWLEDGEMENT) CmdLeaveTable: closes the table's connection and the table
//   SigSMSwitchTable(SM_SWITCH_TABLE)              CmdSwitchTable: moves the player to the checked new table
//   SigShowSwitchTableDynamicPopup(record)         CmdSwitchTableDynamicPopUp: loads the switch offer
//   SigRemoveUnusedKey()                           CmdRemoveUnusedKey: purges the tables whose screens are gone
//   SigUpdateTable(SM_UPDATE_TABLE)                CmdUpdateTableData: keeps the session in step
//   SigChangeGameState(table id, state)            CmdChangeGameState
//   SigCustomTableMessage(SM_CUSTOM_TABLE_MESSAGE) CmdTableMessage: the server's text in a dialog
//
// The table screen is built by a later layer: TableScreens lets it take over the loaded template
// (and it then reports SigTableLoaded itself, and carries the table's connection monitor); until one
// is installed, a loaded template counts as the table's screen being ready at once, and the table's
// socket object carries its monitor, so that the connection side runs. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

#include "framework/content/ContentTypes.h"
#include "framework/ioc/Command.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"
#include "game/cards/CardModel.h"
#include "game/core/SessionModels.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Networking {

using VantrelGames::IOC::Command;
using VantrelGames::IOC::InjectModel;
using VantrelGames::IOC::InjectParameter;
using VantrelGames::IOC::InjectSignal;

// Where the table screen layer takes over.
struct TableScreens {
  // Builds the table screen from the loaded template; it dispatches SigTableLoaded when its set-up
  // ends. False when it could not (the table then counts as failed).
  using Build = std::function<bool(int64_t tableId, int32_t numPlayers, const std::string& url,
                                   VantrelGames::AssetLoading::ContentObjectPtr templateObject)>;
  // Shows the switch-table offer under the table screen: (offer node, record, reason).
  using ShowSwitchOffer =
      std::function<void(engine::GameObject* node, const Rummy::SM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP&, int32_t reason)>;
  static void Install(Build build, ShowSwitchOffer showSwitchOffer);
  static const Build& GetBuild();
  static const ShowSwitchOffer& GetShowSwitchOffer();
};

// The template asset id of a table screen by variant; empty for a variant that has no table.
std::string TableTemplateFor(Rummy::GameVariant variant);

class CmdCreateTable : public Command {
public:
  void Execute() override;

  InjectParameter<int64_t> mTableId{this};
  InjectParameter<std::string> mCardAtlas{this};
  InjectParameter<int32_t> numPlayers{this};
  InjectModel<Rummy::GameDataModel> mGameDataModel{this};
  InjectSignal<Rummy::SigTableLoaded> mSigTableLoaded{this};

private:
  void OnAssetBundleLoaded(VantrelGames::AssetLoading::ResourceEvent event, std::string url,
                           VantrelGames::AssetLoading::ContentObjectPtr object, std::any userData);
};

// The table could not be built: "failed_to_connect" dialog, whose OK sends the player to the lobby.
class CmdTableLoadError : public Command {
public:
  void Execute() override;

  InjectParameter<int64_t> mTableId{this};
  InjectSignal<Rummy::SigOpenLobby> mSigOpenLobby{this};
};

class CmdTableLoaded : public Command {
public:
  void Execute() override;

  InjectParameter<int64_t> mTableId{this};
  InjectModel<Rummy::GameDataModel> mGameDataModel{this};
  InjectModel<SocketDataModel> mSocketDataModel{this};
  InjectSignal<Rummy::SigSwitchTab> mSigSwitchTab{this};
  InjectSignal<SigSocketConnection> mSigSocketConnection{this};
  InjectSignal<Rummy::SigRemoveUnusedKey> mSigRemoveUnusedKey{this};
};

class CmdInitiateLeaveTable : public Command {
public:
  void Execute() override;

  InjectParameter<bool> mForceDrop{this};
  InjectParameter<std::tuple<int64_t, int64_t>> mTuple{this};  // (game id, table id)
  InjectModel<SocketDataModel> mSocketDataModel{this};
  InjectSignal<Rummy::SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  InjectSignal<SigClientRequest> mSigClientRequest{this};
  InjectSignal<SigLeaveTableAck> mSigLeaveTableAck{this};
};

class CmdLeaveTable : public Command {
public:
  void Execute() override;

  InjectParameter<Rummy::SM_LEAVE_TABLE_ACKNOWLEDGEMENT> mSM_LEAVE_TABLE_ACKNOWLEDGEMENT{this};
  InjectModel<SocketDataModel> mSocketDataModel{this};
  InjectSignal<Rummy::SigResetTournamentIdForAddGameItem> mSigResetTournamentIdForAddGameItem{this};
  InjectSignal<SigSocketDisconnection> mSigSocketDisconnection{this};
  InjectSignal<Rummy::SigOnGameQuit> mSigOnGameQuit{this};
  InjectSignal<SigConnectionClosed> mSigConnectionClosed{this};
  InjectSignal<Rummy::SigGetFullGameState> mSigGetFullGameState{this};
  InjectSignal<VantrelGames::FlutterWidget::SigSendMessageToFlutter> mSigSendMessageToFlutter{this};
};

// Accepted only from a connection on which the server accepted the join, and only with a bare
// host[:port] as the new address (which replaces the game address; the scheme stays).
class CmdSwitchTable : public Command {
public:
  void Execute() override;

  InjectParameter<Rummy::SM_SWITCH_TABLE> mSM_SWITCH_TABLE{this};
  InjectModel<Rummy::GameDataModel> mGameDataModel{this};
  InjectModel<SocketDataModel> mSocketDataModel{this};
  InjectSignal<Rummy::SigHideUserActionPopup> mSigHideUserActionPopup{this};
  InjectSignal<Rummy::SigRemoveUnusedKey> mSigRemoveUnusedKey{this};
  InjectSignal<Rummy::SigOnGameQuit> mSigOnGameQuit{this};
  InjectSignal<Rummy::SigCreateTable> mSigCreateTable{this};
};

class CmdSwitchTableDynamicPopUp : public Command {
public:
  void Execute() override;

  InjectParameter<Rummy::SM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP> sM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP{this};
  InjectModel<SocketDataModel> mSocketDataModel{this};
  InjectSignal<VantrelGames::SigLoadAssetFromBundle> mSigLoadAssetFromBundle{this};

private:
  void OnLoaded(engine::GameObject* node);
  int64_t tableId = 0;
  Rummy::SM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP mRecord;
};

// Purges every session whose table screen is gone: the table is announced as quit, a surviving
// socket component is destroyed, and the session, start data and cards (list and root) are dropped.
class CmdRemoveUnusedKey : public Command {
public:
  void Execute() override;

  InjectModel<SocketDataModel> mSocketDataModel{this};
  InjectModel<Rummy::GameDataModel> mGameDataModel{this};
  InjectModel<Rummy::CardModel> mCardModel{this};
  InjectSignal<Rummy::SigOnGameQuit> mSigOnGameQuit{this};
};

class CmdUpdateTableData : public Command {
public:
  void Execute() override;

  InjectParameter<Rummy::SM_UPDATE_TABLE> mSM_UPDATE_TABLE{this};
  InjectModel<SocketDataModel> mSocketDataModel{this};
  InjectModel<Rummy::GameDataModel> mGameDataModel{this};
  InjectSignal<Rummy::SigChangeGameState> mSigChangeGameState{this};
  InjectSignal<SigWaitingOnPlayers> mSigWaitingOnPlayers{this};
  InjectSignal<Rummy::SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
};

class CmdChangeGameState : public Command {
public:
  void Execute() override;

  InjectParameter<int64_t> mTableID{this};
  InjectParameter<Rummy::GameStateEnum> mGameStateEnum{this};
  InjectModel<SocketDataModel> mSocketDataModel{this};
};

class CmdTableMessage : public Command {
public:
  void Execute() override;

  InjectParameter<Rummy::SM_CUSTOM_TABLE_MESSAGE> sM_CUSTOM_TABLE_MESSAGE{this};
  InjectModel<SocketDataModel> mSocketDataModel{this};
  InjectSignal<Rummy::SigLoadDialogBox> mSigLoadDialogBox{this};
};

}  // namespace PelorinGames::Networking
