#pragma once
// The not-enough-cash notice of a cash table, with an add-cash button. Adding cash leaves every open
// table (each disconnects and quits), then asks the host for its add-cash screen ("ShowUI" with
// "AddCash" from "GAME_TABLE_LOW_CASH"); closing leaves only this table. Main thread only.
#include <cstdint>

#include "engine/core/Object.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiItem.h"
#include "game/core/SessionModels.h"
#include "game/protocol/records/ConnectionRecords.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class UiNotEnoughCash : public VantrelGames::UiBase {
public:
  static constexpr const char* kAssetId = "notenoughcash";

  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};
  VantrelGames::IOC::InjectSignal<SigOnGameQuit> mSigOnGameQuit{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::FlutterWidget::SigSendMessageToFlutter> mSigSendMessageToFlutter{this};
  VantrelGames::IOC::InjectSignal<Networking::SigSocketDisconnection> mSigSocketDisconnection{this};
  engine::Handle<VantrelGames::UiItem> message;
  engine::Handle<VantrelGames::UiItem> btnTxt;
  // The two buttons of the template.
  engine::Handle<VantrelGames::UiItem> mAddCashBtn;
  engine::Handle<VantrelGames::UiItem> mCloseBtn;
  int64_t mTableID = 0;

  void OnCreate() override;
  void OnDestroy() override;

  void Init(const SM_NOT_ENOUGH_FUNDS& record);
  void OnAddCash();
  void OnClose();

private:
  void OnAddCashClick(VantrelGames::UiItem*) { OnAddCash(); }
  void OnCloseClick(VantrelGames::UiItem*) { OnClose(); }
};

}  // namespace PelorinGames::Rummy
