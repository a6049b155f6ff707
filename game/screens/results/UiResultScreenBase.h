#pragma once
// What every result screen shares: one row per player (UiPlayerFinalHandBase), the joker, the game
// id, the declaration line with the seconds other players have left to declare, the bottom line with
// the countdown to the next deal or game (or a tournament or last-game text), the bar that runs the
// declaration timer and the countdown, the half-score notice and the leave-table button with its
// confirmation.
//
// The table's ResultScreenManager opens the screen through CmdLoadResultsScreen, which calls Init;
// later results of the table reach the same screen (SigResultScreenInit), which then moves and
// re-initialises its rows in place and never adds one. The leave button goes for the last 3 s of a
// countdown, its open dialog with it. Every way of closing tells the manager
// (SigResultScreenClosed); a closed screen is destroyed and its listeners go with it.
//
// Texts change only when their second does; a frame in which it does not allocates nothing. The
// variants (UiResultScreens.h) add the countdown, the missed-turn and away handling and their texts.
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ioc/InjectBindings.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiMenu.h"
#include "framework/ui/UiProgressBar.h"
#include "game/core/HostRecords.h"
#include "game/core/SessionModels.h"
#include "game/core/TableStates.h"
#include "game/protocol/records/FinalHandRecords.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class ResultScreenParameters;
class UiCardNonInteractive;
class UiPlayerFinalHandBase;
class UiRummyDialogBox;

