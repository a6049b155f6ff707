/*
 * Declares an empty class for each event, derived from Signal with the payload types as its
 * template arguments. The class is the key by which a component injects the signal, so two events
 * with the same payload stay apart. A sender calls Dispatch with the payload and the registered
 * listeners receive it, a record arriving by const reference. Most payloads name a table, either
 * inside the record or as an argument, and a listener that serves one table has to compare that id
 * with its own before it acts. MessageSignals at the end gathers the dispatched-message classes
 * into one type list that templates can expand.
 */
#pragma once
// The signals of the game-server messages: one per message the dispatch hands on, carrying the record
// read from the text (stamped with its table id) or, for the messages whose record is not read, the
// table id alone; and the two signals that carry the received texts in and the keep-alive answers out.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "framework/ioc/Signal.h"
#include "game/protocol/records/ConnectionRecords.h"
#include "game/protocol/records/DealRecords.h"
#include "game/protocol/records/FinalHandRecords.h"
#include "game/protocol/records/LeaderboardRecords.h"
#include "game/protocol/records/GameStateRecords.h"
#include "game/protocol/records/PlayerRecords.h"
#include "game/protocol/records/ResultRecords.h"
#include "game/protocol/records/SocialRecords.h"
#include "game/protocol/records/TournamentRecords.h"

