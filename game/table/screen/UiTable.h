#pragma once
// The screen of one table. There is one per table id: the player may sit at several tables at once,
// each with its own screen, game-server connection and session record (SocketModelBase); exactly
// one screen is shown (the session's _isActiveTable) and the others live on with their canvases
// off. The screen holds the seats, the decks, the local hand in groups, the action buttons and the
// overlays loaded for it, and carries the table's connection monitor.
//
// It never talks to another table's screen: it listens to typed signals and acts only on those
// that carry its own table id (five reach every table: SigSwitchTab, SigOnSortEnabled,
// SigOnBestGroupSwitch, SigFTUEStepComplete and SigFTUEStepSkipped), calls its own parts directly,
// and sends its moves as SigClientRequest (reply id, record, table id). It never moves a card on its
// own account: cards move when the server's records arrive.
//
// Life: created (listeners bound, controls hidden, the table count up), initialised by Init (table
// id known, overlays asked for, SigTableLoaded dispatched, which opens the connection), connected
// (SM_INIT: the table emptied, state INITIALIZED), seated and playing, destroyed (listeners removed,
// the table's own timers unregistered, the table count down, another table or the lobby shown).
// Hiding the screen destroys it.
//
// A table is always one of the three variants (UiTablePoints, UiTablePool, UiTableDeals), which
// override some of the virtual operations. Handlers that can fail on bad data log the failure at
// priority High and leave the screen as far as it got. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/RectTransform.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"
#include "framework/ioc/SignalSubscriptions.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiMenu.h"
#include "framework/ui/UiProgressBar.h"
#include "framework/ui/UiToggleItem.h"
#include "game/cards/CardModel.h"
#include "game/core/SessionModels.h"
#include "game/core/AnalyticEvent.h"
#include "game/popups/DialogBoxParameters.h"
#include "game/protocol/records/SubRecords.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"
#include "game/table/tips/ExpertTipData.h"

namespace PelorinGames::Networking {
class RummyServerConnectionMonitor;
}

namespace PelorinGames::Rummy {

class UiCard;
class UiPlayer;
class UiOpponentPlayerSeat;
class UiOpenDeck;
class UiCloseDeck;
class UiFinishDeck;
class UiGroupElements;
class UiObjectPoolGroupElement;
class UiRefreshTable;
class UiSquareCard;
class UiPointTournamentManager;
class UiHud;
class UiWaitingScreen;
class UiGameCountdown;
class ScoreMenuOverlay;
class UiHints;
class ResultScreenManager;
class RummyNotificationController;
class PopUpManager;
class UiRummyDialogBox;
class UiPlayerDiscardedCards;

class UiTable : public VantrelGames::UiMenu {
public:
  // What debugging tools read of the table.
  struct ExposeTableData {
    // Table refreshes started during the current deal.
    int32_t RefreshedCount = 0;
  };

  UiTable();
  ~UiTable() override;

  // ---- set on the template ----
  engine::Handle<engine::Transform> mTransUiOpponentPlayersRef;
  engine::Handle<engine::Transform> mCardsTransForm;
  engine::Handle<engine::RectTransform> mPlaceHolder;
  engine::Handle<engine::RectTransform> mJockerPlaceHolder;
  engine::Handle<UiPlayer> mUiPlayerTemplate;
  engine::Handle<engine::GameObject> MiddlePanel;
  engine::Handle<UiCloseDeck> mClosedDeck;
  engine::Handle<UiOpenDeck> mOpenDeck;
  engine::Handle<UiFinishDeck> mFinishDeck;
  engine::Handle<VantrelGames::UiItem> mCreateNewCardGroupIcon;
  engine::Handle<VantrelGames::UiItem> mClosedDeckCards;
  engine::Handle<UiRefreshTable> mUiRefreshTable;
  engine::Handle<UiObjectPoolGroupElement> mUiObjectPoolGroupElement;
  engine::Handle<UiSquareCard> mSquareCard;
  engine::Handle<UiPlayer> mLocalPlayer;
  engine::Handle<UiPointTournamentManager> mUiPointTournamentManager;
  engine::Handle<VantrelGames::UiItem> mGroupBtn, mSortBtn, mFinishBtn, mDiscardBtn, mDropBtn, mSwitchBtn,
      mShowBestGroupBtn;
  engine::Handle<VantrelGames::UiItem> mBtnUiDiscarded;
  // The auto-drop toggle.
  engine::Handle<VantrelGames::UiToggleItem> mToggleAutoDropBtn;
  // The discarded-cards history.
  engine::Handle<UiPlayerDiscardedCards> mUiPlayerDiscardedCards;
  engine::Handle<ResultScreenManager> mResultScreenManager;
  engine::Handle<RummyNotificationController> mRummyNotificationController;
  engine::Handle<PopUpManager> mPopUpManager;
  engine::Handle<VantrelGames::UiProgressBar> mUiProgressBar;
  engine::Handle<engine::RectTransform> _TossCardSpawnPoint;
  engine::Handle<UiHud> _UiHud;
  engine::Handle<Networking::RummyServerConnectionMonitor> mRummyServerConnectionMonitor;
  // The opponent seat slots, numbered 1 to 5.
  std::vector<engine::Handle<UiOpponentPlayerSeat>> mUiOpponentPlayerSeats;

