#pragma once
// The bar across the top of one table screen: the table's name, the game id with the deal, the
// entry fee, the player's balance and the prize, the tournament round, and the buttons to leave
// the table (asking first, with a text that says when leaving counts as a drop), open the table
// menu, the scoreboard, the game information and rules, the leaderboard, the security information
// and add cash. Each table holds its own bar; every handler but the table-loaded one ignores other
// tables. What the buttons open is reached through signals and loaded panels; a missing one leaves
// the bar working. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiMenu.h"
#include "game/core/AnalyticEvent.h"
#include "game/core/SessionModels.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class UiRummyDialogBox;

class UiHud : public VantrelGames::UiMenu {
public:
  static constexpr const char* PRIZE_FLY_OUT_ANIM_NAME = "PrizeFlyOut";

  // ---- set on the template (any may be absent) ----
  engine::Handle<VantrelGames::UiItem> _GameId;
  engine::Handle<VantrelGames::UiItem> _GameIdAndTableNameSeperator;
  engine::Handle<VantrelGames::UiItem> _Balance;
  engine::Handle<VantrelGames::UiItem> _TableName;
  engine::Handle<VantrelGames::UiItem> _EntryFee;
  engine::Handle<VantrelGames::UiItem> _EntryFeeContainer, _PrizeContainer;
  engine::Handle<engine::GameObject> _BalanceContainer, _EntryFeeAndBalanceSeperator;
  engine::Handle<VantrelGames::UiItem> _BalanceAndPrizeSeperator;
  engine::Handle<VantrelGames::UiItem> _Prize;
  engine::Handle<VantrelGames::UiItem> mExitButton, mSettingButton, mTopBar, mBtnScoreBoard;
  engine::Handle<VantrelGames::UiItem> _EntryFeeCurrencyImage, _BalanceCurrencyImage, _PrizeCurrencyImage;
  engine::Handle<VantrelGames::UiItem> _AddCashButton;
  engine::Handle<VantrelGames::UiItem> _SnGGameInfoBtn;
  engine::Handle<VantrelGames::UiItem> _Round, _Deal, _DealAndBalanceSeprator;
  engine::Handle<VantrelGames::UiItem> mBtnGameInfo, mBtnLeaderboard;
  engine::Handle<VantrelGames::UiItem> mPrize, mPrizeSeperator;
  engine::Handle<VantrelGames::UiItem> mBtnShield;

  // Start positions of the prize-change labels, and the last one used.
  std::vector<int32_t> mFlyOutValRange{16, 26, 36, 46, 56, 66};
  int32_t mlastFlyOutVal = 55;

