#pragma once
// The table's "waiting for other players" overlay. It shows on each wait for players (its canvas on
// only while its table is the shown one; the exit button enabled again, and the switch-table button
// offered where the table allows it) and hides on the game start, the toss, a disconnection, a
// reconnection, a hide-all of its table's notices, or a quit once no table is left. It also posts the
// rejoin-timer notice ("rejointimer_msg" for the server's seconds), which it takes down when it hides.
// Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiItem.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"
#include "game/table/overlays/TableOverlay.h"

namespace engine {
class Canvas;
}

namespace PelorinGames::Rummy {

class UiWaitingScreen : public TableOverlay {
public:
  engine::Handle<VantrelGames::UiItem> mText;
  VantrelGames::IOC::InjectSignal<Networking::SigWaitingOnPlayers> mSigWaitingOnPlayers{this};
  VantrelGames::IOC::InjectSignal<Networking::SigGameStart> mSigGameStart{this};
  VantrelGames::IOC::InjectSignal<Networking::SigBeginNewGame> mSigBeginNewGame{this};
  VantrelGames::IOC::InjectSignal<Networking::SigRejoinTimers> mSigRejoinTimers{this};
  VantrelGames::IOC::InjectSignal<SigOnGameQuit> mSigOnGameQuit{this};
  VantrelGames::IOC::InjectSignal<Networking::SigSocketDisconnection> mSigSocketDisconnection{this};
  VantrelGames::IOC::InjectSignal<Networking::SigReConnect> mSigReConnect{this};
  VantrelGames::IOC::InjectSignal<SigHideAllNotificationOfTable> mSigHideAllNotificationOfTable{this};
  VantrelGames::IOC::InjectSignal<SigUpdateExitBttn> mSigUpdateExitBttn{this};
  VantrelGames::IOC::InjectSignal<Networking::SigShowSwitchTableBtn> mSigShowSwitchTableBtn{this};
  VantrelGames::IOC::InjectSignal<SigSendNotification> mSigSendNotification{this};
  VantrelGames::IOC::InjectSignal<SigHideNotification> mSigHideNotification{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  // The id of the rejoin-timer notice posted last; empty when none is up.
  std::optional<std::string> mRejoinMSgID;

  // Stores the table and sorts the screen's canvas on its own.
  void Init(int64_t tableId) override;
  // The base start (which shows it), the message, the listeners, then hidden until a wait.
  void OnStart() override;
  void OnDestroy() override;

  void SetMessage(const std::string& message);
  // Takes down the rejoin-timer notice it posted, then hides.
  void HideWaitingScreen();
  // Posts the rejoin-timer notice: `msg` for `seconds`.
  void SendRejoinTimerMsg(const std::string& msg, float seconds);

private:
  template <class S, class F>
  void Listen(VantrelGames::IOC::InjectSignal<S>& signal, F handler);
  void OnWaitingOnPlayers(int64_t tableId);
  void OnGameQuit(int64_t tableId);
  void HideNotice();

  engine::Handle<engine::Canvas> canvas;
  std::vector<std::function<void()>> mRemovers;
};

}  // namespace PelorinGames::Rummy