  // Tuning (seconds unless said).
  float _TossDelayStep = 0.15f;
  float _CloseAnimMoveSpeed = 0.25f;
  float _CloseAnimRotateSpeed = 0.15f;
  float _CardDistributionDelay = 0.1f;
  float _PickupAndDiscardCardSpeed = 0.26f;
  float _MinThresholdDistanceofCard = 20.0f;  // screen units
  float _MinThresholdDistanceofOpenDeckCard = 10.0f;
  float _MinThresholdDistanceofFinishCard = 10.0f;

  // ---- state ----
  int64_t mTableID() const { return mTableId; }
  int32_t mTotalPlayers() const { return mTotalPlayerCount; }
  int64_t mGameId() const;
  const ExposeTableData& ExposeData() const { return mExposeData; }
  ExposeTableData& ExposeData() { return mExposeData; }

  std::vector<engine::Handle<UiPlayer>> mUiPlayers;
  std::vector<engine::Handle<UiPlayer>> mActivePlayers;
  engine::Handle<UiPlayer> mCurrentPlayer;
  engine::Handle<VantrelGames::UiItem> mCurrentDeck;
  engine::Handle<UiCard> mUiOpenDeckCard, mFinishCard;
  engine::Handle<UiWaitingScreen> mUiWaitingScreen;
  engine::Handle<UiGameCountdown> mUiGameCountdown;
  // The hint strip, loaded with the first hints.
  engine::Handle<UiHints> mUiHints;
  engine::Handle<ScoreMenuOverlay> mUiScoreMenu;
  engine::Handle<UiRummyDialogBox> mFinishDialogBox, mGroupUiDialogBox, mAutoDropUiDialogBox, mResumeGameUiDialogBox,
      mManualDropUiDialogBox;
  std::vector<engine::Handle<UiCard>> mTotalCards;
  std::vector<engine::Handle<UiCard>> mSelectedCards, mHandCards;
  std::vector<engine::Handle<UiGroupElements>> mGroupElements;
  engine::Handle<engine::RectTransform> mNewGroupIconRect;
  bool mCanDrawCardFromOpen = false;
  bool mDeclaringCards = false;
  bool mRequestedFullGameState = false;
  bool mIsAnimatingCards = false;
  bool mCanSendPlayerJoinLog = false;
  bool mIsCardInFinishSlot = false;
  // The automatic-drop toggle's state: the client's view of the server's automatic-drop flag.
  bool mAutoDropOn = false;
  std::optional<std::string> mTossMsgID;
  int32_t mJokerCardId = -1;
  int32_t mMaxCardGroups = 6;
  int32_t mDropPoints = 20;
  bool mIsFirstTurn = true;
  int32_t mInitialScoreValue = 0;
  bool isbestGroupPopUpLoaded = false;
  engine::Handle<UiGroupElements> mDraggableCardGroup;
  engine::Handle<UiCard> mDraggableCard, mDroppedCard;
  int32_t mDraggableCardSiblingIndex = -1;
  engine::Handle<UiCard> mCloseDeckWildJokerCard;
  int32_t turnCount = 0;
  FTUEStep lastCompletedFTUESTEP = FTUEStep::None;
  std::vector<CARD_GROUP_PD> mCardGroupList;
  std::optional<SM_SPIN_AND_GO_TIMERS_CONFIG> mSM_SPIN_AND_GO_TIMERS_CONFIG;

