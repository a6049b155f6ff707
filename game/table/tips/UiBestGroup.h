#pragma once
// The best-group pop-up: the server's best arrangement of the player's 13 cards beside their own,
// with advice (BestGroupRules), the points the best arrangement would save, and "group now", which
// lays the hand out that way. It shows over its table (canvas on only while the table is the shown
// one) and closes by its close button, "group now", the local player's next turn, any valid
// declaration, or a request to hide the table's user-action pop-ups; hiding hands the table back to
// its auto-drop check. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiItem.h"
#include "game/core/SessionModels.h"
#include "game/protocol/records/GameStateRecords.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"
#include "game/table/tips/BestGroupRules.h"

namespace PelorinGames::Rummy {

class UiCard;
class UiGroupElements;
class UiCardGroupNonInteractiveWithGroupInfo;

class UiBestGroup : public VantrelGames::UiBase {
public:
  // Against the table's dialogs (lower is more important).
  static constexpr int32_t Priority = 5;
  static constexpr const char* kAssetId = "bestgrouppopup";

  int64_t mTableId = 0;
  SM_BEST_HAND m_BEST_HAND;
  engine::Handle<VantrelGames::UiItem> mMessageContainer, mMessage;
  engine::Handle<VantrelGames::UiItem> mCardContainer, mCardMessage;
  engine::Handle<VantrelGames::UiItem> mBottomLayerContainer, mSavedPointsTexts, mAutoGroupBttn;
  // The close button and the read-only group row that is cloned for each best-hand group.
  engine::Handle<VantrelGames::UiItem> mCloseBtn;
  engine::Handle<UiCardGroupNonInteractiveWithGroupInfo> mGroupTemplate;

  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};
  VantrelGames::IOC::InjectSignal<SigAutoGroupHandCards> mSigAutoGroupHandCards{this};
  VantrelGames::IOC::InjectSignal<SigOnLocalPlayerTurnStart> mSigOnLocalPlayerTurnStart{this};
  VantrelGames::IOC::InjectSignal<SigHideUserActionPopup> mSigHideUserActionPopup{this};
  VantrelGames::IOC::InjectSignal<Networking::SigAllDeclare> mSigAllDeclare{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectSignal<SigCheckAutoDrop> mSigCheckAutoDrop{this};

  void OnCreate() override;
  void OnDestroy() override;
  // The base hide, then the table's auto-drop check.
  void Hide() override;

  void Init(const SM_BEST_HAND& record, int64_t tableId, int32_t jokerCardId,
            const std::vector<engine::Handle<UiGroupElements>>& groups, const std::vector<engine::Handle<UiCard>>& cards);
  void OnAutoGroupClick();
  void CrossClicked();

  // What the pop-up showed last.
  const BestGroupAdvice& Advice() const { return mAdvice; }

private:
  void ShowMessage(const std::string& key);
  void ShowCard(int32_t jokerCardId, int32_t savedPoints, const std::string& key);
  void HideForTable(int64_t tableId);
  void OnAllDeclare(const SM_ALL_DECLARE& record) { HideForTable(record.tableID); }
  void OnAutoGroupBtn(VantrelGames::UiItem*) { OnAutoGroupClick(); }
  void OnCloseBtn(VantrelGames::UiItem*) { CrossClicked(); }
  void Analytics(AnalyticEvent event, std::optional<std::string> data);

  BestGroupAdvice mAdvice;
  std::vector<engine::Handle<engine::GameObject>> mRows;
  bool mListening = false;
};

}  // namespace PelorinGames::Rummy
