#pragma once
// The declaration and result phase of one table. It holds what Init gives it (the table, the
// table screen's node, which is the result screens' parent, and the local player's seat), and
// keeps from its table's server messages what a result screen shows: game id, deal, round, joker,
// winner and the local player's dropped, away, missed-turn, last-game and wrong-declaration state.
//
// It runs the notices of the phase: "group and declare" with its Declare button and the local
// seat's declaration timer (SM_ALL_DECLARE of another player, or SigShowDeclarationNotification
// with an empty name for the local player's own finish); the wrong-declaration notice with its
// "know more" link (tables of more than two seats), which asks for the best hand and opens the tips
// panel; and "please wait for all players to declare", whose link asks for the declared hands again.
//
// Results (declared hands, final hands, a full state in a result phase) open the table's one result
// screen. A full state of the declaration phase for a player who has declared (not dropped) and has
// no result screen open shows the wait notice instead, as her declaration leaves the table; the
// notice's link brings the screen. The first result loads the screen through SigLoadResultsScreen,
// later ones go through SigResultScreenInit to the open screen. A result that arrives while the
// screen still loads is held and given to the screen once it is there (never a second load); a load
// that fails (the loader answers with no screen) clears the wait. SigResultScreenClosed forgets the
// screen. The winner sound plays once per deal, and only on the shown table. Every handler ignores
// other tables. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"
#include "game/core/SessionModels.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class UiPlayer;
class ResultScreenParameters;

