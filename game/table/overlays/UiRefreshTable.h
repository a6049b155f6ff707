#pragma once
// The table's refresh button: it asks the game server for the table's full game state (the button's
// tap, the table's hand-size guard, the return from the background and a rejoin all come here),
// shows the loading cursor and blocks the table's cards while the answer is awaited.
//
// A refresh runs: request (status Processing, cards blocked, cursor shown, button off, p209 sent)
// -> SM_FULL_GAME_STATE -> the SM_UPDATE_TABLE that follows it -> 0.25 s -> cursor off, status
// Completed (cards take input) -> 0.2 s -> the button takes taps again. Only the update that
// follows the full state ends a refresh: an update that was already on its way when the request
// went out does not. When the answer never comes, the refresh ends after 10 s all the same
// (cursor off, cards unblocked, the button back), so a lost answer never blocks the table for good.
//
// While one request is awaited (the session's _isLoadingActive) a second sends nothing but marks
// the status Processing and blocks the cards again. While disconnected the button does nothing,
// unless the player is out of the tournament: then a short false loading ends in the table
// closing as on a kick. The waits are tasks of the button; the time-out is a delayed call, which
// deactivation does not stop. Main thread only.
#include <cstdint>

#include "engine/core/Task.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiItem.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class UiRefreshTable : public VantrelGames::UiItem {
public:
  // The waits of a refresh's end and of the false loading, and the time-out, in seconds.
  static constexpr double kCursorOffDelay = 0.25;
  static constexpr double kButtonOnDelay = 0.2;
  static constexpr double kKickDelay = 0.2;
  static constexpr double kTimeout = 10.0;

  VantrelGames::IOC::InjectSignal<SigGetFullGameState> mSigGetFullGameState{this};
  VantrelGames::IOC::InjectSignal<Networking::SigUpdateTable> mSigUpdateTable{this};
  VantrelGames::IOC::InjectSignal<Networking::SigFullGameState> mSigFullGameState{this};
  VantrelGames::IOC::InjectSignal<SigRefreshStatus> mSigRefreshStatus{this};
  VantrelGames::IOC::InjectSignal<Networking::SigClientRequest> mSigClientRequest{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectSignal<Networking::SigConnectionClosed> mSigConnectionClosed{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};

  RefreshStatus mRefreshStatus = RefreshStatus::None;

  void SetTableId(int64_t tableId) { mTableID = tableId; }
  int64_t TableId() const { return mTableID; }

  void OnCreate() override;
  void OnDestroy() override;

  // A tap of the button or the table's hand-size guard: analytics, then the request.
  void OnRefreshGameClicked();
  // For this table and a session only; see the class comment.
  void GetFullGameState(int64_t tableId);
  // An SM_UPDATE_TABLE of this table ends a refresh whose full state has arrived.
  void OnUpdateTable(const SM_UPDATE_TABLE& record);

private:
  void OnFullGameState(const SM_FULL_GAME_STATE& record);
  void OnClicked(VantrelGames::UiItem* item);
  void StartLoading(Networking::SocketModelBase& session);
  void EndLoading();
  void SetStatus(RefreshStatus status);
  // The end of a refresh: the cursor off after 0.25 s, the button on 0.2 s later.
  engine::Task EnableRefreshButton();
  engine::Task KickAfterFalseLoading();
  void OnTimeout();
  Networking::SocketModelBase* Session() const;

  int64_t mTableID = 0;
  // A request is out and its full state has not come yet / has come and its update not yet.
  bool mAwaitingFullState = false;
  bool mAwaitingUpdate = false;
};

}  // namespace PelorinGames::Rummy
