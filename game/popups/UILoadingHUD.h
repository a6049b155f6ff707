#pragma once
// The table's loading overlay while it connects and joins: shown from its start until the first sign
// that its table is usable or lost (a failed login, a balance update, a closed connection, the full
// game state, or the table quitting). The loading command places it under the table and gives it
// the table id. Main thread only.
#include <cstdint>

#include "framework/ioc/Injectable.h"
#include "framework/ui/UiBase.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"

namespace PelorinGames::Rummy {

class UILoadingHUD : public VantrelGames::UiBase {
public:
  static constexpr const char* kAssetId = "loadinginfo";

  VantrelGames::IOC::InjectSignal<Networking::SigLoginFailed> mSigLoginFailed{this};
  VantrelGames::IOC::InjectSignal<Networking::SigUpdatePlayerBalance> mSigUpdatePlayerBalance{this};
  VantrelGames::IOC::InjectSignal<Networking::SigConnectionClosed> mSigConnectionClosed{this};
  VantrelGames::IOC::InjectSignal<Networking::SigFullGameState> mSigFullGameState{this};
  VantrelGames::IOC::InjectSignal<SigOnGameQuit> mSigOnGameQuit{this};
  // The table whose loading overlay it is.
  int64_t mTableId = 0;

  void Init(int64_t tableId) { mTableId = tableId; }
  // The base start (which shows it), then the listeners.
  void OnStart() override;
  void OnDestroy() override;

private:
  void HideFor(int64_t tableId);
  void OnLoginFailed(const SM_LOGIN_FAILED& r) { HideFor(r.tableID); }
  void OnUpdatePlayerBalance(const SM_UPDATE_PLAYER_BALANCE& r) { HideFor(r.tableID); }
  void OnConnectionClosed(const SM_CONNECTION_CLOSED& r) { HideFor(r.tableID); }
  void OnFullGameState(const SM_FULL_GAME_STATE& r) { HideFor(r.tableID); }
  bool mListening = false;
};

}  // namespace PelorinGames::Rummy