class UiResultScreenBase : public VantrelGames::UiMenu {
public:
  engine::Handle<VantrelGames::UiItem> mGameId;
  engine::Handle<VantrelGames::UiItem> mDeclarationTimeLeftForOtherPlayersText;
  engine::Handle<VantrelGames::UiItem> mNextGameCountdownTimerText;
  engine::Handle<VantrelGames::UiItem> mLeaveTableButton;
  engine::Handle<VantrelGames::UiProgressBar> mUiProgressBar;
  engine::Handle<VantrelGames::UiItem> mHalfScoreApplicableMessageContainer;
  engine::Handle<VantrelGames::UiItem> mHalfScoreApplicableMessage;
  engine::Handle<VantrelGames::UiItem> mRoundSeprator;
  engine::Handle<VantrelGames::UiItem> mRoundLabel;
  engine::Handle<VantrelGames::UiItem> mRoundlNo;
  engine::Handle<VantrelGames::UiItem> _DealNumText;
  engine::Handle<VantrelGames::UiItem> _DealNumLabel;
  engine::Handle<VantrelGames::UiItem> _DealNumSeperator;
  engine::Handle<VantrelGames::UiProgressBar> mTournamentNextGameTime;
  engine::Handle<UiCardNonInteractive> mJokerCard;
  // Optional: opens the main panel while the declaration timer runs.
  engine::Handle<VantrelGames::UiItem> mKnowMoreButton;
  // No code sets it; the template's value goes to every row.
  bool mIsCashGame = false;

  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};
  VantrelGames::IOC::InjectSignal<SigResultScreenClosed> mSigResultScreenClosed{this};
  VantrelGames::IOC::InjectSignal<SigShowWaitForAllPlayersToDeclareNotif> mSigShowWaitForAllPlayersToDeclareNotif{this};
  VantrelGames::IOC::InjectSignal<SigSendNotification> mSigSendNotification{this};
  VantrelGames::IOC::InjectSignal<SigLoadDialogBox> mSigLoadDialogBox{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectSignal<SigSendLeaveTableEventAnalytics> mSigSendLeaveTableEventAnalytics{this};
  VantrelGames::IOC::InjectSignal<SigChangeGameLogGameState> mSigChangeGameLogGameState{this};
  VantrelGames::IOC::InjectSignal<Networking::SigTournamentNextRoundStartTime> mSigTournamentNextRoundStartTime{this};
  VantrelGames::IOC::InjectSignal<Networking::SigClientRequest> mSigClientRequest{this};
  VantrelGames::IOC::InjectSignal<Networking::SigInitiateLeaveTable> mSigInitiateLeaveTable{this};

  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;
  // Tells the manager, then the waiting notice (declaration running) or the last-game notice, the
  // tournament time handed to the table, and the screen's own hide.
  void Hide() override;

  virtual void Init(const ResultScreenParameters& parameters, int64_t tableId);
  virtual void OnGameEndShowMissedConsecutiveTurnsDialogueBox() = 0;
  // The leave button has gone for the countdown's last seconds: its dialog goes too.
  virtual void OnLeaveBtnTimerEnd();
  virtual std::string GetNextGameBeginMessage(int32_t remainingSeconds) = 0;
  virtual void StartNextGameCountdown(int32_t seconds, bool showLeaveTableButton);
  // The bar's emptied callback of a countdown: the screen closes.
  virtual void OnBeginNextDeal(VantrelGames::UiProgressBarBase* bar);
  virtual void OnBeginNewGame(const SM_BEGIN_NEW_GAME& record);
  virtual void OnDeclarationComplete(VantrelGames::UiProgressBarBase* bar);
  virtual void SetUpANewUi(const std::vector<SM_PLAYER_FINAL_HAND>& hands, GameStateEnum state);
  virtual UiPlayerFinalHandBase* GetUiPlayerFinalHand(const std::string& userName) = 0;
  virtual std::string GetBottomBarMessageForTournament();

  void ShowLastGameMessageAtBottom();
  void ShowDeclarationText(bool show);
  void SetUpResults(const std::vector<SM_PLAYER_FINAL_HAND>& hands, GameStateEnum state);
  void OnLeaveGameButtonClick();
  void OnKnowMoreButtonClick();

  int64_t TableId() const { return mTableID; }
  int64_t WinnerId() const { return mWinnerId; }
  bool IsDeclarationTimerRunning() const { return mIsDeclarationtimerRunning; }
  GameStateEnum State() const { return mGameStateEnum; }
  UiPlayerFinalHandBase* RowOf(int64_t userId) const;
  size_t RowCount() const { return mPlayerFinalHandsLookUpTable.size(); }
  UiRummyDialogBox* LeaveDialog() const { return mLeaveTableDialogBox.Get(); }
  bool IsLastGameOfTournament() const { return mIsLastGameOfTournament; }

protected:
  // Listens until the screen is destroyed.
  template <class S, class F>
  void Listen(F handler) {
    const VantrelGames::IOC::BindingTable* bindings = VantrelGames::IOC::InjectBindings::CurrentBindings();
    const auto bound = bindings != nullptr ? bindings->find(typeid(S)) : decltype(bindings->end()){};
    if (bindings == nullptr || bound == bindings->end()) return;
    std::shared_ptr<S> signal = std::static_pointer_cast<S>(bound->second);
    const auto listener = S::Listener::Bind(this, std::move(handler));
    signal->AddListener(listener);
    std::weak_ptr<S> weak = signal;
    mRemovers.push_back([weak, listener] {
      if (std::shared_ptr<S> alive = weak.lock()) alive->RemoveListener(listener);
    });
  }
  // The missed-turns question of the single-deal screens, kept in `keep`: Yes asks for a similar
  // table, No and close leave the table.
  void LoadMissedTurnsDialog(engine::Handle<UiRummyDialogBox>& keep);
  // Sends the local connection close that ends the table as if the server had closed it.
  void CloseConnectionLocally(Networking::SigConnectionClosed* signal);
  void UpdateExistingUi(const std::vector<SM_PLAYER_FINAL_HAND>& hands, GameStateEnum state);
  // The plain screen hide after the shared close: the leave dialog and the manager told.
  void CloseScreen();
  void RunBar(float seconds, VantrelGames::UiProgressBarBase::Callback onEmpty);
  void ShowLastGameNotification();
  const Networking::SocketModelBase* Session() const;
  Networking::SocketModelBase* MutableSession() const;
  bool IsTournament() const;
  GameVariant TableVariant() const;
  void SetBottomLine(const std::string& text);
  static void SetShown(VantrelGames::UiItem* item, bool shown);
  static bool IsShown(const VantrelGames::UiItem* item);
  static void SetText(VantrelGames::UiItem* item, const std::string& text);
  // The hands the screen may show: one per player, at most one per seat of the table.
  std::vector<SM_PLAYER_FINAL_HAND> Bounded(const std::vector<SM_PLAYER_FINAL_HAND>& hands) const;
  // Forces the next frame to write its texts (a new countdown or line).
  void ResetShownSecond() { mShownSecond = -1; }

  engine::Handle<UiRummyDialogBox> mLeaveTableDialogBox;
  std::map<int64_t, engine::Handle<UiPlayerFinalHandBase>> mPlayerFinalHandsLookUpTable;
  int64_t mCachedGameId = 0;
  bool mIsDeclarationtimerRunning = false;
  bool mHasPlayerOptedForLastGame = false;
  int64_t mWinnerId = 0;
  double mWinnings = 0;
  int32_t mJokerCardId = 0;
  int64_t mMyPlayerUserId = 0;
  int64_t mTableID = 0;
  bool mIsDroppedFromTheGame = false;
  bool mIsMyPlayerDroppedByMissingConsecutiveTurns = false;
  bool mIsPlayerAway = false;
  int32_t mCurrentDeal = 0;
  int32_t mNumOfConsecutiveMissedTurnsAllowed = 0;
  GameStateEnum mGameStateEnum = GameStateEnum::NONE;
  bool mIsHalfScoreApplicable = false;
  bool mIsBestDeclareEnabled = false;
  GameVariant mGameVariant = GameVariant::None;
  bool mIsLastGameOfTournament = false;
  std::vector<std::function<void()>> mRemovers;

private:
  void OnLeaveClicked(VantrelGames::UiItem*) { OnLeaveGameButtonClick(); }
  void OnKnowMoreClicked(VantrelGames::UiItem*) { OnKnowMoreButtonClick(); }
  void ShowWinner(const SM_PLAYER_WINS_GAME& record);
  void OnFullGameStateReceived(const SM_FULL_GAME_STATE& record);
  void OnTournamentNextRoundStartTime(SM_TOURNAMENT_NEXT_ROUND_START_TIME record);
  void OnTournamentTimeEnded(VantrelGames::UiProgressBarBase* bar);
  void ListenToTournamentTime(bool listen);

  bool mListeningToTournamentTime = false;
  bool mClosed = false;
  // The second whose texts are shown, and whether they were the declaration's; -1 before the first.
  int32_t mShownSecond = -1;
  bool mShownDeclaration = false;
};

}  // namespace PelorinGames::Rummy
