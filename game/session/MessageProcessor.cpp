#include "game/session/MessageProcessor.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/core/VDebug.h"
#include "framework/net/SocketLogText.h"
#include "framework/time/ServerTime.h"
#include "game/protocol/NetworkCommands.h"
#include "game/session/SessionLog.h"

namespace PelorinGames::Networking {
namespace {

using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::VDebug;

// Texts whose whole form may not reach the log (unknown messages, the tournament ranking) are shown
// by id and length with the start of their redacted form.
constexpr size_t kExcerptBytes = 64;

std::string ShortLogText(const std::string& id, const std::string& text) {
  std::string excerpt = VantrelGames::Socket::SocketLogText(text);
  if (excerpt.size() > kExcerptBytes) {
    size_t cut = kExcerptBytes;
    while (cut > 0 && (static_cast<unsigned char>(excerpt[cut]) & 0xC0) == 0x80) --cut;  // whole characters only
    excerpt.resize(cut);
    excerpt += "...";
  }
  return fmt::format("[{}, {} bytes] {}", id, text.size(), excerpt);
}

// The messages handled while the table's connection is not established.
bool PassesBeforeInit(const std::string& id) {
  return id == NetworkCommands::SM_CONNECTION_CLOSED || id == NetworkCommands::SM_LEAVE_TABLE_ACKNOWLEDGEMENT ||
         id == NetworkCommands::SM_INIT || id == NetworkCommands::SM_SWITCH_TABLE;
}

}  // namespace

const MessageProcessor::Row MessageProcessor::kRows[] = {
      {NetworkCommands::SM_INIT, &MessageProcessor::ProcessInit},
      {NetworkCommands::SM_CONNECTION_CLOSED, &MessageProcessor::ProcessConnectionClose},
      {NetworkCommands::SM_ANNOUNCEMENT, &MessageProcessor::Common<Rummy::SM_ANNOUNCEMENT, SigAnnouncementResponse>},
      {NetworkCommands::SM_ADD_CARD, &MessageProcessor::Common<Rummy::SM_ADD_CARD, SigAddCard>},
      {NetworkCommands::SM_ALL_DECLARE, &MessageProcessor::Common<Rummy::SM_ALL_DECLARE, SigAllDeclare>},
      {NetworkCommands::SM_BEGIN_NEW_DEAL, &MessageProcessor::Common<Rummy::SM_BEGIN_NEW_DEAL, SigBeginNewDeal>},
      {NetworkCommands::SM_BEGIN_NEW_GAME, &MessageProcessor::Common<Rummy::SM_BEGIN_NEW_GAME, SigBeginNewGame>},
      {NetworkCommands::SM_BEST_HAND, &MessageProcessor::Common<Rummy::SM_BEST_HAND, SigBestHand>},
      {NetworkCommands::SM_BIG_GAME_EVENT, &MessageProcessor::Common<Rummy::SM_BIG_GAME_EVENT, SigBigGameEvent>},
      {NetworkCommands::SM_CLEAN_UP_WAIT, nullptr},
      {NetworkCommands::SM_DEAL_CARDS, &MessageProcessor::Common<Rummy::SM_DEAL_CARDS, SigDealCards>},
      {NetworkCommands::SM_DECLARED_PLAYER_HAND_COMBINED, &MessageProcessor::Common<Rummy::SM_DECLARED_PLAYER_HAND_COMBINED, SigDeclaredPlayerHandCombined>},
      {NetworkCommands::SM_DISCARDED_CARDS, &MessageProcessor::Common<Rummy::SM_DISCARDED_CARDS, SigDiscardedCards>},
      {NetworkCommands::SM_DISCARD_TO_FACE_UP, &MessageProcessor::Common<Rummy::SM_DISCARD_TO_FACE_UP, SigDiscardToFaceUp>},
      {NetworkCommands::SM_DREW_FROM_CLOSED, &MessageProcessor::Common<Rummy::SM_DREW_FROM_CLOSED, SigDrewFromClosed>},
      {NetworkCommands::SM_DREW_FROM_OPEN, &MessageProcessor::Common<Rummy::SM_DREW_FROM_OPEN, SigDrewFromOpen>},
      {NetworkCommands::SM_DROP_CHECK_STATUS, &MessageProcessor::Common<Rummy::SM_DROP_CHECK_STATUS, SigDropCheckStatus>},
      {NetworkCommands::SM_ENABLE_SCORE_CARD, &MessageProcessor::Common<Rummy::SM_ENABLE_SCORE_CARD, SigEnableScoreCard>},
      {NetworkCommands::SM_FACE_UP_MISMATCH, &MessageProcessor::Common<Rummy::SM_FACE_UP_MISMATCH, SigFaceUpMismatch>},
      {NetworkCommands::SM_FINISH_TIME_REMAINING, &MessageProcessor::Common<Rummy::SM_FINISH_TIME_REMAINING, SigFinishTimeRemaining>},
      {NetworkCommands::SM_FULL_GAME_STATE, &MessageProcessor::Common<Rummy::SM_FULL_GAME_STATE, SigFullGameState>},
      {NetworkCommands::SM_GAME_IN_PROGRESS, &MessageProcessor::Common<Rummy::SM_GAME_IN_PROGRESS, SigGameInProgress>},
      {NetworkCommands::SM_GAME_OVER, &MessageProcessor::TableIdOnly<SigGameOver>},
      {NetworkCommands::SM_GAME_START, &MessageProcessor::Common<Rummy::SM_GAME_START, SigGameStart>},
      {NetworkCommands::SM_GAME_TIME_LEFT, &MessageProcessor::Common<Rummy::SM_GAME_TIME_LEFT, SigGameTimeLeft>},
      {NetworkCommands::SM_GIFT_INFO, &MessageProcessor::Common<Rummy::SM_GIFT_INFO, SigGiftInfo>},
      {NetworkCommands::SM_HAND_MISMATCH, &MessageProcessor::Common<Rummy::SM_HAND_MISMATCH, SigHandMismatch>},
      {NetworkCommands::SM_LAST_HAND_HISTORY, &MessageProcessor::Common<Rummy::SM_LAST_HAND_HISTORY, SigLastHandHistroy>},
      {NetworkCommands::SM_NEXT_HAND_TIMER_BEGIN, &MessageProcessor::Common<Rummy::SM_NEXT_HAND_TIMER_BEGIN, SigNextHandTimerBegin>},
      {NetworkCommands::SM_OPEN_DECK_SHUFFLED_INTO_CLOSED_DECK, &MessageProcessor::TableIdOnly<SigSMOpenDeckShuffledIntoClosedDeck>},
      {NetworkCommands::SM_PLAYER_ACTIVE, &MessageProcessor::Common<Rummy::SM_PLAYER_ACTIVE, SigPlayerActive>},
      {NetworkCommands::SM_PLAYER_AWAY, &MessageProcessor::Common<Rummy::SM_PLAYER_AWAY, SigPlayerAway>},
      {NetworkCommands::SM_PLAYER_AWAY_STATUS, &MessageProcessor::Common<Rummy::SM_PLAYER_AWAY_STATUS, SigPlayerAwayStatus>},
      {NetworkCommands::SM_PLAYER_BONUS_STATUS, &MessageProcessor::Common<Rummy::SM_PLAYER_BONUS_STATUS, SigPlayerBonusStatus>},
      {NetworkCommands::SM_PLAYER_DROPPED, &MessageProcessor::Common<Rummy::SM_PLAYER_DROPPED, SigPlayerDropped>},
      {NetworkCommands::SM_PLAYER_FINAL_HAND, &MessageProcessor::Common<Rummy::SM_PLAYER_FINAL_HAND, SigPlayerFinalHand>},
      {NetworkCommands::SM_PLAYER_FINAL_HAND_COMBINED, &MessageProcessor::Common<Rummy::SM_PLAYER_FINAL_HAND_COMBINED, SigPlayerFinalHandCombined>},
      {NetworkCommands::SM_PLAYER_FIRST_TURN_OVER, &MessageProcessor::Common<Rummy::SM_PLAYER_FIRST_TURN_OVER, SigPlayerFirstTurnOver>},
      {NetworkCommands::SM_PLAYER_HAND_CARDS, &MessageProcessor::Common<Rummy::SM_PLAYER_HAND_CARDS, SigPlayerHandCards>},
      {NetworkCommands::SM_PLAYER_LOSES_HAND, &MessageProcessor::Common<Rummy::SM_PLAYER_LOSES_HAND, SigPlayerLoseHand>},
      {NetworkCommands::SM_PLAYER_ON_AUTO_DROP, &MessageProcessor::Common<Rummy::SM_PLAYER_ON_AUTO_DROP, SigPlayerOnAutoDrop>},
      {NetworkCommands::SM_PLAYER_ON_LAST_GAME, &MessageProcessor::Common<Rummy::SM_PLAYER_ON_LAST_GAME, SigPlayerOnLastGame>},
      {NetworkCommands::SM_PLAYER_REJOIN_POPUP, &MessageProcessor::Common<Rummy::SM_PLAYER_REJOIN_POPUP, SigPlayerRejoinPopup>},
      {NetworkCommands::SM_PLAYER_TOSS_CARD, &MessageProcessor::Common<Rummy::SM_PLAYER_TOSS_CARD, SigPlayerTossCard>},
      {NetworkCommands::SM_PLAYER_TURN_BEGIN, &MessageProcessor::Common<Rummy::SM_PLAYER_TURN_BEGIN, SigPlayerTurnBegin>},
      {NetworkCommands::SM_PLAYER_TURN_BONUS_TIME, &MessageProcessor::Common<Rummy::SM_PLAYER_TURN_BONUS_TIME, SigPlayerTurnBonusTime>},
      {NetworkCommands::SM_PLAYER_WINS_GAME, &MessageProcessor::Common<Rummy::SM_PLAYER_WINS_GAME, SigPlayerWinsGame>},
      {NetworkCommands::SM_PLAYER_WINS_HAND, &MessageProcessor::Common<Rummy::SM_PLAYER_WINS_HAND, SigPlayerWinsHand>},
      {NetworkCommands::SM_PLAYER_WIN_AMOUNT, &MessageProcessor::Common<Rummy::SM_PLAYER_WIN_AMOUNT, SigPlayerWinAmount>},
      {NetworkCommands::SM_REJOIN_TOURNAMENT_TABLE, &MessageProcessor::Common<Rummy::SM_REJOIN_TOURNAMENT_TABLE, SigRejoinTournamentTable>},
      {NetworkCommands::SM_REMOVE_PLAYER, &MessageProcessor::Common<Rummy::SM_REMOVE_PLAYER, SigRemoveplayer>},
      {NetworkCommands::SM_RESEAT_PLAYERS, &MessageProcessor::Common<Rummy::SM_RESEAT_PLAYERS, SigReseatplayer>},
      {NetworkCommands::SM_RESULT_SUMMARY, &MessageProcessor::Common<Rummy::SM_RESULT_SUMMARY, SigResultSummary>},
      {NetworkCommands::SM_RESULT_SUMMARY_COMBINED, &MessageProcessor::Common<Rummy::SM_RESULT_SUMMARY_COMBINED, SigResultSummaryCombined>},
      {NetworkCommands::SM_SCOREBOARD_RESULT, &MessageProcessor::Common<Rummy::SM_SCOREBOARD_RESULT, SigScoreboardResult>},
      {NetworkCommands::SM_SERVER_GROUPS_INFO, &MessageProcessor::Common<Rummy::SM_SERVER_GROUPS_INFO, SigServerGroupsInfo>},
      {NetworkCommands::SM_SET_DEALER, &MessageProcessor::Common<Rummy::SM_SET_DEALER, SigSetDealer>},
      {NetworkCommands::SM_SET_FACE_UP, &MessageProcessor::Common<Rummy::SM_SET_FACE_UP, SigSetFaceUp>},
      {NetworkCommands::SM_SET_FINISH_SLOT, &MessageProcessor::Common<Rummy::SM_SET_FINISH_SLOT, SigSetFinishSlot>},
      {NetworkCommands::SM_SET_JOKER, &MessageProcessor::Common<Rummy::SM_SET_JOKER, SigSetJoker>},
      {NetworkCommands::SM_SHOW_LAST_GAME_POPUP, &MessageProcessor::Common<Rummy::SM_SHOW_LAST_GAME_POPUP, SigShowLastGamePopup>},
      {NetworkCommands::SM_SHOW_PLAY_AGAIN, &MessageProcessor::Common<Rummy::SM_SHOW_PLAY_AGAIN, SigShowPlayAgain>},
      {NetworkCommands::SM_SHOW_PLAY_AGAIN_SIMILAR_TABLE, &MessageProcessor::Common<Rummy::SM_SHOW_PLAY_AGAIN_SIMILAR_TABLE, SigShowPlayAgainSimilarTable>},
      {NetworkCommands::SM_SHOW_TOSS_IN_PROGRESS, &MessageProcessor::Common<Rummy::SM_SHOW_TOSS_IN_PROGRESS, SigShowTossInProgress>},
      {NetworkCommands::SM_SPLIT_ALLOWED, &MessageProcessor::Common<Rummy::SM_SPLIT_ALLOWED, SigSplitAllowed>},
      {NetworkCommands::SM_SPLIT_STATUS, &MessageProcessor::Common<Rummy::SM_SPLIT_STATUS, SigSplitStatus>},
      {NetworkCommands::SM_SWITCH_TABLE, &MessageProcessor::Common<Rummy::SM_SWITCH_TABLE, SigSMSwitchTable>},
      {NetworkCommands::SM_TOURNAMENT_NEXT_ROUND_START_TIME, &MessageProcessor::Common<Rummy::SM_TOURNAMENT_NEXT_ROUND_START_TIME, SigTournamentNextRoundStartTime>},
      {NetworkCommands::SM_UPDATE_PLAYER_BALANCE, &MessageProcessor::Common<Rummy::SM_UPDATE_PLAYER_BALANCE, SigUpdatePlayerBalance>},
      {NetworkCommands::SM_UPDATE_PRIZE_POOL, &MessageProcessor::Common<Rummy::SM_UPDATE_PRIZE_POOL, SigUpdatedPrizePool>},
      {NetworkCommands::SM_UPDATE_SCORE, &MessageProcessor::Common<Rummy::SM_UPDATE_SCORE, SigUpdateScore>},
      {NetworkCommands::SM_VIEW_RESULTS_TIME_REMAINING, &MessageProcessor::Common<Rummy::SM_VIEW_RESULTS_TIME_REMAINING, SigViewResultsTimeRemaining>},
      {NetworkCommands::SM_START_MANUAL_SPLIT_TIMERS, &MessageProcessor::Common<Rummy::SM_START_MANUAL_SPLIT_TIMERS, SigStartManualSplitTimer>},
      {NetworkCommands::SM_START_REJOIN_TIMERS, &MessageProcessor::Common<Rummy::SM_START_REJOIN_TIMERS, SigRejoinTimers>},
      {NetworkCommands::SM_LOGIN_FAILED, &MessageProcessor::Common<Rummy::SM_LOGIN_FAILED, SigLoginFailed>},
      {NetworkCommands::SM_LOGIN_SUCCESS, &MessageProcessor::Common<Rummy::SM_LOGIN_SUCCESS, SigLoginSuccess>},
      {NetworkCommands::SM_CUSTOM_SERVER_MESSAGE, &MessageProcessor::Common<Rummy::SM_CUSTOM_SERVER_MESSAGE, SigCustomServerMessage>},
      {NetworkCommands::SM_CUSTOM_TABLE_MESSAGE, &MessageProcessor::Common<Rummy::SM_CUSTOM_TABLE_MESSAGE, SigCustomTableMessage>},
      {NetworkCommands::SM_ALLOW_SEATING, &MessageProcessor::Common<Rummy::SM_ALLOW_SEATING, SigAllowSeating>},
      {NetworkCommands::SM_LEAVE_TABLE_ACKNOWLEDGEMENT, &MessageProcessor::Common<Rummy::SM_LEAVE_TABLE_ACKNOWLEDGEMENT, SigLeaveTableAck>},
      {NetworkCommands::SM_NOT_ENOUGH_FUNDS, &MessageProcessor::Common<Rummy::SM_NOT_ENOUGH_FUNDS, SigNotEnoughFunds>},
      {NetworkCommands::SM_PLAYER_DISCONNECTED, &MessageProcessor::Common<Rummy::SM_PLAYER_DISCONNECTED, SigPlayerDisconnected>},
      {NetworkCommands::SM_PLAYER_PROFILE, &MessageProcessor::Common<Rummy::SM_PLAYER_PROFILE, SigSMPlayerProfile>},
      {NetworkCommands::SM_PLAYER_PROFILE_PRIVATE, &MessageProcessor::Common<Rummy::SM_PLAYER_PROFILE_PRIVATE, SigPlayerProfilePrivate>},
      {NetworkCommands::SM_RECORD_NEW_PLAYER, &MessageProcessor::Common<Rummy::SM_RECORD_NEW_PLAYER, SigRecordNewPlayer>},
      {NetworkCommands::SM_RESPONSE_STANDUP, &MessageProcessor::Common<Rummy::SM_RESPONSE_STANDUP, SigStandupResponse>},
      {NetworkCommands::SM_SET_TABLE_INSTRUCTION, &MessageProcessor::Common<Rummy::SM_SET_TABLE_INSTRUCTION, SigSetTableInstruction>},
      {NetworkCommands::SM_SHOW_10CARD_POPUP, nullptr},
      {NetworkCommands::SM_SHOW_3DECK_POPUP, nullptr},
      {NetworkCommands::SM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP, &MessageProcessor::Common<Rummy::SM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP, SigShowSwitchTableDynamicPopup>},
      {NetworkCommands::SM_TABLE_FULL, &MessageProcessor::ProcessTabeleFull},
      {NetworkCommands::SM_UPDATE_AVATAR, &MessageProcessor::Common<Rummy::SM_UPDATE_AVATAR, SigUpdateAvatar>},
      {NetworkCommands::SM_UPDATE_NEW_PLAYER, &MessageProcessor::Common<Rummy::SM_UPDATE_NEW_PLAYER, SigUpdateNewPlayer>},
      {NetworkCommands::SM_UPDATE_PLAYER, &MessageProcessor::Common<Rummy::SM_UPDATE_PLAYER, SigUpdatePlayer>},
      {NetworkCommands::SM_UPDATE_PLAYER_COMBINED, &MessageProcessor::Common<Rummy::SM_UPDATE_PLAYER_COMBINED, SigUpdatePlayerCombined>},
      {NetworkCommands::SM_UPDATE_PLAYER_STATUS, &MessageProcessor::Common<Rummy::SM_UPDATE_PLAYER_STATUS, SigUpdatePlayerStatus>},
      {NetworkCommands::SM_UPDATE_TABLE, &MessageProcessor::Common<Rummy::SM_UPDATE_TABLE, SigUpdateTable>},
      {NetworkCommands::SM_UPDATE_TABLE_TIMERS, &MessageProcessor::Common<Rummy::SM_UPDATE_TABLE_TIMERS, SigUpdateTableTimers>},
      {NetworkCommands::SM_WAITING_ON_NEW_GAME, &MessageProcessor::Common<Rummy::SM_WAITING_ON_NEW_GAME, SigWaitingOnNewGame>},
      {NetworkCommands::SM_WAITING_ON_PLAYERS, &MessageProcessor::ProcessWaitingPlayers},
      {NetworkCommands::SM_LIST_OF_PROMOTED_PLAYERS, &MessageProcessor::Common<Rummy::SM_LIST_OF_PROMOTED_PLAYERS, SigTournamentPromotedPlayersList>},
      {NetworkCommands::SM_TOURNAMENT_INFO, &MessageProcessor::Common<Rummy::SM_TOURNAMENT_INFO, SigTournamentInfo>},
      {NetworkCommands::SM_TOURNAMENT_PRIZE, &MessageProcessor::Common<Rummy::SM_TOURNAMENT_PRIZE, SigTournamentPrize>},
      {NetworkCommands::SM_TOURNAMENT_REJOIN_INFO, &MessageProcessor::Common<Rummy::SM_TOURNAMENT_REJOIN_INFO, SigTournamentRejoinInfo>},
      {NetworkCommands::SM_TOURNAMENT_REJOIN_RESULT, &MessageProcessor::Common<Rummy::SM_TOURNAMENT_REJOIN_RESULT, SigTournamentRejoinResult>},
      {NetworkCommands::SM_TOURNAMENT_TIMED_OUT, &MessageProcessor::Common<Rummy::SM_TOURNAMENT_TIMED_OUT, SigTournamentTimedOut>},
      {NetworkCommands::SM_SPLIT_STATUS_COMBINED, &MessageProcessor::Common<Rummy::SM_SPLIT_STATUS_COMBINED, SigSplitStatusCombined>},
      {NetworkCommands::SM_DC_SETTINGS, &MessageProcessor::Common<Rummy::SM_DC_SETTINGS, SigDCSetting>},
      {NetworkCommands::SM_DC_SETTINGS_STATE, &MessageProcessor::Common<Rummy::SM_DC_SETTINGS_STATE, SigDCSettingState>},
      {NetworkCommands::SM_GAME_PLAY_HINTS, &MessageProcessor::Common<Rummy::SM_GAME_PLAY_HINTS, SigGamePlayHints>},
      {NetworkCommands::SM_EXPERT_TIP_BETTER_ACTION, &MessageProcessor::Common<Rummy::SM_EXPERT_TIP_BETTER_ACTION, SigExpertTipsBetterAction>},
      {NetworkCommands::SM_EXPERT_TIPS_AVAILABLE, &MessageProcessor::Common<Rummy::SM_EXPERT_TIPS_AVAILABLE, SigExpertTipsAvailable>},
      {NetworkCommands::SM_SPIN_AND_GO_TIMERS_CONFIG, &MessageProcessor::Common<Rummy::SM_SPIN_AND_GO_TIMERS_CONFIG, SigSnGTimersConfig>},
      {NetworkCommands::SM_ELIMINATED_FROM_TOURNAMENT, &MessageProcessor::Common<Rummy::SM_ELIMINATED_FROM_TOURNAMENT, SigEliminatedFromTournament>},
      {NetworkCommands::SM_LAST_GAME_IN_TOURNAMENT, &MessageProcessor::Common<Rummy::SM_LAST_GAME_IN_TOURNAMENT, SigLastGameInTournament>},
      {NetworkCommands::SM_UPDATE_TOURNAMENT_RANKS, &MessageProcessor::Common<Rummy::SM_UPDATE_TOURNAMENT_RANKS, SigUpdateTournamentRanks>},
      {NetworkCommands::SM_TOURNAMENT_RANKING, &MessageProcessor::ProcessTournamentRanking},
      {NetworkCommands::SM_TOURNAMENT_CASH_POOL_CHANGED, &MessageProcessor::Common<Rummy::SM_TOURNAMENT_CASH_POOL_CHANGED, SigTournamentCashPoolChanged>},
};

void MessageProcessor::OnCreate() {
  BaseBehaviour::OnCreate();
  _cmdMapping.clear();
  for (const Row& row : kRows) _cmdMapping.emplace(std::string(row.id), row.handler);
  if (mSigSocketCommunication)
    mSigSocketCommunication->AddListener({this, &MessageProcessor::OnMessage, "OnMessage"});
}

void MessageProcessor::OnDestroy() {
  _cmdMapping.clear();
  if (mSigSocketCommunication)
    mSigSocketCommunication->RemoveListener({this, &MessageProcessor::OnMessage, "OnMessage"});
  BaseBehaviour::OnDestroy();
}

SocketModelBase* MessageProcessor::Session(int64_t tableId) const {
  return mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
}

std::string MessageProcessor::ReadableName(const std::string& id) {
  // The same names the readable log texts use; looked up only when a line is written.
  for (const NetworkCommands::Entry& e : NetworkCommands::kAll)
    if (e.id == id) return std::string(e.name);
  return id;
}

void MessageProcessor::OnMessage(const std::string& text, int64_t tableId) {
  SocketModelBase* session = Session(tableId);
  if (session == nullptr) {
    VDebug::LogException(fmt::format("Table id not found {0}", tableId), Priority::High);
    return;
  }
  if (text == Ping) return;  // the server's keep-alive needs no answer
  if (text == Pong) {
    if (mSigOnRecievePong) mSigOnRecievePong->Dispatch(tableId);
    return;
  }
  ReceivedFrame frame;
  if (!ReadFrame(text, frame)) return;  // not an object (logged by the reader), or no "_id"
  const auto mapped = _cmdMapping.find(frame.id);
  if (mapped == _cmdMapping.end()) {
    VDebug::LogError("No Mapping found for command: " + ReadableName(frame.id) + " " + ShortLogText(frame.id, text),
                     Mask::None, Priority::High);
    return;
  }
  if (!session->_connectionEstablished && !PassesBeforeInit(frame.id)) {
    if (VDebug::CanLog(Mask::Networking))
      engine::Log::Info(fmt::format("[{0}] [{1}] SocketMessage => Message Not Processed: {2}",
                                    LocalTimeOfDay(),
                                    tableId, ReadableName(frame.id)));
    return;
  }
  if (mapped->second != nullptr && !mapped->second(*this, frame, text, tableId)) return;  // unreadable: pending stays
  UpdatePacketList(frame.id, tableId);
}

void MessageProcessor::UpdatePacketList(const std::string& id, int64_t tableId) {
  if (SocketModelBase* session = Session(tableId)) session->_packetList.Remove(id);
}

template <class Record, class Sig>
bool MessageProcessor::Common(MessageProcessor& self, const ReceivedFrame& frame, const std::string&, int64_t tableId) {
  Record record;
  if (!ReadRecord(frame, tableId, record)) return false;
  self.Dispatch<Sig>(record);
  return true;
}

template <class Sig>
bool MessageProcessor::TableIdOnly(MessageProcessor& self, const ReceivedFrame&, const std::string&, int64_t tableId) {
  self.Dispatch<Sig>(tableId);
  return true;
}

bool MessageProcessor::ProcessInit(MessageProcessor& self, const ReceivedFrame& frame, const std::string&,
                                   int64_t tableId) {
  SocketModelBase& session = *self.Session(tableId);
  Rummy::SM_INIT record;
  if (!ReadRecord(frame, tableId, record)) {
    // The join cannot go on without the server's greeting: end this attempt so that the reconnection
    // cycle tries again.
    VDebug::LogError(fmt::format("SM_INIT could not be read on table {0}; the connection is dropped", tableId),
                     Mask::Networking, Priority::High);
    if (session._webSocket) session._webSocket->CloseAsync(engine::WebSocketCloseCode::Abnormal);
    return false;
  }
  session._connectionEstablished = true;
  session._isReconnecting = false;
  session._packetList.clear();  // requests of an earlier connection get no reply on this one
  VantrelGames::Timer::ServerTime::InitMilliSeconds(static_cast<double>(record.serverTime));
  self.Dispatch<SigSocketInit>(record);
  self.Dispatch<SigResetTable>(tableId);
  return true;
}

bool MessageProcessor::ProcessConnectionClose(MessageProcessor& self, const ReceivedFrame& frame, const std::string&,
                                              int64_t tableId) {
  Rummy::SM_CONNECTION_CLOSED record;
  if (!ReadRecord(frame, tableId, record)) return false;
  if (VDebug::CanLog(Mask::Networking)) engine::Log::Info("Connection close => " + record.reason.value_or(""));
  self.Dispatch<SigConnectionClosed>(record);
  return true;
}

bool MessageProcessor::ProcessTabeleFull(MessageProcessor& self, const ReceivedFrame& frame, const std::string&,
                                         int64_t tableId) {
  Rummy::SM_TABLE_FULL record;
  if (!ReadRecord(frame, tableId, record)) return false;
  Rummy::SM_LOGIN_FAILED failed;
  failed.tableID = tableId;
  failed.reason = "COULDNT_JOIN_TABLE";
  self.Dispatch<SigLoginFailed>(failed);
  self.Dispatch<SigTableFull>(record);
  return true;
}

bool MessageProcessor::ProcessWaitingPlayers(MessageProcessor& self, const ReceivedFrame&, const std::string&,
                                             int64_t tableId) {
  self.Dispatch<SigWaitingOnPlayers>(tableId);
  self.Dispatch<SigWaitingPlayersToJoin>(tableId);
  return true;
}

bool MessageProcessor::ProcessTournamentRanking(MessageProcessor& self, const ReceivedFrame& frame,
                                                const std::string& text, int64_t tableId) {
  Rummy::SM_TOURNAMENT_RANKING record;
  if (!ReadRecord(frame, tableId, record)) return false;
  engine::Log::Info("!!! SM_TOURNAMENT_RANKING " + ShortLogText(frame.id, text));
  self.Dispatch<SigTournamentRanking>(record);
  return true;
}

}  // namespace PelorinGames::Networking
