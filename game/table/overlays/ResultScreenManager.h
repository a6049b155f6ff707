#pragma once
// The declaration and result phase of one table. It holds what Init gives it (the table, the
// table screen's node, which is the result screens' parent, and the local player's seat) and runs
// the declaration notice: when a player has finished validly (SM_ALL_DECLARE, naming the
// finisher) or the local player has finished (SigShowDeclarationNotification with an empty
// name), the notice "group and declare" with its Declare button and the local seat's declaration
// timer; the button sends SigCardArrangementDeclared, on which the table screen declares its
// arrangement. The result screens themselves come with their own work. Main thread only.
#include <cstdint>
#include <string>
#include <tuple>

#include "framework/ioc/ComponentBases.h"
#include "engine/core/Object.h"
#include "framework/ioc/Injectable.h"
#include "game/core/SessionModels.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class UiPlayer;

class ResultScreenManager : public VantrelGames::BaseBehaviour {
public:
  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};
  VantrelGames::IOC::InjectSignal<SigShowDeclarationNotification> mSigShowDeclarationNotification{this};
  VantrelGames::IOC::InjectSignal<Networking::SigAllDeclare> mSigAllDeclare{this};
  VantrelGames::IOC::InjectSignal<SigSendNotification> mSigSendNotification{this};
  VantrelGames::IOC::InjectSignal<SigHideNotification> mSigHideNotification{this};
  VantrelGames::IOC::InjectSignal<SigCardArrangementDeclared> mSigCardArrangementDeclared{this};
  VantrelGames::IOC::InjectSignal<SigPlayStep> mSigPlayStep{this};

  void Init(int64_t tableId, engine::GameObject* tableNode, UiPlayer* localPlayer);
  void OnDestroy() override;

  int64_t TableId() const { return mTableId; }
  engine::GameObject* TableNode() const { return mTableNode.Get(); }
  UiPlayer* LocalPlayer() const { return mLocalPlayer.Get(); }
  // The id of the declare notice last shown; empty before the first.
  const std::string& DeclareNoticeId() const { return mDeclareNoticeId; }
  // Whether the notice last shown asks for a declaration after another player's finish.
  bool IsDeclarationByOtherPlayer() const { return mDeclarationByOtherPlayer; }

  // The notice's Declare button.
  void OnDeclareBtnClicked();

private:
  void Listen(bool add);
  void OnAllDeclare(SM_ALL_DECLARE record);
  void OnShowDeclarationNotification(std::string name, std::tuple<int64_t, int64_t, int64_t> times);
  void ShowDeclarationNotice(const std::string& name, int64_t timeLeft, int64_t totalTime);

  int64_t mTableId = 0;
  engine::Handle<engine::GameObject> mTableNode;
  engine::Handle<UiPlayer> mLocalPlayer;
  std::string mDeclareNoticeId;
  bool mDeclarationByOtherPlayer = false;
  bool mListening = false;
};

}  // namespace PelorinGames::Rummy