  // ---- injected ----
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};
  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectSignal<SigShowSettings> mSigShowSettings{this};
  VantrelGames::IOC::InjectSignal<SigShowShieldPopUp> mSigShowShieldPopUp{this};
  VantrelGames::IOC::InjectSignal<SigAddCash> mSigAddCash{this};
  VantrelGames::IOC::InjectSignal<SigShowRankPopUp> mSigShowRankPopUp{this};
  VantrelGames::IOC::InjectSignal<SigLoadScoreBoardScreen> mSigLoadScoreBoardScreen{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::SigLoadAssetFromBundle> mSigLoadAssetFromBundle{this};
  VantrelGames::IOC::InjectSignal<SigLoadDialogBox> mSigLoadDialogBox{this};
  VantrelGames::IOC::InjectSignal<SigCheckAutoDrop> mSigCheckAutoDrop{this};
  VantrelGames::IOC::InjectSignal<SigSendLeaveTableEventAnalytics> mSigSendLeaveTableEventAnalytics{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectSignal<Networking::SigUpdatePlayerBalance> mSigUpdatePlayerBalance{this};
  VantrelGames::IOC::InjectSignal<SigOnGameQuit> mSigOnGameQuit{this};
  VantrelGames::IOC::InjectSignal<Networking::SigBeginNewGame> mSigBeginNewGame{this};
  VantrelGames::IOC::InjectSignal<Networking::SigBeginNewDeal> mSigBeginNewDeal{this};
  VantrelGames::IOC::InjectSignal<Networking::SigUpdateTable> mSigUpdateTable{this};
  VantrelGames::IOC::InjectSignal<SigTableLoaded> mSigTableLoaded{this};
  VantrelGames::IOC::InjectSignal<SigUpdateExitBttn> mSigUpdateExitBttn{this};
  VantrelGames::IOC::InjectSignal<Networking::SigUpdatedPrizePool> mSigUpdatedPrizePool{this};
  VantrelGames::IOC::InjectSignal<Networking::SigGameOver> mSigGameOver{this};
  VantrelGames::IOC::InjectSignal<Networking::SigFullGameState> mSigFullGameState{this};
  VantrelGames::IOC::InjectSignal<SigHideTopBar> mSigHideTopBar{this};
  VantrelGames::IOC::InjectSignal<SigChangeGameState> mSigChangeGameState{this};
  VantrelGames::IOC::InjectSignal<SigShowScoreBoardBtn> mSigShowScoreBoardBtn{this};
  VantrelGames::IOC::InjectSignal<Networking::SigShowTossInProgress> mSigShowTossInProgress{this};
  VantrelGames::IOC::InjectSignal<Networking::SigPlayerFirstTurnOver> mSigPlayerFirstTurnOver{this};
  VantrelGames::IOC::InjectSignal<Networking::SigResetTable> mSigResetTable{this};
  VantrelGames::IOC::InjectSignal<Networking::SigSnGTimersConfig> mSigSnGTimersConfig{this};
  VantrelGames::IOC::InjectSignal<Networking::SigTournamentInfo> mSigTournamentInfo{this};
  VantrelGames::IOC::InjectSignal<Networking::SigTournamentCashPoolChanged> mSigTournamentCashPoolChanged{this};
  VantrelGames::IOC::InjectSignal<Networking::SigViewResultsTimeRemaining> mSigViewResultsTimeRemaining{this};

  // ---- state ----
  std::string mGameId;
  engine::Handle<UiRummyDialogBox> mLeaveDialogBox, mRejoinPopUp;
  int32_t mDropPoints = 20;
  bool isGameInfoClicked = false;
  bool isLeaderboardClicked = false;
  int64_t mTableID = 0;
  std::optional<SM_SPIN_AND_GO_TIMERS_CONFIG> mSM_SPIN_AND_GO_TIMERS_CONFIG;

  void OnCreate() override;
  void OnDestroy() override;

  // Called by the table from its own Init: the table, the currency icons, the tournament buttons.
  void Init(int64_t tableId);
  int64_t TableId() const { return mTableID; }

  // ---- button handlers ----
  void OnHamburgerIconClick(VantrelGames::UiItem* item);
  void OnShielButtonClick(VantrelGames::UiItem* item);
  void OnAddCashButtonClick(VantrelGames::UiItem* item);
  void OnClickLeaderboard(VantrelGames::UiItem* item);
  void OnClickGameInfo(VantrelGames::UiItem* item);
  void OnSnGGameInfoBtnClick(VantrelGames::UiItem* item);
  void OnScoreBoardBtnClick(VantrelGames::UiItem* item);
  // The leave button: asks first, with the drop-and-leave text where leaving now counts as a drop.
  void OnGameExit(VantrelGames::UiItem* item);

  // ---- what the bar shows ----
  void SetTableInfo(const SM_UPDATE_TABLE& record);
  void SetGameId(const std::string& text);
  void SetGameId(const std::string& text, int32_t deal);
  // The decimal game id; empty while the local player waits.
  void SetGameId(int64_t tableId, int64_t gameId);
  void SetPrize(const std::string& text);
  // Leaving now counts as a drop: a running points, sit-and-go or knock-out game outside
  // tournaments in which the local player plays.
  bool CheckIfDropAndLeave() const;
  // The game id label keeps its text: a masked table between games, or a waiting player.
  bool IsMasking() const;
  void ResetHudView();

  // ---- handlers ----
  void OnPlayerBalanceUpdated(const SM_UPDATE_PLAYER_BALANCE& record);
  void OnGameQuitClicked(int64_t tableId);
  void OnBeginNewGame(const SM_BEGIN_NEW_GAME& record);
  void SetDealNumber(const SM_BEGIN_NEW_DEAL& record);
  void OnTableLoaded(int64_t tableId);
  void OnUpdateExitBttn(int64_t tableId, bool enabled);
  void OnUpdatePrizePool(const SM_UPDATE_PRIZE_POOL& record);
  void OnGameOver(int64_t tableId);
  void OnFullGameState(const SM_FULL_GAME_STATE& record);
  void OnHideTopBar(int64_t tableId);
  void OnGameStateChange(int64_t tableId, GameStateEnum state);
  void OnShowScoreBoardBtn(bool show, int64_t tableId);
  void OnTossShowMessage(const SM_SHOW_TOSS_IN_PROGRESS& record);
  void OnPlayerFirstTurnOver(const SM_PLAYER_FIRST_TURN_OVER& record);
  void OnResetTable(int64_t tableId);
  void OnSnGTimerConfigReceived(const SM_SPIN_AND_GO_TIMERS_CONFIG& record);
  void OnTournamentInfo(const SM_TOURNAMENT_INFO& record);
  void OnCashPoolChanged(const SM_TOURNAMENT_CASH_POOL_CHANGED& record);
  void StartNextGameCountdown(const SM_VIEW_RESULTS_TIME_REMAINING& record);

  // The start position for the next prize-change label: any of mFlyOutValRange but the last one.
  int32_t NextFlyOutValue();
  // Seeds the draw of start positions (tests).
  void SeedFlyOut(uint32_t seed) { mRandomState = seed != 0 ? seed : 1; }

private:
  void ListenAll(bool add);
  void ListenClick(const engine::Handle<VantrelGames::UiItem>& item, void (UiHud::*handler)(VantrelGames::UiItem*),
                   const char* name, bool add);
  Networking::SocketModelBase* Session() const;
  const GameStartData* StartData() const;
  GameVariant Variant() const;
  bool IsTournament() const;
  GameStateEnum State() const;
  // Writes the stored id again, with the session's deal where the table counts deals.
  void RefreshGameId();
  // Pool, deals and tournament tables show the deal beside the game id.
  bool ShowsDeal() const;
  void SetLeaveInteractive(bool interactive);
  void SendAnalytics(AnalyticEvent event);
  void LoadPanel(const std::string& name, std::function<void(engine::GameObject*)> loaded);
  void OnLeaveDialogShown(engine::Handle<UiRummyDialogBox> box);
  void OnRejoinPopUpShown(engine::Handle<UiRummyDialogBox> box);

  bool mListening = false;
  uint32_t mRandomState = 0x2545F491u;
};

// Registers the bar's component and its template fields (once).
void RegisterTopBarComponents();

}  // namespace PelorinGames::Rummy
