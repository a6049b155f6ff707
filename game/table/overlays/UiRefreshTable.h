#pragma once
// The table's refresh overlay: asks the game server for the table's full game state (a tap of its
// refresh button, the table's hand-size guard, the return from the background and a rejoin all come
// here), shows the loading cursor and blocks the table's cards while the answer is awaited. The
// answer's rebuild is the table's (LoadFullGameState).
//
// The spinner of a refresh is the game's own (UiLoadingCursorRummy), installed at the first refresh.
//
// A refresh runs: request (status Processing, cards blocked, cursor shown, button off, p209 sent)
// -> SM_FULL_GAME_STATE -> the SM_UPDATE_TABLE that follows it -> 0.25 s -> cursor off, status
// Completed (cards take input) -> 0.2 s -> the button takes taps again. Only the update that
// follows the full state ends a refresh: an update already on its way when the request went out
// does not. When the answer never comes, the refresh ends after 10 s all the same (cursor off, cards
// unblocked, the button back), so a lost answer never blocks the table for good.
//
// One request is out at a time (the session's _isLoadingActive): a second ask sends nothing but
// marks the status Processing and blocks the cards again. While disconnected the overlay does
// nothing, unless the player is out of the tournament: then a short false loading ends in the table
// closing as on a kick. The waits are tasks of the overlay; the time-out is a delayed call, which
// deactivation does not stop. Main thread only.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiItem.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class UiRefreshTable : public VantrelGames::UiBase {
public:
  // The waits of a refresh's end and the time-out of a lost answer, in seconds.
  static constexpr double kCursorOffDelay = 0.25;
  static constexpr double kButtonOnDelay = 0.2;
  static constexpr double kTimeout = 10.0;

  // The refresh button, when the template has one: its tap asks; it takes no taps while a request
  // is out.
  engine::Handle<VantrelGames::UiItem> mRefreshBtn;
  RefreshStatus mRefreshStatus = RefreshStatus::None;

  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectSignal<Networking::SigClientRequest> mSigClientRequest{this};
  VantrelGames::IOC::InjectSignal<Networking::SigConnectionClosed> mSigConnectionClosed{this};
  VantrelGames::IOC::InjectSignal<SigRefreshStatus> mSigRefreshStatus{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectSignal<SigGetFullGameState> mSigGetFullGameState{this};
  VantrelGames::IOC::InjectSignal<Networking::SigUpdateTable> mSigUpdateTable{this};
  VantrelGames::IOC::InjectSignal<Networking::SigFullGameState> mSigFullGameState{this};

  void SetTableId(int64_t tableId) { mTableId = tableId; }
  int64_t TableId() const { return mTableId; }

  void OnCreate() override;
  void OnDestroy() override;

  // A tap of the refresh button (and the table's hand-size guard): the analytics event, then the
  // request for this table.
  void OnRefreshGameClicked();
  // Connected: CM_GET_FULL_GAME_STATE (reply "p118") unless a request is already out. Not connected
  // and out of the tournament: a short loading, then the table closes as on a kick. Otherwise, or
  // for another table or a table without a session: nothing.
  void GetFullGameState(int64_t tableId);
  // An SM_UPDATE_TABLE of this table ends a refresh whose full state has arrived.
  void OnUpdateTable(const SM_UPDATE_TABLE& record);

private:
  engine::Task CloseAsKicked(int64_t tableId);
  // The end of a refresh: the cursor off after 0.25 s, the button on 0.2 s later.
  engine::Task EnableRefreshButton();
  void OnFullGameState(const SM_FULL_GAME_STATE& record);
  void OnRefreshBtnClick(VantrelGames::UiItem* button);
  void OnTimeout();
  void EndLoading();
  void SetStatus(RefreshStatus status);
  void SetButtonOn(bool on);

  int64_t mTableId = 0;
  // A request is out and its full state has not come yet / has come and its update not yet.
  bool mAwaitingFullState = false;
  bool mAwaitingUpdate = false;
};

}  // namespace PelorinGames::Rummy
