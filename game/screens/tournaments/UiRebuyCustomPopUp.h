#pragma once
// The rebuy offer of a points tournament, shown over the table when the local player is eliminated
// and may buy back in: the player's chips, the chips needed after a rebuy and the offer (chips for
// a fee), with a countdown bar and the seconds left. Rebuy resets the table and sends
// CM_REQUEST_TOURNAMENT_REJOIN (answered by "p250", which the tournament commands handle); No, the
// back key and the end of the countdown leave the tournament: the table is marked round lost, its
// tournament timer stops and the eliminated dialog (disconnected; its Okay quits) is asked for. When
// the table's pop-up manager refuses that dialog the table is disconnected and quits at once rather
// than staying on screen with no way out. A further elimination of the same table hides the offer.
// Each offer answers once; it destroys itself when hidden. Main thread only.
#include <cstdint>

#include "engine/core/Object.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiProgressBar.h"
#include "game/core/AnalyticEvent.h"
#include "game/core/SessionModels.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"
#include "game/table/overlays/RebuyPopUpView.h"

namespace PelorinGames::Rummy {

class UiRebuyCustomPopUp : public RebuyPopUpView {
public:
  VantrelGames::IOC::InjectSignal<Networking::SigClientRequest> mSigClientRequest{this};
  VantrelGames::IOC::InjectSignal<SigLoadDialogBox> mSigLoadDialogBox{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectSignal<Networking::SigResetTable> mSigResetTable{this};
  VantrelGames::IOC::InjectSignal<SigOnGameQuit> mSigOnGameQuit{this};
  VantrelGames::IOC::InjectSignal<Networking::SigSocketDisconnection> mSigSocketDisconnection{this};
  VantrelGames::IOC::InjectSignal<Networking::SigDisableTournamentTimer> mSigDisableTournamentTimer{this};
  VantrelGames::IOC::InjectSignal<SigResetTournamentIdForAddGameItem> mSigResetTournamentIdForAddGameItem{this};
  VantrelGames::IOC::InjectSignal<Networking::SigEliminatedFromTournament> mSigEliminatedFromTournament{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  engine::Handle<VantrelGames::UiItem> _CurrentChipBalanceMessage;
  engine::Handle<VantrelGames::UiItem> _RequiredChipBalanceMessage;
  engine::Handle<VantrelGames::UiItem> _RebuyValMessage;
  engine::Handle<VantrelGames::UiProgressBar> _ProgressBar;  // the decision countdown
  engine::Handle<VantrelGames::UiItem> _TimeLeft;            // its whole seconds
  // The two buttons of the template.
  engine::Handle<VantrelGames::UiItem> _RebuyBtn;
  engine::Handle<VantrelGames::UiItem> _NoBtn;
  int64_t mTableID = 0;
  int32_t mRebuyFee = 0;
  bool isRebuyAttemptMade = false;

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void Init(const SM_ELIMINATED_FROM_TOURNAMENT& record) override;
  void OnRebuyButtonClick();
  void OnNoButtonClick();

private:
  void OnTimesUp(VantrelGames::UiProgressBarBase*) { OnNoButtonClick(); }
  void OnEliminated(const SM_ELIMINATED_FROM_TOURNAMENT& record);
  void OnRebuyClick(VantrelGames::UiItem*) { OnRebuyButtonClick(); }
  void OnNoClick(VantrelGames::UiItem*) { OnNoButtonClick(); }
  void ShowEliminatedDialogueBoxOnNotRebuying();
  void Analytics(AnalyticEvent event);
  void WriteTimeLeft(int32_t seconds);
  void Listen(bool add);

  int32_t mShownSeconds = -1;  // the seconds `_TimeLeft` shows, so a frame writes only a change
  bool mAnswered = false;      // Rebuy or No was taken: the offer answers once
  bool mListening = false;
};

}  // namespace PelorinGames::Rummy
