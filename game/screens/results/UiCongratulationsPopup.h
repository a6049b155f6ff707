#pragma once
// The congratulations after a won practice game at a points table (loaded by the points result
// screen as "uicongratspoints"): the points won, and one button. A player with cash plays now: this
// practice table is left so that a cash game can follow. A player without cash adds cash: every open
// table is closed (none of them reports "GameEnd" to the host) and the host is asked for its
// add-cash screen. Cancel, a new deal or game of the table and the table's user-action hide close it;
// every close is reported (CongratulationPopupCrossClicked). Main thread only.
#include <cstdint>

#include "engine/core/Object.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiBase.h"
#include "game/core/SessionModels.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class UiCongratulationsPopup : public VantrelGames::UiBase {
public:
  static constexpr const char* kAssetId = "uicongratspoints";

  engine::Handle<VantrelGames::UiItem> mDescription;
  engine::Handle<VantrelGames::UiItem> mBtnTxt;
  engine::Handle<VantrelGames::UiItem> mPlayNowButton;
  engine::Handle<VantrelGames::UiItem> mCancelButton;

  VantrelGames::IOC::InjectSignal<SigHideUserActionPopup> mSigHideUserActionPopup{this};
  VantrelGames::IOC::InjectSignal<Networking::SigBeginNewDeal> mSigBeginNewDeal{this};
  VantrelGames::IOC::InjectSignal<Networking::SigBeginNewGame> mSigBeginNewGame{this};
  VantrelGames::IOC::InjectSignal<Networking::SigInitiateLeaveTable> mSigLeaveTable{this};
  VantrelGames::IOC::InjectSignal<Networking::SigSocketDisconnection> mSigSocketDisconnection{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::FlutterWidget::SigSendMessageToFlutter> mSigSendMessageToFlutter{this};
  VantrelGames::IOC::InjectSignal<SigOnGameQuit> mSigOnGameQuit{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};

  void OnCreate() override;
  void OnDestroy() override;
  // Reports the close, then the screen's own hide; once.
  void Hide() override;

  void Init(int64_t tableId, int64_t gameId, double points);
  void OnPlayNowBtnClicked();
  void OnCancelBtnClicked() { Hide(); }

  bool HasCash() const { return mHasCash; }
  int64_t TableId() const { return mTableID; }

private:
  void OnPlayNowClicked(VantrelGames::UiItem*) { OnPlayNowBtnClicked(); }
  void OnCancelClicked(VantrelGames::UiItem*) { OnCancelBtnClicked(); }
  void OnHideUserActionPopup(int64_t tableId);
  void OnBeginNewDeal(Rummy::SM_BEGIN_NEW_DEAL record);
  void OnBeginNewGame(Rummy::SM_BEGIN_NEW_GAME record);

  int64_t mTableID = 0;
  int64_t mGameID = 0;
  bool mHasCash = false;
  bool mHidden = false;
};

}  // namespace PelorinGames::Rummy