  // ---- injected ----
  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};
  VantrelGames::IOC::InjectModel<CardModel> mCardModel{this};
  VantrelGames::IOC::InjectSignal<SigLoadLoadingInfo> mSigLoadLoadingInfo{this};
  VantrelGames::IOC::InjectSignal<SigTableLoaded> mSigTableLoaded{this};
  VantrelGames::IOC::InjectSignal<SigShowScoreBoardBtn> mSigShowScoreBoardBtn{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::SigLoadAssetFromBundle> mSigLoadAssetFromBundle{this};
  VantrelGames::IOC::InjectSignal<SigSendNotification> mSigSendNotification{this};
  VantrelGames::IOC::InjectSignal<SigChangeGameState> mSigChangeGameState{this};
  VantrelGames::IOC::InjectSignal<SigChangeGameLogGameState> mSigChangeGameLogGameState{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectSignal<Networking::SigInitiateLeaveTable> mSigLeaveTable{this};
  VantrelGames::IOC::InjectSignal<SigOnTotalPlayersIntheTable> mSigOnTotalPlayersIntheTable{this};
  VantrelGames::IOC::InjectSignal<Networking::SigConnectionClosed> mSigConnectionClosed{this};
  VantrelGames::IOC::InjectSignal<Networking::SigLoginFailed> mSigLoginFailed{this};
  VantrelGames::IOC::InjectSignal<Networking::SigTableFull> mSigTableFull{this};
  VantrelGames::IOC::InjectSignal<SigHideCustomServerMessage> mSigHideCustomServerMessage{this};
  VantrelGames::IOC::InjectSignal<Networking::SigClientRequest> mSigClientRequest{this};
  VantrelGames::IOC::InjectSignal<SigHideAllNotificationOfTable> mSigHideAllNotificationOfTable{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::Timer::SigTimerRegister> mSigTimerRegister{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::Timer::SigTimerUnregister> mSigTimerUnregister{this};
  VantrelGames::IOC::InjectSignal<SigSwitchTab> mSigSwitchTab{this};
  VantrelGames::IOC::InjectSignal<SigOpenLobby> mSigOpenLobby{this};
  VantrelGames::IOC::InjectSignal<SigOnLocalPlayerTurnStart> mSigOnLocalPlayerTurnStart{this};
  VantrelGames::IOC::InjectSignal<SigHideNotification> mSigHideNotification{this};
  VantrelGames::IOC::InjectSignal<SigShowSquareCardMsg> mSigShowSquareCardMsg{this};
  VantrelGames::IOC::InjectSignal<SigShowDeclarationNotification> mSigShowDeclarationNotification{this};
  VantrelGames::IOC::InjectSignal<Networking::SigFinishedInitialDeclaring> mSigFinishedInitialDeclaring{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::SigVibrate> mSigVibrate{this};
  VantrelGames::IOC::InjectSignal<SigShowInvalidDeclarationMessage> mSigShowInvalidDeclarationMessage{this};
  VantrelGames::IOC::InjectSignal<Networking::SigShowSwitchTableBtn> mSigShowSwitchTableBtn{this};

  // ---- life cycle ----
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;
  // Hiding a table screen ends it.
  void Hide() override;

  // ---- virtual operations (the variants override some) ----
  virtual void Init(int64_t tableId, int32_t totalPlayers, const std::vector<UiCard*>& cards);
  virtual void OnPlayerTurnBegin(const SM_PLAYER_TURN_BEGIN& record);
  virtual void OnAddBonusTimer(const SM_PLAYER_TURN_BONUS_TIME& record);
  virtual void OnGameOver(int64_t tableID);
  virtual void OnPlayerAway(const SM_PLAYER_AWAY& record);
  virtual void OnRemovePlayerFromTheTable(const SM_REMOVE_PLAYER& record);
  virtual void OnAddPlayerIntoTheTable(const SM_UPDATE_PLAYER& record);
  virtual void OnUpdateTableInfo(const SM_UPDATE_TABLE& record);
  virtual void OnBeginNewGame(const SM_BEGIN_NEW_GAME& record);
  virtual void OnBeginNewDeal(const SM_BEGIN_NEW_DEAL& record);
  virtual void OnDiscaredToFaceUp(const SM_DISCARD_TO_FACE_UP& record);
  virtual void OnDrewCardFromClosedDeck(const SM_DREW_FROM_CLOSED& record);
  virtual void OnDrewCardFromOpen(const SM_DREW_FROM_OPEN& record);
  virtual void ChangeAutoDropToggleButton(bool isOn);
  // Whether the automatic drop is offered to the local player while another one plays: she is
  // still in the game (active or away).
  virtual bool AutoDropOffered() const;
  // Rebuilds the table from the server's full state, exactly as if the game had been played here;
  // a state that fails its checks is refused whole (UiTableResync.cpp).
  virtual void LoadFullGameState(const SM_FULL_GAME_STATE& record);
  virtual void OnUpdatePlayerScore(const SM_UPDATE_SCORE& record);

  // ---- operations other parts of the table call ----
  // Re-places the opponents in the seat slots and reports the seats.
  void ArrangeSeats();
  // An in-game notification on this table (hidden by callback, shown at once, type 0, default place).
  void DisplayNotification(const std::string& message, int32_t priority);
  // Empties the table: cards, groups, selection, buttons, decks; stops the card flights and the
  // table's own timers.
  void ResetTableData();
  // Closes the table as a server close would (SM_CONNECTION_CLOSED "END_OF_HANDLING").
  void ShowTableClosed(int64_t tableID);
  // Reports the table full as the server's own messages would (SM_LOGIN_FAILED, SM_TABLE_FULL).
  void ShowTableFull(int64_t tableID);
  // Every canvas under the screen on an active object on or off.
  void UpdateCanvases(bool on);
  void HideSwitchButton();
  void ShowSwitchButton();
  void SendPlayerJoinedTableLog();
  void closeDeck();
  // ---- games and deals (UiTableDeal.cpp) ----
  // The deal's wild joker: the card shown under the closed deck and the joker marks of the hand.
  void SetJockerCard(int32_t jokerCardId);
  // Marks the wild rank (Aces when the cut card is a printed joker) and both printed jokers.
  void MarkJokers(const UiCard& shown);
  void SetDealer(int64_t userId);
  void PlayTossAnim(const std::vector<PLAYER_TOSS_CARD_SEAT_INFO_PD>& tossCards);
  void TossDone();
  void ResetTournamnetVariables();
  // The deal of the local hand from the closed deck; the caller starts it on the screen.
  engine::Task GenerateCardsOnTable(std::vector<int32_t> handCards);
  // ---- turns (UiTableTurns.cpp) ----
  void DeHighlightDecks();
  void AddCardToGameDeck(UiCard* card);
  void SnapToOpenDeck(UiCard* card);
  // A short message beside a deck (the square-card overlay); the priority is not passed on.
  void AutoHideTimerNotification(VantrelGames::UiItem* item, float offsetX, float offsetY, const std::string& message,
                                 int32_t priority = 0);
  // ---- dropping, finishing, declaring (UiTableDeclare.cpp) ----
  void DispatchAutoDropStatus(int32_t status);
  void AutoDropYes();
  void ResetUiDialogBox();
  void OnDealOver(int64_t tableId);
  void AnimateCardsClosing();
  // A seat view for a joining opponent: a free one reused, or a new one from the template.
  UiPlayer* GetEmptyPlayerSlot(engine::Transform* parent);
  // Registers one of the table's own timers with the timer service; it is unregistered when the
  // table is reset or destroyed (other tables' timers are never touched).
  void RegisterTableTimer(const VantrelGames::Timer::TimerHandler& handler, float seconds, int32_t repeat = 0);
  void UnregisterTableTimers();
  size_t TableTimerCount() const { return mTableTimers.size(); }

  // ---- handlers (the table test is made where the listener is bound) ----
  void OnSocketInit(const SM_INIT& record);
  void OnSwitchTab(int64_t tableId, bool isButtonToggle);
  void OnSigHideLoadedTable(int64_t tableId);
  void OnResetTable(int64_t tableId);
  void OnWaiting(int64_t tableId);
  void OnSwitchClick(VantrelGames::UiItem* item);
  void InitiateLastGamePopUpProcess(const SM_SHOW_LAST_GAME_POPUP& record);
  void OnPlayerOptedForLastGame(const SM_PLAYER_ON_LAST_GAME& record);
  void OnWaitingForPlayerToJoin(int64_t tableId);
  void SendLeaveTable(int64_t tableId, AnalyticEvent event, bool forced);
  void OnUpdatePlayers(const SM_UPDATE_PLAYER_COMBINED& record);
  void OnGameQuitBtnClicked(int64_t tableId);
  // The tips to declare closed: the resume dialog hidden, the placeholder back under the panel, the
  // sort button hidden.
  void OnTipToDeclareCloseBtnClicked();

  // ---- the hand's arrangement (UiTableHand.cpp) ----
  // A tap on a card: a hand card is selected or let go (the open-deck card's tap is the turn's).
  void OnCardSelected(engine::Handle<UiCard> card);
  // A hand card's drag begins: it leaves its group's layout (still in the group's list) and the
  // placeholder shows where it will land.
  void OnCardDragging(engine::Handle<UiCard> card);
  // The drag ends: onto the new-group icon, the open deck (discard), the finish slot (asks first),
  // or into the placeholder's place.
  void OnCardDropped(engine::Handle<UiCard> card);
  void OnGroupBtnClicked(VantrelGames::UiItem* item);
  // Sorts the hand: printed jokers stay in their group, then Clubs, Diamonds, Spades, Hearts, each
  // Two to Ace. A null item is an automatic sort.
  void OnSortBtnClicked(engine::Handle<VantrelGames::UiItem> item);
  // Makes a group of the cards (each leaves its old group) and appends it to mGroupElements.
  UiGroupElements* CreateNewGroup(const std::vector<UiCard*>& cards, bool validateCards);
  // Fewer than mMaxCardGroups groups, or some group has all its cards selected.
  bool CanCreateNewGroup() const;
  // The one way to report the arrangement: at the end of this frame, after the layout pass, empty
  // groups are dropped, each group's hint is refreshed, mCardGroupList is rebuilt (groups 0..n-1 in
  // list order, cards 0..k-1 left to right) and sent as CM_ASSIGN_CARDS_TO_GROUP. Every change of
  // the hand (drop, group, sort, deal, draw, discard, finish, rebuild) asks for it; canSendLog adds
  // the GroupCards analytics event.
  void ValidateGroups(bool canSendLog);
  void DeHighlightSelectedCards();
  void RemoveCardFromGroup(UiCard* card);
  void RemoveCardFromDraggableCardGroup(UiCard* card);
  void MoveCardToPlaceHolder(UiCard* card);
  void MoveCardToItsOriginalPlace(UiCard* card);
  void OnMaxGroupReachedDialogBoxLoaded(engine::Handle<UiRummyDialogBox> dialog);
  // The hand-size guard's action: asks once for the full game state through the refresh overlay.
  void ViolatedHandCards();
  VantrelGames::IOC::InjectSignal<SigOnCardDiscard> mSigOnCardDiscard{this};
  VantrelGames::IOC::InjectSignal<SigOnFinishCard> mSigOnFinishCard{this};
  VantrelGames::IOC::InjectSignal<SigLoadDialogBox> mSigLoadDialogBox{this};
  VantrelGames::IOC::InjectSignal<SigPlayStep> mSigPlayStep{this};
  VantrelGames::IOC::InjectSignal<SigSkipFTUEStep> mSigSkipFTUEStep{this};
  VantrelGames::IOC::InjectSignal<Networking::SigBestHand> mSigBestHand{this};
  VantrelGames::IOC::InjectSignal<SigShowBestGroup> mSigShowBestGroup{this};

  // Handlers whose flows come with the play, hand-arrangement, declaration, resynchronisation and
  // coaching work of the table; bound now so that each already ignores other tables.
  void OnFinishGame(engine::Handle<UiCard> card);
  // A tap on the open deck's top card (a draw in the own turn).
  void OnOpenDeckCardTapped(engine::Handle<UiCard> card);
  void OnSetFaceUpCard(const SM_SET_FACE_UP& record);
  void OnTossShowMessage(const SM_SHOW_TOSS_IN_PROGRESS& record);
  void OnGameStart(const SM_GAME_START& record);
  void OnSortClick(VantrelGames::UiItem* item) { OnSortBtnClicked(engine::Handle<VantrelGames::UiItem>(item)); }
  void OnAddCardResponse(const SM_ADD_CARD& record);
  void OnFinishSlotSet(const SM_SET_FINISH_SLOT& record);
  void OnSomeOneMadeValidDeclaration(const SM_ALL_DECLARE& record);
  void OnResultScreenLoaded();
  void ShuffleTheCards();
  void OnSnGTimerConfigReceived(const SM_SPIN_AND_GO_TIMERS_CONFIG& record) { mSM_SPIN_AND_GO_TIMERS_CONFIG = record; }
  void OnDiscardBtnClicked(VantrelGames::UiItem* item);
  void OnAutoDropBtnClicked(bool isOn);
  void OnDropBtnClicked(VantrelGames::UiItem* item);
  void OnFinishBtnClicked(VantrelGames::UiItem* item);
  void OnDiscardUiBtnClick(VantrelGames::UiItem* item);
  void OnCardDiscardedToOpenDeckByUser(engine::Handle<UiCard> card);
  void OnBestGroupShowClick(VantrelGames::UiItem* item);
  void OnCloseDeckBtnClicked();
  void OnLocalPlayerInitialCards(const SM_PLAYER_HAND_CARDS& record);
  void OnDiscardCardsList(const SM_DISCARDED_CARDS& record);
  void OnPlayerFirstTurnOver(const SM_PLAYER_FIRST_TURN_OVER& record);
  void OnPlayerLosesHand(const SM_PLAYER_LOSES_HAND& record);
  void OnCardArrangementDeclared(bool byAnotherPlayer);
  void OnPlayerWinsGame(const SM_PLAYER_WINS_GAME& record);
  // Whether the deal's end empties the table (OnDealOver): at pool and deals tables, where the next
  // deal follows, and for a player who only watched. Play's win and the rebuild of a result state
  // both ask it, so a rebuilt table shows what the played one does.
  bool DealEndEmptiesTable() const;
  void OnFaceUpMisMatch(const SM_FACE_UP_MISMATCH& record);
  void OnRefreshBtnClicked(RefreshStatus /*status*/) {}
  void OnNextGameBegins(const SM_NEXT_HAND_TIMER_BEGIN& record);
  void OnPlayerHandMisMatch(const SM_HAND_MISMATCH& record);
  void OnCheckAutoDrop();
  void OnDropCheckStatus(const SM_DROP_CHECK_STATUS& record);
  void OnUpdatePlayerStatus(const SM_UPDATE_PLAYER_STATUS& record);
  void OnPlayerDropped(const SM_PLAYER_DROPPED& record);
  // The tutorial's replies: what the table plays next when a step completes or is skipped.
  void OnFTUEStepComplete(FTUEStep step);
  void OnFTUEStepSkipped(FTUEStep step);
  // The drop button or the auto-drop toggle is shown, so the drop step has something to point at.
  bool IsDropControlShown() const;
  void SetDropControlsReacting(bool reacting);
  void LoadResultsScreen(const SM_PLAYER_FINAL_HAND_COMBINED& record);
  // A non-empty hint list of this table goes to its hint strip, loaded ("hints") on first use.
  void OnGetGamePlayHints(const SM_GAME_PLAY_HINTS& record);
  void OnExpertTipsBetterAction(const SM_EXPERT_TIP_BETTER_ACTION& record);
  // The session notes that the settings menu may offer the in-game tips switch.
  void OnGetExpertTipsAvailable(const SM_EXPERT_TIPS_AVAILABLE& record);
  // The best-group pop-up's "group now": the hand laid out in its groups (and reported).
  void OnAutoGroupClicked(const std::vector<CARD_GROUP_PD>& groups);
  void OnBestGroupSwitch() { ShowBestGroupIcon(); }

  // ---- expert tips and the best group (tips/UiTableTips.cpp) ----
  // The tip shown, if any.
  std::optional<ExpertTipData> mExpertTipData;
  // The highlights go; with `removemessage` the message and the tip go too.
  void ClearExpertTips(bool removemessage);
  void ShowExpertTips(float seconds);
  void DisplayExpertTipsMessage(const std::string& message, float seconds);
  void ClearETAfterDelay();
  // The localised name and kind of the first best-hand group holding the card; empty for none.
  std::pair<std::string, std::string> GetGroupName(const std::vector<CARD_GROUP_EXT_PD>& bestHand, int32_t cardId) const;
  // The cards to highlight one by one and the hand's groups to highlight whole.
  std::pair<std::vector<int32_t>, std::vector<int32_t>> GetExpertTipsData(const std::vector<CARD_GROUP_EXT_PD>& bestHand,
                                                                          const std::string& groupType,
                                                                          int32_t cardId) const;
  bool CanShowBestGroup() const;
  // Forced off (`isforcedisable`) or not allowed: the button goes at once; otherwise it shows after
  // the table's delay, if the rules still allow it then.
  void SetBestGroupButtonVisibility(bool isforcedisable);
  void ShowBestGroupIcon();
  void OnShowBestGroup(const SM_BEST_HAND& record);
  void OnBestGroupShowPopUpLoaded(engine::GameObject* popUp, const SM_BEST_HAND& record);
  void OnBestGroupHide(VantrelGames::UiBase* screen);

  // The listeners the screen holds (64 signals, the buttons' clicks and the toggle's), for tests and tools.
  size_t ListenerCount() const { return mSubscriptions.Count(); }
  // The field values the "Object state" log lines show: chosen fields only, never session or
  // host data.
  std::string ObjectState() const;

  // ---- the rebuild from the server's word (UiTableResync.cpp) ----
  // The finish slot, the hand, the joker, the open deck and the running turn of a full state.
  void SetupTable(const SM_FULL_GAME_STATE& record);
  // The hand in the server's groups, each in ascending order id, groups by ascending id.
  void SetUpHandCards(const std::vector<CARD_GROUP_PD>& handCards);
  // Server records refused in a row (each refusal asks for the full state again, up to a bound).
  int32_t RefusedServerStates() const { return mRefusedServerStates; }
  static constexpr int32_t kMaxRefusedServerStates = 3;

  // The table's card of that id among its own cards 0 .. 105; none (logged) for any other id
  // (2704 and 11025 are display faces, never the server's).
  UiCard* TableCard(int32_t cardId) const;

protected:
  Networking::SocketModelBase* Session() const;
  // The seated player with that user id, or none.
  UiPlayer* SeatedPlayer(int64_t userId) const;
  bool IsLocalUser(int64_t userId) const;
  PlayerStatus LocalStatus() const;
  const GameStartData* StartData() const;

private:
  void Bindings();
  // Listens to S for as long as the screen lives.
  template <class S, class F>
  void Listen(F handler) {
    mSubscriptions.Listen<S>(this, std::move(handler));
  }
  void ListenClick(const engine::Handle<VantrelGames::UiItem>& item, void (UiTable::*handler)(VantrelGames::UiItem*),
                   const char* name);
  void LoadOverlay(const char* name);
  void OnOverlayLoaded(const std::string& name, engine::GameObject* node);
  void StopTableTasks();
  // Per-frame steps of the hand: the visuals in slot order, the drag's drop place, the size guard.
  void UpdateHandOrder();
  void TrackDropPlace();
  void GuardHandSize();
  engine::Task ValidateGroupsAtEndOfFrame(bool canSendLog);
  void ReportGroups(bool canSendLog);
  bool IsLocalTurn() const;
  void SetHandButtons();
  // A drop on the open deck (discard) or the finish slot (asks first) in the own turn with 14 cards;
  // false when the drop is none of these.
  bool DropOnDeck(UiCard* card);
  // The group the placeholder sits in; none while it rests under the panel.
  UiGroupElements* PlaceHolderGroup() const;
  void PlaceHolderToPanel();
  bool ScoreIndicatorActive() const;
  // While the full game state is asked for, the hand takes no taps and no new drags: it is about to
  // be rebuilt from the answer.
  bool HandBlocked() const;
  // The best-hand answer is listened to from the button's click until this table's answer comes.
  bool mListeningBestHand = false;
  // The hand as plain pointers for the shared card rules; reused so a frame allocates nothing.
  std::vector<UiCard*> mHandCardViews;
  // Asks the server for the whole game state, once until it has been loaded (bad cards from the
  // server, a hand of the wrong size).
  void RequestFullGameStateOnce();
  // The card a server record names among the table's own 0 .. 105; none, logged as "Card Not Found
  // with ID:", for any other id.
  UiCard* CardFromServer(int32_t cardId) const;
  bool InHand(const UiCard* card) const;
  // The card is the open deck's top card, face up, shown and enabled.
  void BecomeOpenDeckTop(UiCard* card);
  // The card is the finish slot's, small and face up or down (UiTableDeclare.cpp); Settle then puts
  // it on the slot, when its flight lands. A face-down card is another player's finish in her turn:
  // the automatic drop stays offered as her turn offered it; a face-up one (the local player's, or
  // any in the declaration) takes the offer away. The card id's form is the server's card (none for
  // -1) laid and settled at once.
  void LayInFinishSlot(UiCard* card, bool faceUp);
  void LayInFinishSlot(int32_t cardId, bool faceUp);
  static void SettleInFinishSlot(UiFinishDeck& slot, UiCard& card, bool faceUp);
  // Every hand card back to the closed deck, every group back to the pool.
  void EmptyHand();
  // Moves the card's node to a world position over the seconds; `done` runs when it arrives.
  void FlyCard(UiCard* card, engine::Vector3 to, float seconds, std::function<void()> done);
  void OpenDialog(const std::string& message, const std::string& header, bool localise, RummyDialogBoxType type,
                  DialogBoxStyle style, void (UiTable::*loaded)(engine::Handle<UiRummyDialogBox>));
  void OnManualDialogBoxLoaded(engine::Handle<UiRummyDialogBox> box);
  void OnManualDialogBoxLoadedForCash(engine::Handle<UiRummyDialogBox> box);
  void OnAutoDropDialogBoxLoaded(engine::Handle<UiRummyDialogBox> box);
  void OnResumeGameDialogBoxLoaded(engine::Handle<UiRummyDialogBox> box);
  void OnFinishGameDialogBoxLoaded(engine::Handle<UiRummyDialogBox> box);
  void SendDrop();
  void SendDropAndSwitch();
  engine::Task ReportArrangementAtEndOfFrame(bool canSendLog);

  // The discarded-cards history's players, kept in step with the seats (UiTableHistory.cpp).
  void AddToHistory(const UiPlayer* player);
  void RemoveFromHistory(int64_t userId);
  void HideHistory();

  // The rebuild's own steps (UiTableResync.cpp).
  bool AcceptServerState(const std::optional<std::string>& fault, const char* what);
  void ApplyFullGameState(const SM_FULL_GAME_STATE& record, GameStateEnum state);
  void AddServerGroup(const std::vector<CARD_GROUP_PD>& entries);
  void ClearHandGroups();
  void MarkWildCards(int32_t jokerCardId);
  void LayOnOpenDeck(int32_t cardId);
  void LayOutDeclaredTable(const SM_FULL_GAME_STATE& record);
  void ReplayRunningTurn(const SM_FULL_GAME_STATE& record);
  void SetGameLogState(GameLogGameStates state);

  int32_t mRefusedServerStates = 0;
  int64_t mTableId = 0;
  int32_t mTotalPlayerCount = 0;
  ExposeTableData mExposeData;
  VantrelGames::IOC::SignalSubscriptions mSubscriptions;
  std::vector<VantrelGames::Timer::TimerHandler> mTableTimers;
  bool mSocketInitHandled = false;
};

// Registers the table screens, their parts and their stand-in overlays with the content registry
// (once per run, before table content loads), and puts the table screen in place of the session's
// stand-in: a loaded "tablepoints", "tablepools" or "tabledeals" template becomes the table's screen.
void RegisterTableScreens();

}  // namespace PelorinGames::Rummy