class ResultScreenManager : public VantrelGames::BaseBehaviour {
public:
  static constexpr const char* kWinnerSound = "WinnerSoundNew";
  static constexpr const char* kTipsToDeclareAsset = "tipstodeclare";

  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectSignal<SigShowDeclarationNotification> mSigShowDeclarationNotification{this};
  VantrelGames::IOC::InjectSignal<Networking::SigAllDeclare> mSigAllDeclare{this};
  VantrelGames::IOC::InjectSignal<SigSendNotification> mSigSendNotification{this};
  VantrelGames::IOC::InjectSignal<SigHideNotification> mSigHideNotification{this};
  VantrelGames::IOC::InjectSignal<SigCardArrangementDeclared> mSigCardArrangementDeclared{this};
  VantrelGames::IOC::InjectSignal<SigPlayStep> mSigPlayStep{this};
  VantrelGames::IOC::InjectSignal<Networking::SigClientRequest> mSigClientRequest{this};
  VantrelGames::IOC::InjectSignal<Networking::SigBestHand> mSigBestHand{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::SigLoadAssetFromBundle> mSigLoadAssetFromBundle{this};
  VantrelGames::IOC::InjectSignal<SigLoadResultsScreen> mSigLoadResultsScreen{this};
  VantrelGames::IOC::InjectSignal<SigResultScreenInit> mSigResultScreenInit{this};
  VantrelGames::IOC::InjectSignal<SigShowLastGameMessageAtBottom> mSigShowLastGameMessageAtBottom{this};
  VantrelGames::IOC::InjectSignal<SigNextGameTimeLeftInFullGameState> mSigNextGameTimeLeftInFullGameState{this};
  VantrelGames::IOC::InjectSignal<SigChangeGameState> mSigChangeGameState{this};
  VantrelGames::IOC::InjectSignal<SigChangeGameLogGameState> mSigChangeGameLogGameState{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::SigUploadDeviceLogs> mSigUploadDeviceLogs{this};
  VantrelGames::IOC::InjectSignal<Networking::SigTournamentNextRoundStartTime> mSigTournamentNextRoundStartTime{this};

  void Init(int64_t tableId, engine::GameObject* tableNode, UiPlayer* localPlayer);
  void OnDestroy() override;

  int64_t TableId() const { return mTableId; }
  engine::GameObject* TableNode() const { return mTableNode.Get(); }
  UiPlayer* LocalPlayer() const { return mLocalPlayer.Get(); }
  // The id of the declare notice last shown; empty before the first.
  const std::string& DeclareNoticeId() const { return mDeclareNoticeId; }
  const std::string& InvalidDeclarationNoticeId() const { return mInvalidDeclarationNotificationId; }
  const std::string& WaitNoticeId() const { return mPleaseWaitForAllPlayersToDeclareNotif; }
  // Whether the notice last shown asks for a declaration after another player's finish.
  bool IsDeclarationByOtherPlayer() const { return mDeclarationByOtherPlayer; }
  bool HasResultScreen() const { return bool(mResultScreen); }
  bool IsResultScreenLoading() const { return mResultScreenLoading; }
  int64_t WinnerId() const { return mWinnerID; }
  int32_t NumOfConsecutiveMissedTurnsAllowed() const { return mNumOfConsecutiveMissedTurnsAllowed; }
  bool IsDroppedByMissingConsecutiveTurns() const { return mIsMyPlayerDroppedByMissingConsecutiveTurns; }
  GameVariant Variant() const { return mGameVariant; }

  // The notice's Declare button.
  void OnDeclareBtnClicked();
  // The wrong-declaration notice's link: asks for the best hand (listened to once, however often
  // the link is tapped).
  void OnKnowMoreButtonClick();
  // The waiting notice's link: asks for the declared hands again.
  void OnClickHereButtonClick();

protected:
  virtual void OnUpdateTableInfo(const SM_UPDATE_TABLE& record);

private:
  template <class S, class F>
  void Listen(F handler);
  void OnAllDeclare(const SM_ALL_DECLARE& record);
  void OnShowDeclarationNotification(const std::string& name, std::tuple<int64_t, int64_t, int64_t> times);
  void ShowDeclarationNotice(const std::string& name, int64_t timeLeft, int64_t totalTime);
  void LoadDeclaredHands(const SM_DECLARED_PLAYER_HAND_COMBINED& record);
  void LoadFinalHands(const SM_PLAYER_FINAL_HAND_COMBINED& record);
  void LoadFullGameState(const SM_FULL_GAME_STATE& record);
  void OnBeginNewGame(const SM_BEGIN_NEW_GAME& record);
  void OnBeginNewDeal(const SM_BEGIN_NEW_DEAL& record);
  void OnUpdatePlayerStatus(const SM_UPDATE_PLAYER_STATUS& record);
  void UpdatePlayerAwayStatus(const SM_PLAYER_AWAY& record);
  void ApplyMissedTurnRule(int32_t dropOnMissedTurns, int32_t consecutiveTurnsMissedCount);
  void OnInvalidDeclaration(const SM_PLAYER_LOSES_HAND& record);
  void ShowInvalidDeclarationNotice();
  void OnBestHand(SM_BEST_HAND record);
  void ShowPleaseWaitForAllPlayersToDeclareNotification();
  void HideWaitNotice();
  void OnResultScreenLoaded(int64_t tableId);
  void PlayWinnerSoundOnce();
  // Opens or refreshes the table's result screen; `finalResults` shows the last-game line on a
  // newly loaded screen when the player chose the last game.
  void ShowResults(const std::vector<SM_PLAYER_FINAL_HAND>& hands, std::optional<int64_t> timeLeft,
                   const std::string& gameState, bool halfScore, bool finalResults);
  void OnScreenArrived(bool found, bool finalResults);
  void SetWinner(int64_t winner);
  bool IsLocalHandAmong(const std::vector<SM_PLAYER_FINAL_HAND>& hands) const;
  int64_t LocalId() const;
  PlayerStatus LocalSeatStatus() const;
  Networking::SocketModelBase* Session() const;
  void Hide(const std::string& noticeId);

  int64_t mTableId = 0;
  engine::Handle<engine::GameObject> mTableNode;
  engine::Handle<UiPlayer> mLocalPlayer;
  std::string mDeclareNoticeId;
  std::string mInvalidDeclarationNotificationId;
  std::string mPleaseWaitForAllPlayersToDeclareNotif;
  bool mDeclarationByOtherPlayer = false;

  int64_t mGameId = 0;
  int64_t mWinnerID = 0;
  int32_t mCurrentRound = 0;
  int32_t mCurrentDeal = 0;
  int32_t mJokerCardId = 0;
  bool mHasPlayerOptedForLastGame = false;
  bool mIsMyPlayerDroppedFromTheGame = false;
  bool mIsMyPlayerDroppedByMissingConsecutiveTurns = false;
  bool mIsMyPlayerAway = false;
  bool mHasMyPlayerMadeInvalidDeclaration = false;
  int32_t mNumOfConsecutiveMissedTurnsAllowed = 0;
  bool mIsWinnerSoundPlayedOnce = false;
  bool mIsBestDeclareEnabled = false;
  int64_t tournamentNextRoundStartsInTime = 0;
  GameVariant mGameVariant = GameVariant::None;

  engine::Handle<UiResultScreenBase> mResultScreen;
  // A load was asked for and has not answered yet; a result that comes meanwhile waits here.
  bool mResultScreenLoading = false;
  std::shared_ptr<ResultScreenParameters> mPendingParameters;
  bool mPendingFinalResults = false;
  bool mListeningForBestHand = false;
  bool mListening = false;
  std::vector<std::function<void()>> mRemovers;
};

}  // namespace PelorinGames::Rummy
