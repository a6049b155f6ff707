/*
 * Connects the game's code through signals: the binding stage registers the signal and model
 * types, and the flow stage attaches commands to some of those signals, so firing one runs its
 * command without the sender knowing which. Models are the state that commands share, since pooled
 * commands are reused and should keep nothing between runs. Many signals are bound but get no
 * command here; firing one of those starts nothing from this class and only reaches whoever
 * listens to it. Setup calls the base class first, while teardown calls it last, because detaching
 * commands still needs the live binder.
 */
#include "game/main/GameBindings.h"

#include "framework/diagnostics/CmdMailLogs.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ui/NotificationController.h"
#include "framework/ui/PGKeyboardSignals.h"
#include "game/cards/CardModel.h"
#include "game/cards/CmdLoadCards.h"
#include "game/core/CmdSetPlayerAvatar.h"
#include "game/core/SessionModels.h"
#include "game/main/CmdGetVersionListHash.h"
#include "game/main/CmdLoadStartUpUI.h"
#include "game/main/CmdOnFlutterMessage.h"
#include "game/popups/FundsCommands.h"
#include "game/popups/NotificationIDModel.h"
#include "game/popups/ScreenLoadCommands.h"
#include "game/protocol/ObfuscationModel.h"
#include "game/screens/tutorial/CmdInitFTUE.h"
#include "game/screens/results/ResultCommands.h"
#include "game/screens/tournaments/CmdLoadSlotMachine.h"
#include "game/screens/tournaments/TournamentCommands.h"
#include "game/session/CmdGameLogGameState.h"
#include "game/session/CmdSendAnalyticsEvent.h"
#include "game/session/CmdUploadDeviceLogsRummy.h"
#include "game/session/ConnectionCommands.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"
#include "game/session/TableLifecycleCommands.h"

