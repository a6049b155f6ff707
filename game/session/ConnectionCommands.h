#pragma once
// The commands that act on a table's connection, each bound to one signal and fed by its values:
//
//   SigClientRequest(reply id, record, table id)  CmdClientRequestToServer  sends over an open connection
//   SigSocketConnection(address, table id)        CmdConnectionHandler      a new connection attempt
//   SigSocketError(table id)                      CmdErrorHandler           drops the connection (1006)
//   SigSocketDisconnection(table id)              CmdDisconnectionHandler   tears the table's connection down
//   SigConnectionClosed(SM_CONNECTION_CLOSED)     CmdConnectionCloseHandler the server closed the table
//   SigLoginSuccess(SM_LOGIN_SUCCESS)             CmdLoginSuccess           the join was accepted
//   SigLoginFailed(SM_LOGIN_FAILED)               CmdLoginFail              the join was refused
//
// Every command releases on every path. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/ioc/Command.h"
#include "framework/ioc/Injectable.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Networking {

using VantrelGames::IOC::Command;
using VantrelGames::IOC::InjectModel;
using VantrelGames::IOC::InjectParameter;
using VantrelGames::IOC::InjectSignal;

// Sends the record when the table's connection is open; otherwise drops it. The record waits under
// its reply id (empty: no reply awaited) unless a request already waits there or the id is not one
// the server ever sends. The log line shows the readable text with the token, the player's id, the
// location and the machine id masked.
class CmdClientRequestToServer : public Command {
public:
  void Execute() override;

  InjectParameter<std::string> mResponseCmd{this};
  InjectParameter<std::shared_ptr<const Rummy::QelPacket>> mTransferObj{this};
  InjectParameter<int64_t> mTableIndex{this};
  InjectModel<SocketDataModel> mSocketDataModel{this};
};

// Makes a new connection object for the address and starts connecting it; the table's socket
// component hooks it first (SigSocketReady). An address whose scheme is not allowed
// (ServerAddress.h) makes no object and is logged.
class CmdConnectionHandler : public Command {
public:
  void Execute() override;

  InjectParameter<std::string> mMainURL{this};
  InjectParameter<int64_t> mTableId{this};
  InjectModel<SocketDataModel> mSocketDataModel{this};
  InjectSignal<SigSocketReady> mSigSocketReady{this};
};

// Drops the table's connection without a handshake; its close event starts the reconnection.
class CmdErrorHandler : public Command {
public:
  void Execute() override;

  InjectParameter<int64_t> mTableId{this};
  InjectModel<SocketDataModel> mSocketModel{this};
};

// Tears the table's connection down for good, reconnecting or not: closes the connection, marks the
// session destroyed and not established, dispatches SigResetTable and removes the socket component
// (which ends its reconnect task).
class CmdDisconnectionHandler : public Command {
public:
  void Execute() override;

  InjectParameter<int64_t> mTableID{this};
  InjectModel<SocketDataModel> mSocketDataModel{this};
  InjectSignal<SigResetTable> mSigResetTable{this};
};

// The server's close message (or one the client builds to reuse this handling): a dialog chosen by
// the reason and the session's state that quits the table when confirmed, or a reconnection for a
// server restart or an idle time-out.
class CmdConnectionCloseHandler : public Command {
public:
  void Execute() override;

  InjectParameter<Rummy::SM_CONNECTION_CLOSED> mSM_CONNECTION_CLOSED{this};
  InjectModel<SocketDataModel> mSocketDataModel{this};
  InjectSignal<SigSocketDisconnection> mSigSocketDisconnection{this};
  InjectSignal<Rummy::SigOnGameQuit> mSigOnGameQuit{this};
  InjectSignal<Rummy::SigLoadDialogBox> mSigLoadDialogBox{this};
  InjectSignal<SigSocketCloseAbnormal> mSigSocketCloseAbnormal{this};

private:
  void ShowCloseDialog(int64_t tableId, SocketModelBase& session, const char* header, const char* message);
};

// The join was accepted: the connection counts as logged in; a reconnection or load in progress ends
// (analytics PlayerReconnected, loading cursor hidden).
class CmdLoginSuccess : public Command {
public:
  void Execute() override;

  InjectParameter<Rummy::SM_LOGIN_SUCCESS> mSM_LOGIN_SUCCESS{this};
  InjectModel<SocketDataModel> mSocketDataModel{this};
  InjectSignal<Rummy::SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
};

// The join was refused: the loading cursor of a reconnection or load is hidden.
class CmdLoginFail : public Command {
public:
  void Execute() override;

  InjectParameter<Rummy::SM_LOGIN_FAILED> mSM_LOGIN_FAILED{this};
  InjectModel<SocketDataModel> mSocketDataModel{this};
};

}  // namespace PelorinGames::Networking
