#pragma once
// What the session's tests share: the game scene's bindings as far as the session goes (with the
// sequences the game binds), and a fixture on a running engine that holds them, the message dispatch
// and the models, with the table pop-ups recorded.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/WebSocket.h"
#include "framework/ioc/BindingManager.h"
#include "framework/startup/FrameworkBindings.h"
#include "game/cards/CardModel.h"
#include "game/cards/CmdLoadCards.h"
#include "game/session/ConnectionCommands.h"
#include "game/session/MessageProcessor.h"
#include "game/session/RummyServerConnectionMonitor.h"
#include "game/session/SocketManager.h"
#include "game/session/TableDialogs.h"
#include "game/session/TableLifecycleCommands.h"
#include "support/EngineFixture.h"

namespace PelorinGames::Networking::testkit {

using VantrelGames::IOC::BindingManager;
namespace R = Rummy;

// The game scene's bindings as far as the session goes, with the sequences the game binds.
class SessionBindings : public BindingManager {
  void SetBindings() override {
    BindingManager::SetBindings();
    AddRoot();  // the framework's signals (the host bridge among them)
    BindModel<SocketDataModel>();
    BindModel<R::GameDataModel>();
    BindModel<R::PlayerModel>();
    BindModel<R::CardModel>();
    BindSignal<SigSocketCommunication>();
    BindSignal<SigOnRecievePong>();
    BindAll(MessageSignals{});
    BindAll(SignalList<SigPingRoundTripTime, SigReConnect, SigClientRequest, SigSocketConnection, SigSocketReady,
                       SigSocketError, SigSocketDisconnection, SigSocketCloseAbnormal, SigInitiateLeaveTable,
                       R::SigCreateTable, R::SigTableLoaded, R::SigSwitchTab, R::SigRemoveUnusedKey, R::SigOnGameQuit,
                       R::SigGetFullGameState, R::SigChangeGameState, R::SigHangleUiOnDisconnectOrConnect,
                       R::SigResetTournamentIdForAddGameItem, R::SigSendNotification, R::SigHideAllNotificationOfTable,
                       R::SigLoadDialogBox, R::SigHideUserActionPopup, R::SigSendAnalyticsEvent, R::SigCloseAddGamePopup,
                       R::SigOpenLobby>{});
  }
  void SetFlow() override {
    On<SigClientRequest>().Do<CmdClientRequestToServer>();
    On<SigSocketConnection>().Do<CmdConnectionHandler>();
    On<SigSocketError>().Do<CmdErrorHandler>();
    On<SigSocketDisconnection>().Do<CmdDisconnectionHandler>();
    On<SigConnectionClosed>().Do<CmdConnectionCloseHandler>();
    On<SigLoginSuccess>().Do<CmdLoginSuccess>();
    On<SigLoginFailed>().Do<CmdLoginFail>();
    On<R::SigCreateTable>().Do<R::CmdLoadCards>().Do<CmdCreateTable>().OnAbort<CmdTableLoadError>().DoNotPool();
    On<R::SigTableLoaded>().Do<CmdTableLoaded>();
    On<SigInitiateLeaveTable>().Do<CmdInitiateLeaveTable>();
    On<SigLeaveTableAck>().Do<CmdLeaveTable>();
    On<SigSMSwitchTable>().Do<CmdSwitchTable>();
    On<R::SigRemoveUnusedKey>().Do<CmdRemoveUnusedKey>();
    On<SigUpdateTable>().Do<CmdUpdateTableData>();
    On<R::SigChangeGameState>().Do<CmdChangeGameState>();
    On<SigCustomTableMessage>().Do<CmdTableMessage>();
  }
  template <class... S>
  void BindAll(SignalList<S...>) {
    (BindSignal<S>(), ...);
  }
};

// On a plain engine by default; on the content fixture where the table's templates are loaded.
template <class Base = testsupport::EngineFixture>
class SessionFixtureOn : public Base {
protected:
  SessionFixtureOn() {
    engine::GameObject::Create("FrameworkBindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
    engine::GameObject::Create("SessionBindings")->AddComponent<SessionBindings>();
    engine::GameObject::Create("Processor")->AddComponent<MessageProcessor>();
    sockets = Bound<SocketDataModel>();
    games = Bound<R::GameDataModel>();
    games->mSocketInstanceParentT = engine::GameObject::Create("Sockets");
    TableDialogs::Install(
        [this](const TableDialogRequest& r) {
          dialogs.push_back(r);
          return std::shared_ptr<R::DialogBoxWithCustomHeaderParameters>();
        },
        {});
  }
  ~SessionFixtureOn() override {
    TableDialogs::Install({}, {});
    engine::WebSocket::Configure({});
  }

  template <class T>
  std::shared_ptr<T> Bound() {
    return std::static_pointer_cast<T>(BindingManager::Instance()->_Bindings()->at(typeid(T)));
  }
  // The connection monitor the table's creation gave it; none without a socket object.
  RummyServerConnectionMonitor* MonitorOf(int64_t tableId) {
    const SocketModelBase* session = sockets->_socketValue.Find(tableId);
    if (session == nullptr || !session->_socketInstance) return nullptr;
    return session->_socketInstance->gameObject()->template GetComponent<RummyServerConnectionMonitor>();
  }
  // Records the values the signal's listeners receive.
  template <class Sig, class V>
  void Hear(std::vector<V>& values) {
    Bound<Sig>()->AddListener(Sig::Listener::Bind(this, [&values](V v) { values.push_back(std::move(v)); }));
  }

  std::shared_ptr<SocketDataModel> sockets;
  std::shared_ptr<R::GameDataModel> games;
  std::vector<TableDialogRequest> dialogs;
};
using SessionFixture = SessionFixtureOn<>;

}  // namespace PelorinGames::Networking::testkit