namespace PelorinGames::Networking {

using VantrelGames::IOC::Signal;

// A text received on a table's connection: (text, table id).
class SigSocketCommunication : public Signal<std::string, int64_t> {};
// The server answered a ping on the table's connection.
class SigOnRecievePong : public Signal<int64_t> {};

// Signals of the dispatched messages.
class SigSocketInit : public Signal<Rummy::SM_INIT> {};
// Five of the message signals carry no record: this one, SigGameOver,
// SigSMOpenDeckShuffledIntoClosedDeck, SigWaitingOnPlayers and SigWaitingPlayersToJoin. Their
// listeners learn which table is meant and nothing more, so further detail has to come from state
// the listener already holds.
class SigResetTable : public Signal<int64_t> {};
// The connection monitor answers this by stopping its pings when the record's tableID is its own,
// and it asks for no reconnection. SigSocketCloseAbnormal is the signal that leads to
// SigReConnect, so raising one in place of the other changes whether the table tries to come back.
class SigConnectionClosed : public Signal<Rummy::SM_CONNECTION_CLOSED> {};
// Signal names do not follow record names by a fixed rule, so the pairing has to be looked up here
// and not derived. This class ends in Response while its record is SM_ANNOUNCEMENT, and
// SigRejoinTimers carries SM_START_REJOIN_TIMERS.
class SigAnnouncementResponse : public Signal<Rummy::SM_ANNOUNCEMENT> {};
class SigAddCard : public Signal<Rummy::SM_ADD_CARD> {};
class SigAllDeclare : public Signal<Rummy::SM_ALL_DECLARE> {};
class SigBeginNewDeal : public Signal<Rummy::SM_BEGIN_NEW_DEAL> {};
class SigBeginNewGame : public Signal<Rummy::SM_BEGIN_NEW_GAME> {};
class SigBestHand : public Signal<Rummy::SM_BEST_HAND> {};
class SigBigGameEvent : public Signal<Rummy::SM_BIG_GAME_EVENT> {};
class SigDealCards : public Signal<Rummy::SM_DEAL_CARDS> {};
// This header has no signal for an uncombined form of this record, unlike the final hand, which
// has both SigPlayerFinalHand and SigPlayerFinalHandCombined.
class SigDeclaredPlayerHandCombined : public Signal<Rummy::SM_DECLARED_PLAYER_HAND_COMBINED> {};
class SigDiscardedCards : public Signal<Rummy::SM_DISCARDED_CARDS> {};
class SigDiscardToFaceUp : public Signal<Rummy::SM_DISCARD_TO_FACE_UP> {};
// This signal and SigDrewFromOpen carry different record types. A component that follows both
// draws needs two registrations, with a handler for each record.
class SigDrewFromClosed : public Signal<Rummy::SM_DREW_FROM_CLOSED> {};
class SigDrewFromOpen : public Signal<Rummy::SM_DREW_FROM_OPEN> {};
class SigDropCheckStatus : public Signal<Rummy::SM_DROP_CHECK_STATUS> {};
class SigEnableScoreCard : public Signal<Rummy::SM_ENABLE_SCORE_CARD> {};
class SigFaceUpMismatch : public Signal<Rummy::SM_FACE_UP_MISMATCH> {};
class SigFinishTimeRemaining : public Signal<Rummy::SM_FINISH_TIME_REMAINING> {};
class SigFullGameState : public Signal<Rummy::SM_FULL_GAME_STATE> {};
class SigGameInProgress : public Signal<Rummy::SM_GAME_IN_PROGRESS> {};
// The end of a game brings the table id alone, while SigGameStart brings a record. A handler here
// takes an int64_t and has no members to read a result from; results travel in the records of
// other signals.
class SigGameOver : public Signal<int64_t> {};
class SigGameStart : public Signal<Rummy::SM_GAME_START> {};
class SigGameTimeLeft : public Signal<Rummy::SM_GAME_TIME_LEFT> {};
class SigGiftInfo : public Signal<Rummy::SM_GIFT_INFO> {};
class SigHandMismatch : public Signal<Rummy::SM_HAND_MISMATCH> {};
class SigLastHandHistroy : public Signal<Rummy::SM_LAST_HAND_HISTORY> {};
class SigNextHandTimerBegin : public Signal<Rummy::SM_NEXT_HAND_TIMER_BEGIN> {};
// No cards and no count come with this event, so a listener that shows the decks has to work out
// their new state from what it already keeps for the table.
class SigSMOpenDeckShuffledIntoClosedDeck : public Signal<int64_t> {};
class SigPlayerActive : public Signal<Rummy::SM_PLAYER_ACTIVE> {};
// Close in name to SigPlayerAwayStatus, but the records are different types, so a handler written
// for one does not compile when it is registered on the other.
class SigPlayerAway : public Signal<Rummy::SM_PLAYER_AWAY> {};
class SigPlayerAwayStatus : public Signal<Rummy::SM_PLAYER_AWAY_STATUS> {};
class SigPlayerBonusStatus : public Signal<Rummy::SM_PLAYER_BONUS_STATUS> {};
class SigPlayerDropped : public Signal<Rummy::SM_PLAYER_DROPPED> {};
// The final hand, the result summary, the split status and the player update each exist in a
// single and a Combined form, with a record and a signal for each form. A listener on the single
// form is not called when the combined one is dispatched, so a screen that must follow both
// registers for both.
class SigPlayerFinalHand : public Signal<Rummy::SM_PLAYER_FINAL_HAND> {};
class SigPlayerFinalHandCombined : public Signal<Rummy::SM_PLAYER_FINAL_HAND_COMBINED> {};
class SigPlayerFirstTurnOver : public Signal<Rummy::SM_PLAYER_FIRST_TURN_OVER> {};
class SigPlayerHandCards : public Signal<Rummy::SM_PLAYER_HAND_CARDS> {};
class SigPlayerLoseHand : public Signal<Rummy::SM_PLAYER_LOSES_HAND> {};
class SigPlayerOnAutoDrop : public Signal<Rummy::SM_PLAYER_ON_AUTO_DROP> {};
class SigPlayerOnLastGame : public Signal<Rummy::SM_PLAYER_ON_LAST_GAME> {};
class SigPlayerRejoinPopup : public Signal<Rummy::SM_PLAYER_REJOIN_POPUP> {};
class SigPlayerTossCard : public Signal<Rummy::SM_PLAYER_TOSS_CARD> {};
class SigPlayerTurnBegin : public Signal<Rummy::SM_PLAYER_TURN_BEGIN> {};
class SigPlayerTurnBonusTime : public Signal<Rummy::SM_PLAYER_TURN_BONUS_TIME> {};
// Winning is spread over three signals with a record each: this one, SigPlayerWinsHand and
// SigPlayerWinAmount. Nothing in these declarations fixes the order in which they arrive, so a
// listener should not count on one having come before another.
class SigPlayerWinsGame : public Signal<Rummy::SM_PLAYER_WINS_GAME> {};
class SigPlayerWinsHand : public Signal<Rummy::SM_PLAYER_WINS_HAND> {};
class SigPlayerWinAmount : public Signal<Rummy::SM_PLAYER_WIN_AMOUNT> {};
class SigRejoinTournamentTable : public Signal<Rummy::SM_REJOIN_TOURNAMENT_TABLE> {};
class SigRemoveplayer : public Signal<Rummy::SM_REMOVE_PLAYER> {};
class SigReseatplayer : public Signal<Rummy::SM_RESEAT_PLAYERS> {};
class SigResultSummary : public Signal<Rummy::SM_RESULT_SUMMARY> {};
class SigResultSummaryCombined : public Signal<Rummy::SM_RESULT_SUMMARY_COMBINED> {};
class SigScoreboardResult : public Signal<Rummy::SM_SCOREBOARD_RESULT> {};
class SigServerGroupsInfo : public Signal<Rummy::SM_SERVER_GROUPS_INFO> {};
class SigSetDealer : public Signal<Rummy::SM_SET_DEALER> {};
class SigSetFaceUp : public Signal<Rummy::SM_SET_FACE_UP> {};
class SigSetFinishSlot : public Signal<Rummy::SM_SET_FINISH_SLOT> {};
class SigSetJoker : public Signal<Rummy::SM_SET_JOKER> {};
class SigShowLastGamePopup : public Signal<Rummy::SM_SHOW_LAST_GAME_POPUP> {};
class SigShowPlayAgain : public Signal<Rummy::SM_SHOW_PLAY_AGAIN> {};
class SigShowPlayAgainSimilarTable : public Signal<Rummy::SM_SHOW_PLAY_AGAIN_SIMILAR_TABLE> {};
class SigShowTossInProgress : public Signal<Rummy::SM_SHOW_TOSS_IN_PROGRESS> {};
class SigSplitAllowed : public Signal<Rummy::SM_SPLIT_ALLOWED> {};
class SigSplitStatus : public Signal<Rummy::SM_SPLIT_STATUS> {};
class SigSMSwitchTable : public Signal<Rummy::SM_SWITCH_TABLE> {};
class SigTournamentNextRoundStartTime : public Signal<Rummy::SM_TOURNAMENT_NEXT_ROUND_START_TIME> {};
class SigUpdatePlayerBalance : public Signal<Rummy::SM_UPDATE_PLAYER_BALANCE> {};
class SigUpdatedPrizePool : public Signal<Rummy::SM_UPDATE_PRIZE_POOL> {};
class SigUpdateScore : public Signal<Rummy::SM_UPDATE_SCORE> {};
class SigViewResultsTimeRemaining : public Signal<Rummy::SM_VIEW_RESULTS_TIME_REMAINING> {};
class SigStartManualSplitTimer : public Signal<Rummy::SM_START_MANUAL_SPLIT_TIMERS> {};
class SigRejoinTimers : public Signal<Rummy::SM_START_REJOIN_TIMERS> {};
// Failure and success of a login are separate signals. Code that waits for the outcome has to
// listen to both; with SigLoginSuccess alone, a refused login would leave it waiting.
class SigLoginFailed : public Signal<Rummy::SM_LOGIN_FAILED> {};
class SigLoginSuccess : public Signal<Rummy::SM_LOGIN_SUCCESS> {};
class SigCustomServerMessage : public Signal<Rummy::SM_CUSTOM_SERVER_MESSAGE> {};
class SigCustomTableMessage : public Signal<Rummy::SM_CUSTOM_TABLE_MESSAGE> {};
class SigAllowSeating : public Signal<Rummy::SM_ALLOW_SEATING> {};
class SigLeaveTableAck : public Signal<Rummy::SM_LEAVE_TABLE_ACKNOWLEDGEMENT> {};
class SigNotEnoughFunds : public Signal<Rummy::SM_NOT_ENOUGH_FUNDS> {};
// This comes as a message with a record, read from a connection that still delivers text. Trouble
// on the client's own socket is reported by SigSocketError and SigSocketCloseAbnormal. The
// connection monitor does not listen here, so this signal makes it neither stop its pings nor
// reconnect.
class SigPlayerDisconnected : public Signal<Rummy::SM_PLAYER_DISCONNECTED> {};
class SigSMPlayerProfile : public Signal<Rummy::SM_PLAYER_PROFILE> {};
class SigPlayerProfilePrivate : public Signal<Rummy::SM_PLAYER_PROFILE_PRIVATE> {};
class SigRecordNewPlayer : public Signal<Rummy::SM_RECORD_NEW_PLAYER> {};
class SigStandupResponse : public Signal<Rummy::SM_RESPONSE_STANDUP> {};
class SigSetTableInstruction : public Signal<Rummy::SM_SET_TABLE_INSTRUCTION> {};
class SigShowSwitchTableDynamicPopup : public Signal<Rummy::SM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP> {};
class SigTableFull : public Signal<Rummy::SM_TABLE_FULL> {};
class SigUpdateAvatar : public Signal<Rummy::SM_UPDATE_AVATAR> {};
class SigUpdateNewPlayer : public Signal<Rummy::SM_UPDATE_NEW_PLAYER> {};
class SigUpdatePlayer : public Signal<Rummy::SM_UPDATE_PLAYER> {};
class SigUpdatePlayerCombined : public Signal<Rummy::SM_UPDATE_PLAYER_COMBINED> {};
class SigUpdatePlayerStatus : public Signal<Rummy::SM_UPDATE_PLAYER_STATUS> {};
class SigUpdateTable : public Signal<Rummy::SM_UPDATE_TABLE> {};
class SigUpdateTableTimers : public Signal<Rummy::SM_UPDATE_TABLE_TIMERS> {};
class SigWaitingOnNewGame : public Signal<Rummy::SM_WAITING_ON_NEW_GAME> {};
// The payload is the same lone int64_t as that of SigWaitingPlayersToJoin, so a handler fits
// either signal. Injecting the wrong one of the two compiles without complaint and shows only at
// run time.
class SigWaitingOnPlayers : public Signal<int64_t> {};
class SigWaitingPlayersToJoin : public Signal<int64_t> {};
class SigTournamentPromotedPlayersList : public Signal<Rummy::SM_LIST_OF_PROMOTED_PLAYERS> {};
class SigTournamentInfo : public Signal<Rummy::SM_TOURNAMENT_INFO> {};
class SigTournamentPrize : public Signal<Rummy::SM_TOURNAMENT_PRIZE> {};
class SigTournamentRejoinInfo : public Signal<Rummy::SM_TOURNAMENT_REJOIN_INFO> {};
class SigTournamentRejoinResult : public Signal<Rummy::SM_TOURNAMENT_REJOIN_RESULT> {};
class SigTournamentTimedOut : public Signal<Rummy::SM_TOURNAMENT_TIMED_OUT> {};
class SigSplitStatusCombined : public Signal<Rummy::SM_SPLIT_STATUS_COMBINED> {};
class SigDCSetting : public Signal<Rummy::SM_DC_SETTINGS> {};
class SigDCSettingState : public Signal<Rummy::SM_DC_SETTINGS_STATE> {};
class SigGamePlayHints : public Signal<Rummy::SM_GAME_PLAY_HINTS> {};
class SigExpertTipsBetterAction : public Signal<Rummy::SM_EXPERT_TIP_BETTER_ACTION> {};
class SigExpertTipsAvailable : public Signal<Rummy::SM_EXPERT_TIPS_AVAILABLE> {};
class SigSnGTimersConfig : public Signal<Rummy::SM_SPIN_AND_GO_TIMERS_CONFIG> {};
class SigEliminatedFromTournament : public Signal<Rummy::SM_ELIMINATED_FROM_TOURNAMENT> {};
class SigLastGameInTournament : public Signal<Rummy::SM_LAST_GAME_IN_TOURNAMENT> {};
// SigTournamentRanking is a different signal with a record of its own. A component that keeps
// ranks current from both messages needs a listener on each.
class SigUpdateTournamentRanks : public Signal<Rummy::SM_UPDATE_TOURNAMENT_RANKS> {};
class SigTournamentRanking : public Signal<Rummy::SM_TOURNAMENT_RANKING> {};
// Last of the message signals. MessageSignals names the same classes in the order of their
// declarations, from SigSocketInit to this one. A class added to this group but not to that list
// still compiles, yet code that expands the list does not see it.
class SigTournamentCashPoolChanged : public Signal<Rummy::SM_TOURNAMENT_CASH_POOL_CHANGED> {};

// Signals of the connection itself, raised by the per-table socket, the connection monitor and the
// send path rather than by the dispatch of a message.
// A ping's round trip, in milliseconds (for the debug overlay).
class SigPingRoundTripTime : public Signal<int32_t> {};
// The connection monitor asks the table's socket to connect again.
class SigReConnect : public Signal<int64_t> {};
// A record to send to the table's server: (reply id, record, table id). The record is shared so the
// pending list can keep it for a resend.
class SigClientRequest : public Signal<std::string, std::shared_ptr<const Rummy::QelPacket>, int64_t> {};
// Connect the table's socket to the address: (address, table id).
class SigSocketConnection : public Signal<std::string, int64_t> {};
// The table's connection is set up and may open.
class SigSocketReady : public Signal<int64_t> {};
// The table's socket reported an error.
class SigSocketError : public Signal<int64_t> {};
// Close the table's connection for good (leave, close and funds paths).
class SigSocketDisconnection : public Signal<int64_t> {};
// The table's socket closed without the client asking for it.
class SigSocketCloseAbnormal : public Signal<int64_t> {};
// Leave the table: (drop first, (game id, table id)).
class SigInitiateLeaveTable : public Signal<bool, std::tuple<int64_t, int64_t>> {};
// Unlike SigShowSwitchTableDynamicPopup, which carries a record and is in MessageSignals, this has
// a lone int64_t and is not in the list. Binding code that only expands MessageSignals does not
// cover it, so it needs a binding of its own.
class SigShowSwitchTableBtn : public Signal<int64_t> {};
// The table screen sent the local player's declaration.
class SigFinishedInitialDeclaring : public Signal<int64_t> {};
// The best-declaration pop-up of a result screen: (kind, table id).
enum class BestDeclareToolTipType : int32_t { None = 0, Awesome = 1, Missed = 2 };
// The kind is an enum class, which does not convert to or from an integer by itself, so exchanging
// the two arguments fails to compile. Were the kind a plain number, a call with the table id first
// would pass unnoticed.
class SigShowBestDeclarePopUp : public Signal<BestDeclareToolTipType, int64_t> {};
// Also outside MessageSignals, although several timer signals, such as SigUpdateTableTimers, are
// in it. It says which timer owner is meant by id only and carries no remaining time.
class SigDisableTournamentTimer : public Signal<int64_t> {};
// Leaderboard and cricket widget signals; their records come over the host bridge.
class SigCricketScoreBoardMsg : public Signal<> {};
// This and the next three signals carry SM_ records like the message signals, yet they are left
// out of MessageSignals. An SM_ record as payload therefore does not prove that the table's
// message dispatch raises the signal.
class SigRummyFendrowConfig : public Signal<Rummy::SM_RUMMY_FENDROW_CONFIG> {};
class SigFendrowLeaderBoardListMessage : public Signal<Rummy::SM_FENDROW_LEADERBOARD_LIST_MESSAGE> {};
class SigFendrowLeaderBoardResponseMessage : public Signal<Rummy::SM_FENDROW_LEADERBOARD_RESPONSE_MSG> {};
class SigFendrowLeaderOptIn_Response : public Signal<Rummy::SM_USER_OPTIN_RESPOSNE> {};
// There is no payload, so a listener cannot tell from this signal which table or leaderboard the
// sender had in mind. The two signals below name a leaderboard.
class SigFendrowLeaderBoardListMessage_Get : public Signal<> {};
// A leaderboard id has the same type as the table ids used elsewhere in this header. The compiler
// accepts either, so a table id passed here by mistake would be taken for a leaderboard.
class SigFendrowLeaderBoardResponseMessage_Get : public Signal<int64_t> {};  // leaderboard id
class SigFendrowLeaderOptIn_Request : public Signal<int64_t> {};             // leaderboard id
// Bound in the game scene; nothing dispatches or listens to them.
class SigBuddyStatus : public Signal<Rummy::SM_BUDDY_STATUS> {};
class SigChatResponse : public Signal<Rummy::SM_CHAT> {};
class SigCleanUpWait : public Signal<> {};
class SigShow10DeckPopup : public Signal<Rummy::SM_SHOW_10CARD_POPUP> {};
class SigShow3DeckPopup : public Signal<Rummy::SM_SHOW_3DECK_POPUP> {};
// No table id is passed. With several tables connected, a listener could not tell whose socket is
// meant, whereas SigSocketReady and SigSocketError both say which table they concern.
class SigSocketOpen : public Signal<> {};

// Every signal of the dispatched messages, for the component that dispatches them and the binders.
template <class... Signals>
struct SignalList {};
using MessageSignals = SignalList<
    SigSocketInit,
    SigResetTable,
    SigConnectionClosed,
    SigAnnouncementResponse,
    SigAddCard,
    SigAllDeclare,
    SigBeginNewDeal,
    SigBeginNewGame,
    SigBestHand,
    SigBigGameEvent,
    SigDealCards,
    SigDeclaredPlayerHandCombined,
    SigDiscardedCards,
    SigDiscardToFaceUp,
    SigDrewFromClosed,
    SigDrewFromOpen,
    SigDropCheckStatus,
    SigEnableScoreCard,
    SigFaceUpMismatch,
    SigFinishTimeRemaining,
    SigFullGameState,
    SigGameInProgress,
    SigGameOver,
    SigGameStart,
    SigGameTimeLeft,
    SigGiftInfo,
    SigHandMismatch,
    SigLastHandHistroy,
    SigNextHandTimerBegin,
    SigSMOpenDeckShuffledIntoClosedDeck,
    SigPlayerActive,
    SigPlayerAway,
    SigPlayerAwayStatus,
    SigPlayerBonusStatus,
    SigPlayerDropped,
    SigPlayerFinalHand,
    SigPlayerFinalHandCombined,
    SigPlayerFirstTurnOver,
    SigPlayerHandCards,
    SigPlayerLoseHand,
    SigPlayerOnAutoDrop,
    SigPlayerOnLastGame,
    SigPlayerRejoinPopup,
    SigPlayerTossCard,
    SigPlayerTurnBegin,
    SigPlayerTurnBonusTime,
    SigPlayerWinsGame,
    SigPlayerWinsHand,
    SigPlayerWinAmount,
    SigRejoinTournamentTable,
    SigRemoveplayer,
    SigReseatplayer,
    SigResultSummary,
    SigResultSummaryCombined,
    SigScoreboardResult,
    SigServerGroupsInfo,
    SigSetDealer,
    SigSetFaceUp,
    SigSetFinishSlot,
    SigSetJoker,
    SigShowLastGamePopup,
    SigShowPlayAgain,
    SigShowPlayAgainSimilarTable,
    SigShowTossInProgress,
    SigSplitAllowed,
    SigSplitStatus,
    SigSMSwitchTable,
    SigTournamentNextRoundStartTime,
    SigUpdatePlayerBalance,
    SigUpdatedPrizePool,
    SigUpdateScore,
    SigViewResultsTimeRemaining,
    SigStartManualSplitTimer,
    SigRejoinTimers,
    SigLoginFailed,
    SigLoginSuccess,
    SigCustomServerMessage,
    SigCustomTableMessage,
    SigAllowSeating,
    SigLeaveTableAck,
    SigNotEnoughFunds,
    SigPlayerDisconnected,
    SigSMPlayerProfile,
    SigPlayerProfilePrivate,
    SigRecordNewPlayer,
    SigStandupResponse,
    SigSetTableInstruction,
    SigShowSwitchTableDynamicPopup,
    SigTableFull,
    SigUpdateAvatar,
    SigUpdateNewPlayer,
    SigUpdatePlayer,
    SigUpdatePlayerCombined,
    SigUpdatePlayerStatus,
    SigUpdateTable,
    SigUpdateTableTimers,
    SigWaitingOnNewGame,
    SigWaitingOnPlayers,
    SigWaitingPlayersToJoin,
    SigTournamentPromotedPlayersList,
    SigTournamentInfo,
    SigTournamentPrize,
    SigTournamentRejoinInfo,
    SigTournamentRejoinResult,
    SigTournamentTimedOut,
    SigSplitStatusCombined,
    SigDCSetting,
    SigDCSettingState,
    SigGamePlayHints,
    SigExpertTipsBetterAction,
    SigExpertTipsAvailable,
    SigSnGTimersConfig,
    SigEliminatedFromTournament,
    SigLastGameInTournament,
    SigUpdateTournamentRanks,
    SigTournamentRanking,
    SigTournamentCashPoolChanged>;

}  // namespace PelorinGames::Networking