namespace PelorinGames::Rummy {

namespace Net = PelorinGames::Networking;
using VantrelGames::FlutterWidget::SigOnFlutterMessage;

// Every game signal and model, in this order (the banner controller's two signals among them: the
// framework's bindings leave them to the game).
void GameBindings::SetBindings() {
  // The base bindings go in first. SetFlow also attaches commands to SigOnFlutterMessage,
  // SigGetVersionListHash, SigUploadDeviceLogs and SigSendMailLog, and none of these is bound
  // below, so they have to come from the framework's side.
  BindingManager::SetBindings();
  BindSignal<SigTableLoaded>();
  BindSignal<SigOnCardSelected>();
  BindSignal<SigOnCardDropped>();
  BindSignal<SigOnCardDrag>();
  BindSignal<SigOnCardDiscard>();
  BindSignal<SigOnFinishCard>();
  // Models are bound in between the signals, at their place in the list, and not in a block of
  // their own. Look through the whole list before adding one, so that a type is not bound twice.
  BindModel<CardModel>();
  BindSignal<SigCardArrangementDeclared>();
  BindSignal<SigShowDeclarationNotification>();
  BindSignal<SigSendAnalyticsEvent>();
  // One of the five models that CmdOnFlutterMessage injects; the others are IssueCategoryModel,
  // SocketDataModel, GameDataModel and AvatarDataModel. That command is pooled and keeps nothing
  // itself, so what a host message changes has to live in these.
  BindModel<PlayerModel>();
  BindModel<ThemeDataModel>();
  BindSignal<SigOnThemeIdUpdated>();
  BindSignal<SigShowSquareCardMsg>();
  BindSignal<SigOnSplitBtnClicked>();
  BindSignal<SigSendLeaveTableEventAnalytics>();
  BindSignal<SigCheckAutoDrop>();
  BindSignal<SigShowReportAProblem>();
  BindSignal<SigHangleUiOnDisconnectOrConnect>();
  BindSignal<SigShowSettings>();
  BindSignal<SigOnStartGame>();
  // Bound with no command in SetFlow, although CmdOnFlutterMessage injects it. The same holds for
  // SigSwitchTab, SigInitDone, SigAvatarDataLoaded and SigOnGameStartFromLobby: they reach
  // listeners only, and removing the binding would break the injected field even though no flow
  // line mentions the signal.
  BindSignal<SigOnGameQuit>();
  BindSignal<SigCreateTable>();
  BindSignal<SigAnimateAddGameBtn>();
  BindSignal<SigHideLoadedTable>();
  BindSignal<SigShowWaitForAllPlayersToDeclareNotif>();
  BindSignal<SigSwitchTab>();
  BindSignal<SigNextGameTimeLeftInFullGameState>();
  BindSignal<SigLoadScoreBoardScreen>();
  BindSignal<SigShowScoreBoardBtn>();
  BindSignal<SigShowTurnTimer>();
  BindModel<IssueCategoryModel>();
  // This signal and the next are framework types, hence the VantrelGames qualifier. The spelling
  // of the second is the type's real name and has to match its declaration.
  BindSignal<VantrelGames::SigOnGetNotification>();
  BindSignal<VantrelGames::SigClearAllNotfiication>();
  BindSignal<SigAddGame>();
  BindSignal<SigCloseAddGamePopup>();
  BindSignal<SigAddCash>();
  BindSignal<SigSendLogData>();
  BindSignal<SigGetLogs>();
  BindSignal<SigTipsToDeclareCloseClick>();
  BindSignal<SigOnLocalPlayerStatusUpdate>();
  BindModel<NotificationIDModel>();
  BindSignal<SigSendNotification>();
  BindSignal<SigHideNotification>();
  BindSignal<SigHideAllNotificationOfTable>();
  BindSignal<SigOpenLobby>();
  BindSignal<SigOnPlayerStatusUpdate>();
  BindSignal<Net::SigAnnouncementResponse>();
  BindSignal<SigUpdateExitBttn>();
  // SigInitDone and SigLoadInitUI are separate signals, and CmdOnFlutterMessage injects both. Only
  // SigLoadInitUI has a command, CmdLoadStartUpUI, so firing SigInitDone does not load the
  // start-up UI through this class.
  BindSignal<SigInitDone>();
  BindSignal<Net::SigResetTable>();
  BindSignal<SigShowShieldPopUp>();
  BindSignal<SigOnLocalPlayerTurnStart>();
  BindSignal<SigOnTotalPlayersIntheTable>();
  BindSignal<SigSetPlayerAvatar>();
  BindSignal<SigChangeGameState>();
  BindSignal<SigAvatarDataLoaded>();
  BindSignal<SigLoadLoadingInfo>();
  BindSignal<SigGetFullGameState>();
  BindSignal<SigHideUserActionPopup>();
  BindSignal<SigHideTopBar>();
  BindSignal<SigRefreshStatus>();
  BindSignal<SigOnCloseDeckClicked>();
  BindSignal<SigShowInvalidDeclarationMessage>();
  BindSignal<SigOnToggleDCSetting>();
  BindSignal<SigRemoveUnusedKey>();
  BindSignal<SigHideCustomServerMessage>();
  // The type is spelled this way in the flow line and in CmdOnFlutterMessage as well. A rename has
  // to change the declaration, this binding, the flow line and the injected field together.
  BindSignal<SigShowFillDeatils>();
  BindSignal<SigSetLocalPlayerStatus>();
  BindSignal<SigResultScreenClosed>();
  BindSignal<SigLoadInitUI>();
  BindSignal<SigOnSortEnabled>();
  BindSignal<SigLoadSlotMachine>();
  BindSignal<SigChangeGameLogGameState>();
  BindSignal<SigAutoGroupHandCards>();
  BindSignal<SigOnBestGroupSwitch>();
  BindSignal<SigShowBestGroup>();
  BindSignal<SigShowRankPopUp>();
  BindSignal<SigShowNoNetworkMessage>();
  BindSignal<Net::SigSocketCloseAbnormal>();
  BindSignal<Net::SigPingRoundTripTime>();
  // The signal-driven on-screen keyboard's signals (the toolkit's).
  BindSignal<VantrelGames::SigShowKeyboard>();
  BindSignal<VantrelGames::SigHideKeyboard>();
  BindSignal<VantrelGames::SigOnShiftKeyPress>();
  BindSignal<VantrelGames::SigOnNumKeyPress>();
  BindSignal<VantrelGames::SigOnShowKeyboard>();
  BindSignal<VantrelGames::SigOnSpecialKeyPress>();
  BindSignal<VantrelGames::SigOnKeyPress>();
  // Shared connection state, bound ahead of most of the socket signals that follow.
  // CmdOnFlutterMessage injects this model too, so host messages and the connection code meet
  // here.
  BindModel<Net::SocketDataModel>();
  BindSignal<Net::SigSocketReady>();
  BindSignal<Net::SigSocketConnection>();
  BindSignal<Net::SigReConnect>();
  // Distinct from SigConnectionClosed, which is bound much further down. This one leads to
  // CmdDisconnectionHandler and the other to CmdConnectionCloseHandler, so firing one does not run
  // the other's command.
  BindSignal<Net::SigSocketDisconnection>();
  BindSignal<Net::SigSocketCommunication>();
  BindSignal<Net::SigSocketError>();
  BindSignal<Net::SigSocketOpen>();
  BindSignal<Net::SigOnRecievePong>();
  BindSignal<Net::SigClientRequest>();
  BindSignal<Net::SigFinishedInitialDeclaring>();
  BindSignal<Net::SigShowBestDeclarePopUp>();
  BindSignal<Net::SigSocketInit>();
  BindSignal<Net::SigLoginSuccess>();
  BindSignal<Net::SigLoginFailed>();
  BindSignal<SigLoadResultsScreen>();
  BindSignal<SigResultScreenInit>();
  BindSignal<SigShowLastGameMessageAtBottom>();
  BindSignal<Net::SigInitiateLeaveTable>();
  BindSignal<SigLoadDialogBox>();
  BindSignal<Net::SigAllowSeating>();
  BindSignal<Net::SigLeaveTableAck>();
  BindSignal<Net::SigNotEnoughFunds>();
  BindSignal<Net::SigPlayerDisconnected>();
  BindSignal<Net::SigSMPlayerProfile>();
  BindSignal<Net::SigPlayerProfilePrivate>();
  BindSignal<Net::SigRecordNewPlayer>();
  BindSignal<Net::SigStandupResponse>();
  BindSignal<Net::SigSetTableInstruction>();
  BindSignal<Net::SigShow3DeckPopup>();
  BindSignal<Net::SigShow10DeckPopup>();
  BindSignal<Net::SigShowSwitchTableDynamicPopup>();
  BindSignal<Net::SigTableFull>();
  BindSignal<Net::SigUpdateAvatar>();
  BindSignal<Net::SigUpdateNewPlayer>();
  BindSignal<Net::SigUpdatePlayer>();
  BindSignal<Net::SigUpdatePlayerCombined>();
  BindSignal<Net::SigUpdatePlayerStatus>();
  BindSignal<Net::SigUpdateTable>();
  BindSignal<Net::SigUpdateTableTimers>();
  BindSignal<Net::SigWaitingOnNewGame>();
  BindSignal<Net::SigWaitingOnPlayers>();
  BindSignal<Net::SigWaitingPlayersToJoin>();
  BindSignal<Net::SigDCSetting>();
  BindSignal<Net::SigDCSettingState>();
  BindSignal<Net::SigExpertTipsAvailable>();
  BindSignal<Net::SigExpertTipsBetterAction>();
  BindSignal<Net::SigSnGTimersConfig>();
  BindSignal<Net::SigAddCard>();
  BindSignal<Net::SigAllDeclare>();
  BindSignal<Net::SigBeginNewDeal>();
  BindSignal<Net::SigBeginNewGame>();
  BindSignal<Net::SigBestHand>();
  BindSignal<Net::SigBigGameEvent>();
  BindSignal<Net::SigCleanUpWait>();
  BindSignal<Net::SigDealCards>();
  // Signals ending in Combined are types of their own, not variants of a shared one.
  // SigPlayerFinalHand and SigPlayerFinalHandCombined, for example, are bound separately, and a
  // listener on one hears nothing when the other fires.
  BindSignal<Net::SigDeclaredPlayerHandCombined>();
  BindSignal<Net::SigDiscardToFaceUp>();
  BindSignal<Net::SigDiscardedCards>();
  BindSignal<Net::SigDrewFromClosed>();
  BindSignal<Net::SigDrewFromOpen>();
  BindSignal<Net::SigDropCheckStatus>();
  BindSignal<Net::SigEnableScoreCard>();
  BindSignal<Net::SigFaceUpMismatch>();
  BindSignal<Net::SigFinishTimeRemaining>();
  BindSignal<Net::SigFullGameState>();
  BindSignal<Net::SigGameInProgress>();
  BindSignal<Net::SigGameOver>();
  BindSignal<Net::SigGameStart>();
  BindSignal<Net::SigGiftInfo>();
  BindSignal<Net::SigHandMismatch>();
  BindSignal<Net::SigLastHandHistroy>();
  BindSignal<Net::SigNextHandTimerBegin>();
  BindSignal<Net::SigSMOpenDeckShuffledIntoClosedDeck>();
  BindSignal<Net::SigPlayerActive>();
  BindSignal<Net::SigPlayerAway>();
  BindSignal<Net::SigPlayerAwayStatus>();
  BindSignal<Net::SigPlayerBonusStatus>();
  BindSignal<Net::SigPlayerDropped>();
  BindSignal<Net::SigPlayerFinalHand>();
  BindSignal<Net::SigPlayerFinalHandCombined>();
  BindSignal<Net::SigPlayerFirstTurnOver>();
  BindSignal<Net::SigPlayerHandCards>();
  BindSignal<Net::SigPlayerLoseHand>();
  BindSignal<Net::SigPlayerOnAutoDrop>();
  BindSignal<Net::SigPlayerOnLastGame>();
  BindSignal<Net::SigPlayerRejoinPopup>();
  BindSignal<Net::SigPlayerTossCard>();
  BindSignal<Net::SigPlayerTurnBegin>();
  BindSignal<Net::SigPlayerTurnBonusTime>();
  BindSignal<Net::SigPlayerWinAmount>();
  BindSignal<Net::SigPlayerWinsGame>();
  BindSignal<Net::SigPlayerWinsHand>();
  BindSignal<Net::SigRejoinTournamentTable>();
  BindSignal<Net::SigRemoveplayer>();
  BindSignal<Net::SigReseatplayer>();
  BindSignal<Net::SigResultSummary>();
  BindSignal<Net::SigResultSummaryCombined>();
  BindSignal<Net::SigScoreboardResult>();
  BindSignal<Net::SigServerGroupsInfo>();
  BindSignal<Net::SigSetDealer>();
  BindSignal<Net::SigSetFaceUp>();
  BindSignal<Net::SigSetFinishSlot>();
  BindSignal<Net::SigSetJoker>();
  BindSignal<Net::SigShowLastGamePopup>();
  BindSignal<Net::SigShowPlayAgain>();
  BindSignal<Net::SigShowPlayAgainSimilarTable>();
  BindSignal<Net::SigShowTossInProgress>();
  BindSignal<Net::SigSplitAllowed>();
  BindSignal<Net::SigSplitStatusCombined>();
  BindSignal<Net::SigStartManualSplitTimer>();
  BindSignal<Net::SigSplitStatus>();
  BindSignal<Net::SigSMSwitchTable>();
  BindSignal<Net::SigUpdatePlayerBalance>();
  BindSignal<Net::SigUpdatedPrizePool>();
  BindSignal<Net::SigUpdateScore>();
  BindSignal<Net::SigViewResultsTimeRemaining>();
  BindSignal<SigOnGameStartFromLobby>();
  BindSignal<Net::SigRejoinTimers>();
  BindSignal<Net::SigCustomServerMessage>();
  BindSignal<Net::SigCustomTableMessage>();
  BindSignal<Net::SigShowSwitchTableBtn>();
  BindSignal<Net::SigGamePlayHints>();
  BindSignal<SigPlayPrizeFlyOutAnim>();
  BindSignal<Net::SigTournamentNextRoundStartTime>();
  BindSignal<Net::SigGameTimeLeft>();
  BindSignal<Net::SigTournamentInfo>();
  BindSignal<Net::SigTournamentPrize>();
  BindSignal<Net::SigTournamentPromotedPlayersList>();
  BindSignal<Net::SigTournamentTimedOut>();
  BindSignal<Net::SigTournamentRejoinResult>();
  BindSignal<Net::SigTournamentRejoinInfo>();
  BindSignal<Net::SigEliminatedFromTournament>();
  BindSignal<Net::SigLastGameInTournament>();
  BindSignal<Net::SigUpdateTournamentRanks>();
  BindSignal<Net::SigTournamentRanking>();
  BindSignal<Net::SigTournamentCashPoolChanged>();
  BindSignal<Net::SigDisableTournamentTimer>();
  // The leaderboard signals come in two directions that are easy to mix up. CmdOnFlutterMessage
  // injects the two without a suffix and the opt-in _Response; the two ending in _Get and the
  // opt-in _Request are separate types that it does not hold.
  BindSignal<Net::SigFendrowLeaderBoardListMessage>();
  BindSignal<Net::SigFendrowLeaderBoardResponseMessage>();
  BindSignal<Net::SigFendrowLeaderBoardListMessage_Get>();
  BindSignal<Net::SigFendrowLeaderBoardResponseMessage_Get>();
  BindSignal<Net::SigFendrowLeaderOptIn_Response>();
  BindSignal<Net::SigFendrowLeaderOptIn_Request>();
  BindSignal<Net::SigRummyFendrowConfig>();
  BindSignal<Net::SigCricketScoreBoardMsg>();
  BindModel<GameDataModel>();
  BindModel<AvatarDataModel>();
  BindSignal<Net::SigConnectionClosed>();
  BindSignal<SigCreateFlutterLobby>();
  BindSignal<SigMyJoinedGames>();
  BindSignal<SigMyJoinedGamesPlayClick>();
  BindSignal<SigTournamentsLobby>();
  BindSignal<SigJoinTournamentsResult>();
  BindModel<Net::ObfuscationModel>();
  // None of the tutorial signals from here to SigStopStep has a command in SetFlow. CmdInitFTUE is
  // attached to SigRecordNewPlayer instead, so firing SigStartFTUE does not run it.
  BindSignal<SigStartFTUE>();
  BindSignal<SigSkipFTUEStep>();
  BindSignal<SigFTUEStepComplete>();
  BindSignal<SigFTUEStepSkipped>();
  BindSignal<SigPlayStep>();
  BindSignal<SigStopStep>();
  BindSignal<SigResetTournamentIdForAddGameItem>();
}

void GameBindings::OnBindingsComplete() {
  BindingManager::OnBindingsComplete();
  // Kept after the base call, so the root is added only once the base class has finished its own
  // completion step.
  AddRoot();
}

// One line per signal: On<Signal>().Do<Command>()... in the order the sequences are created. The
// signals whose commands are not in yet are listed where their line goes.
void GameBindings::SetFlow() {
  BindingManager::SetFlow();
  // The only sequence here with two commands, an abort command and no pooling. The order matters:
  // CmdLoadCards comes before CmdCreateTable, so that the cards are dealt with before a table is
  // built, and CmdTableLoadError is the branch for an abort. Swapping the two Do calls would start
  // the table first.
  On<SigCreateTable>().Do<CmdLoadCards>().Do<Net::CmdCreateTable>().OnAbort<Net::CmdTableLoadError>().DoNotPool();
  On<SigSetPlayerAvatar>().Do<CmdSetPlayerAvatar>();
  On<Net::SigAnnouncementResponse>().Do<CmdLoadAnnoucement>();
  On<SigShowNoNetworkMessage>().Do<CmdShowNoNetworkMessage>();
  On<SigChangeGameState>().Do<Net::CmdChangeGameState>();
  On<SigChangeGameLogGameState>().Do<CmdGameLogGameState>();
  On<SigLoadLoadingInfo>().Do<CmdLoadUILoadingInfo>();
  On<Net::SigCustomTableMessage>().Do<Net::CmdTableMessage>();
  // Three signals concern switching tables, and they are not interchangeable: this one runs the
  // popup command, SigSMSwitchTable runs CmdSwitchTable, and SigShowSwitchTableBtn has no command
  // here.
  On<Net::SigShowSwitchTableDynamicPopup>().Do<Net::CmdSwitchTableDynamicPopUp>();
  On<SigAddCash>().Do<CmdAddCash>();
  On<SigShowFillDeatils>().Do<CmdShowFillDetails>();
  On<SigLoadInitUI>().Do<CmdLoadStartUpUI>();
  On<Net::SigClientRequest>().Do<Net::CmdClientRequestToServer>();
  On<Net::SigSocketConnection>().Do<Net::CmdConnectionHandler>();
  On<Net::SigSocketError>().Do<Net::CmdErrorHandler>();
  On<Net::SigConnectionClosed>().Do<Net::CmdConnectionCloseHandler>();
  On<Net::SigSocketDisconnection>().Do<Net::CmdDisconnectionHandler>();
  On<Net::SigLoginSuccess>().Do<Net::CmdLoginSuccess>();
  On<Net::SigLoginFailed>().Do<Net::CmdLoginFail>();
  On<SigLoadResultsScreen>().Do<CmdLoadResultsScreen>();
  On<Net::SigUpdateTable>().Do<Net::CmdUpdateTableData>();
  On<Net::SigLastHandHistroy>().Do<CmdLoadLastDealScreen>();
  // Leaving a table takes two independent sequences. This one runs CmdInitiateLeaveTable;
  // CmdLeaveTable is not chained to it but waits for SigLeaveTableAck, so work that belongs after
  // the acknowledgement goes on the next line's command.
  On<Net::SigInitiateLeaveTable>().Do<Net::CmdInitiateLeaveTable>();
  On<Net::SigLeaveTableAck>().Do<Net::CmdLeaveTable>();
  On<Net::SigShowPlayAgain>().Do<CmdLoadPlayAgain>();
  On<Net::SigShowPlayAgainSimilarTable>().Do<CmdLoadPlayAgainSimilarTable>();
  On<Net::SigPlayerRejoinPopup>().Do<CmdLoadRejoinPopUp>();
  On<Net::SigNotEnoughFunds>().Do<CmdShowNotEnoughFunds>();
  On<Net::SigTableFull>().Do<CmdShowTableFull>();
  On<Net::SigSMPlayerProfile>().Do<CmdLoadPlayerProfileUI>();
  On<Net::SigRecordNewPlayer>().Do<CmdInitFTUE>();
  On<Net::SigDCSetting>().Do<CmdLoadDCSettings>();
  On<Net::SigTournamentInfo>().Do<CmdTournamentInfo>();
  On<Net::SigTournamentPromotedPlayersList>().Do<CmdPromotedPlayer>();
  On<Net::SigTournamentPrize>().Do<CmdTournamentPrize>();
  On<Net::SigTournamentTimedOut>().Do<CmdTournamentTimedOut>();
  On<Net::SigTournamentRejoinInfo>().Do<CmdTournamentRejoinInfo>();
  On<Net::SigTournamentRejoinResult>().Do<CmdTournamentRejoinResult>();
  On<Net::SigSMSwitchTable>().Do<Net::CmdSwitchTable>();
  On<SigRemoveUnusedKey>().Do<Net::CmdRemoveUnusedKey>();
  On<SigTableLoaded>().Do<Net::CmdTableLoaded>();
  On<SigLoadSlotMachine>().Do<CmdLoadSlotMachine>();
  // Entry point for messages from the host app. The sequence is pooled, as there is no DoNotPool,
  // so one instance serves message after message and must not store per-message state in its
  // fields. A "GameStart" ahead of "Init" is held up to a limit of 8: if nine arrive first, eight
  // are opened after "Init" and the ninth is refused.
  On<SigOnFlutterMessage>().Do<CmdOnFlutterMessage>();
  On<VantrelGames::SigGetVersionListHash>().Do<CmdGetVersionListHash>();
  On<VantrelGames::SigUploadDeviceLogs>().Do<CmdUploadDeviceLogsRummy>();
  On<VantrelGames::SigSendMailLog>().Do<VantrelGames::Debugging::CmdMailLogs>();
  On<SigSendAnalyticsEvent>().Do<CmdSendAnalyticsEvent>();
}

// The framework's binder outlives this one and keeps its own sequences of the same signals: the
// game's commands leave them first (removing a command a sequence does not hold does nothing).
void GameBindings::OnTeardown() {
  // Without a binder there is nothing to detach from, so the Undo calls are skipped and only the
  // base teardown runs.
  if (_Bindings() != nullptr) {
    // Each Undo has to name the same signal and command as its Do in SetFlow. If the command is
    // replaced there but not here, the Undo matches nothing and does so silently, and the new
    // command stays in the framework's sequence after this binder is gone.
    On<SigOnFlutterMessage>().Undo<CmdOnFlutterMessage>();
    On<VantrelGames::SigUploadDeviceLogs>().Undo<CmdUploadDeviceLogsRummy>();
    // CmdMailLogs is itself a framework type, but this class attached it, so it is detached here
    // along with the game's own commands.
    On<VantrelGames::SigSendMailLog>().Undo<VantrelGames::Debugging::CmdMailLogs>();
  }
  // Last on purpose, the reverse of the setup methods: the Undo calls above go through the binder,
  // so they have to finish before the base class tears down.
  BindingManager::OnTeardown();
}

}  // namespace PelorinGames::Rummy
