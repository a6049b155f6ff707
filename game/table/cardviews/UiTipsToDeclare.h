#pragma once
// The tips to declare: after a wrong declaration, the server's best arrangement of the player's
// hand, one row per group with its kind and, except on knock-out tables, its points. The game
// core's result phase loads it ("tipstodeclare") under the table and calls Init. It hides itself
// when its back button is tapped (analytics WrongDeclareClose), when a result screen is loaded for
// its table, and when its table loses or regains the connection; hiding tells the table
// (SigTipsToDeclareCloseClick).
//
// At most six groups are shown (a hand never holds more); the rest are logged and left out.
// Main thread only.
#include <cstdint>

#include "engine/core/Object.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiMenu.h"
#include "game/protocol/records/GameStateRecords.h"
#include "game/session/GameSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class UiCardGroupNonInteractiveWithGroupInfo;

class UiTipsToDeclare : public VantrelGames::UiMenu {
public:
  static constexpr size_t kMaxGroups = 6;

  int64_t mTableId = 0;
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectSignal<SigLoadResultsScreen> mSigLoadResultsScreen{this};
  VantrelGames::IOC::InjectSignal<SigTipsToDeclareCloseClick> mSigTipsToDeclareCloseClick{this};
  VantrelGames::IOC::InjectSignal<SigHangleUiOnDisconnectOrConnect> mSigHangleUiOnDisconnectOrConnect{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};

  void OnCreate() override;
  void OnDestroy() override;

  // Places the view under the table, shows its canvas only while the table is the shown one, and
  // makes one row per group of the best hand.
  void Init(const SM_BEST_HAND& record, int64_t tableId, int32_t jokerCardId);
  // Tells the table, then hides.
  void Hide() override;
  // Knock-out tables show the groups without points.
  bool isKnockOut() const;
  // The rows made by Init, in group order.
  const std::vector<engine::Handle<UiCardGroupNonInteractiveWithGroupInfo>>& Rows() const { return mRows; }

private:
  void OnResultsScreenLoaded(Node parent, std::shared_ptr<ResultScreenParameters> parameters,
                             engine::Delegate<void(engine::Handle<UiResultScreenBase>)> loaded, int64_t tableId);
  void OnConnectionChanged(int64_t tableId, bool connected);
  void OnBackClicked(VantrelGames::UiItem* button);
  const Networking::SocketModelBase* Session() const;

  std::vector<engine::Handle<UiCardGroupNonInteractiveWithGroupInfo>> mRows;
  bool mHidden = false;
};

}  // namespace PelorinGames::Rummy
