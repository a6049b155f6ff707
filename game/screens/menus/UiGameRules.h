#pragma once
// The rules panel: the localised rules of the table's variant (from the host's game-start data),
// the 61-pool rules for a pool of 61. Init (table id) shows it; it records its opening and its
// closing (when destroyed), and hides on its table's SigHideUserActionPopup. Main thread only.
#include <cstdint>

#include "framework/ioc/Injectable.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiItem.h"
#include "game/core/AnalyticEvent.h"
#include "game/core/SessionModels.h"
#include "game/session/GameSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class UiGameRules : public VantrelGames::UiBase {
public:
  VantrelGames::IOC::InjectSignal<SigHideUserActionPopup> mSigHideUserActionPopup{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  engine::Handle<VantrelGames::UiItem> _Header, _RulesText;
  int64_t mTableID = 0;

  void Init(int64_t tableid);
  void OnStart() override;
  void OnDestroy() override;

private:
  void OnHideUserActionPopup(int64_t tableId);
  void Analytics(AnalyticEvent event);
  bool mListening = false;
};

}  // namespace PelorinGames::Rummy
