#pragma once
// The table's refresh overlay: asks the game server for the table's full game state, on a tap of
// its refresh button or when the table finds its hand of the wrong size. One request is out at a
// time: while the session's loading flag is up the loading cursor shows, the table's hand takes no
// taps or drags, and no second request is sent. The answer's rebuild is the table's
// (LoadFullGameState). Main thread only.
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
  // The refresh button, when the template has one: it takes no taps while a request is out.
  engine::Handle<VantrelGames::UiItem> mRefreshBtn;
  RefreshStatus mRefreshStatus = RefreshStatus::None;

  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectSignal<Networking::SigClientRequest> mSigClientRequest{this};
  VantrelGames::IOC::InjectSignal<Networking::SigConnectionClosed> mSigConnectionClosed{this};
  VantrelGames::IOC::InjectSignal<SigRefreshStatus> mSigRefreshStatus{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};

  void SetTableId(int64_t tableId) { mTableId = tableId; }
  int64_t TableId() const { return mTableId; }

  // A tap of the refresh button (and the table's hand-size guard): the analytics event, then the
  // request for this table.
  void OnRefreshGameClicked();
  // Connected: CM_GET_FULL_GAME_STATE (reply "p118") unless a request is already out. Not connected
  // and out of the tournament: a short loading, then the table closes as on a kick. Otherwise, or
  // for another table or a table without a session: nothing.
  void GetFullGameState(int64_t tableId);

private:
  engine::Task CloseAsKicked(int64_t tableId);

  int64_t mTableId = 0;
};

}  // namespace PelorinGames::Rummy
