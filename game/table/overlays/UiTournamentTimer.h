#pragma once
// A tournament table's game clock: "hh:mm:ss" left, drawn as the text of a bar that runs from full
// to empty over the server's time. It blinks between two colours while the minutes part is 2 or
// less, and once no new game may start any more (the tournament information's seconds) it reminds
// the local player, during their own turn and once per turn, to declare. Another player's turn, the
// tournament's prize, an elimination or the promoted-players list take the reminder down. A
// zero time, a disable and its creation hide the clock; at its end the background stays on.
// The clock's text is formatted only when its second changes. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "framework/ioc/Injectable.h"
#include "framework/ioc/SignalSubscriptions.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiProgressBar.h"
#include "game/core/SessionModels.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class UiTournamentTimer : public VantrelGames::UiItem {
public:
  engine::Handle<VantrelGames::UiItem> mGameTimeLeftBG;
  engine::Handle<VantrelGames::UiProgressBar> mGameTimeLeft;
  // [0] the normal text colour, [1] and [2] the two blink colours.
  std::vector<engine::Color> mGameTimerColor{engine::Color{1, 1, 1, 1}, engine::Color{1, 0.3f, 0.3f, 1},
                                             engine::Color{1, 1, 1, 1}};

  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectSignal<Networking::SigGameTimeLeft> mSigGameTimeLeft{this};
  VantrelGames::IOC::InjectSignal<Networking::SigPlayerTurnBegin> mSigPlayerTurnBegin{this};
  VantrelGames::IOC::InjectSignal<Networking::SigTournamentInfo> mSigTournamentInfo{this};
  VantrelGames::IOC::InjectSignal<SigOnLocalPlayerTurnStart> mSigOnLocalPlayerTurnStart{this};
  VantrelGames::IOC::InjectSignal<Networking::SigTournamentPrize> mSigTournamentPrize{this};
  VantrelGames::IOC::InjectSignal<Networking::SigEliminatedFromTournament> mSigEliminatedFromTournament{this};
  VantrelGames::IOC::InjectSignal<Networking::SigTournamentPromotedPlayersList> mSigTournamentPromotedPlayersList{this};
  VantrelGames::IOC::InjectSignal<Networking::SigDisableTournamentTimer> mSigDisableTournamentTimer{this};
  VantrelGames::IOC::InjectSignal<SigSendNotification> mSigSendNotification{this};
  VantrelGames::IOC::InjectSignal<SigHideNotification> mSigHideNotification{this};

  int64_t mTableID = 0;
  bool mIsDeclareNotifShown = false;
  // Seconds before the end after which no new game starts; unknown until the information arrives.
  std::optional<int32_t> mNoNewGameTimeInSecs;
  bool mIsItMyPlayerTurn = false;
  std::string mDeclareNotifId;

  void SetTableId(int64_t tableId) { mTableID = tableId; }

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  virtual void OnPlayerTurnBegin(const SM_PLAYER_TURN_BEGIN& record);
  // Clears the turn flag and takes the reminder down.
  void ResetDeclareNotif();
  // The clock's text for the bar's time left; posts the declare reminder when it is due.
  std::string GetGameTimeLeft();
  // "hh:mm:ss" for whole seconds (negative counts as 0).
  static std::string FormatTimeLeft(int32_t seconds);

private:
  void OnGameTimeLeft(const SM_GAME_TIME_LEFT& record);
  void OnTimerEmpty(VantrelGames::UiProgressBarBase* bar);
  void StopClock();
  void HideDeclareNotif();
  void PostDeclareNotif();
  bool IsTournamentTable() const;
  void SetClockColour(const engine::Color& colour);

  VantrelGames::IOC::SignalSubscriptions mSubscriptions;
  // The whole second shown last; -1 when none is.
  int32_t mShownSecond = -1;
};

}  // namespace PelorinGames::Rummy
