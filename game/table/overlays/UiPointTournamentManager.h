#pragma once
// A tournament table's companion for the local player's elimination and the last-game notice. On an
// elimination it offers the rebuy where one is available and the balance covers its fee; otherwise
// the table leaves the tournament: the timer stops, the table is disconnected and reset, and a
// Points table shows the eliminated dialog (with the chip counts where only the balance was short),
// whose Okay quits the table; a Deals table shows the round-lost dialog. A Points table whose
// eliminated dialog the pop-up manager refuses is quit at once (it is disconnected already). It holds
// the tournament clock and passes it its table. Each handler acts only for its own table.
// Main thread only.
#include <cstdint>

#include "engine/core/Object.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"
#include "framework/ioc/SignalSubscriptions.h"
#include "game/core/SessionModels.h"
#include "game/protocol/records/TournamentRecords.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class UiRummyDialogBox;
class UiTournamentTimer;

class UiPointTournamentManager : public VantrelGames::BaseBehaviour {
public:
  engine::Handle<UiTournamentTimer> mUiTournamentTimer;

  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};
  VantrelGames::IOC::InjectSignal<Networking::SigEliminatedFromTournament> mSigEliminatedFromTournament{this};
  VantrelGames::IOC::InjectSignal<SigLoadDialogBox> mSigLoadDialogBox{this};
  VantrelGames::IOC::InjectSignal<Networking::SigResetTable> mSigResetTable{this};
  VantrelGames::IOC::InjectSignal<SigOnGameQuit> mSigOnGameQuit{this};
  VantrelGames::IOC::InjectSignal<Networking::SigSocketDisconnection> mSigSocketDisconnection{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectSignal<SigHideAllNotificationOfTable> mSigHideAllNotificationOfTable{this};
  VantrelGames::IOC::InjectSignal<Networking::SigDisableTournamentTimer> mSigDisableTournamentTimer{this};
  VantrelGames::IOC::InjectSignal<SigResetTournamentIdForAddGameItem> mSigResetTournamentIdForAddGameItem{this};
  VantrelGames::IOC::InjectSignal<Networking::SigLastGameInTournament> mSigLastGameInTournament{this};
  VantrelGames::IOC::InjectSignal<SigSendNotification> mSigSendNotification{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::SigLoadAssetFromBundle> mSigLoadAssetFromBundle{this};

  int64_t mTableID = 0;

  // Stores the table in itself and in its timer.
  void SetTableId(int64_t tableId);
  int64_t TableId() const { return mTableID; }

  void OnCreate() override;
  void OnDestroy() override;

  void OnEliminated(const SM_ELIMINATED_FROM_TOURNAMENT& record);
  void OnLastGameInTournamentPacketReceived(const SM_LAST_GAME_IN_TOURNAMENT& record);
  // Loads the rebuy offer onto the table and starts it with the record.
  void ShowRebuyPopUp(const SM_ELIMINATED_FROM_TOURNAMENT& record);
  // A Deals table's round-lost dialog (its time-out text when the game timed out).
  void ShowLosePopup(const SM_ELIMINATED_FROM_TOURNAMENT& record);

private:
  Networking::SocketModelBase* Session() const;
  GameVariant Variant() const;
  void ShowEliminatedPopup(const SM_ELIMINATED_FROM_TOURNAMENT& record, bool lowBalance);
  void OnEliminatedPopupShown(UiRummyDialogBox& box, bool lowBalance);

  VantrelGames::IOC::SignalSubscriptions mSubscriptions;
  // Whether the last eliminated dialog asked for was opened.
  bool mEliminatedPopupShown = false;
};

}  // namespace PelorinGames::Rummy
