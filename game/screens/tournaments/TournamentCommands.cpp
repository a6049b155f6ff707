/*
 * Turns server messages about a tournament table into session state, outgoing signals and dialogs.
 * An Execute reads its injected record, finds the table's session, stores the outcome there and
 * ends with Release on whichever path it takes. The session carries state from one command to a
 * later one: the timed-out flag picks the wording of the round and prize dialogs, and the stored
 * tournament information supplies the chip count of a successful rebuy. Signals raised midway can
 * end the session, so the round-end and prize commands look it up again before they write results.
 * The rebuy dialogs outlive Execute, so their callbacks hold a shared pointer to the command.
 */
#include "game/screens/tournaments/TournamentCommands.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/core/VDebug.h"
#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"
#include "game/popups/TableCommandSupport.h"
#include "game/popups/UiRummyDialogBox.h"

namespace PelorinGames::Rummy {

using VantrelGames::Mask;
using VantrelGames::PlaceholderText;
using VantrelGames::VDebug;
using VantrelGames::Locale::Localization;
namespace Support = TableCommandSupport;

namespace {

constexpr const char* kSuccess = "SUCCESS";
constexpr const char* kHeaderRoundComplete = "header_round_complete";

// The result is finished text, not a key. Dialog requests that are given such text end with the
// argument false, while those given bare keys leave that argument out; keep the two in step when a
// message changes from one form to the other.
std::string Localised(const std::string& key, const std::vector<std::string>& args = {}) {
  return PlaceholderText::Format(Localization::Get(key), args);
}

}  // namespace

// Infinity and NaN give "0", so neither can reach a player's message.
std::string TournamentAmountText(double amount) {
  if (!std::isfinite(amount)) return "0";
  // The bound limits the plain form to magnitudes below 1e15: 50.0 gives "50", while 1e15 itself
  // falls through and gets two decimals.
  if (amount == std::floor(amount) && std::fabs(amount) < 1e15) return fmt::format("{:.0f}", amount);
  return fmt::format("{:.2f}", amount);
}

// ---- shared ----

Networking::SocketModelBase* TournamentCommandBase::Session(int64_t tableId, const char* command) {
  // The result can be null, and callers must test it before they touch the table; the command name
  // is handed on to the lookup.
  return Support::SessionOf(mSocketDataModel.Get(), tableId, command);
}

bool TournamentCommandBase::IsLocalPlayer(int64_t playerId) const {
  // Answers false while the player model or its initData is absent, so without them a message is
  // handled as if it concerned somebody else.
  return mPlayerModel && mPlayerModel->initData && mPlayerModel->initData->playerId == playerId;
}

void TournamentCommandBase::Analytics(AnalyticEvent event, int64_t tableId, std::optional<std::string> data) {
  if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(event, tableId, std::move(data));
}

void TournamentCommandBase::StopRoundTimer(int64_t tableId) {
  if (!mSigGameTimeLeft) return;
  // The stop travels as an ordinary time-left record with 0 remaining, raised on the same signal
  // type that reports remaining time, so the command needs no access to the timer itself.
  SM_GAME_TIME_LEFT stop;
  stop.tableID = tableId;
  stop.timeRemaining = 0;
  mSigGameTimeLeft->Dispatch(stop);
}

void TournamentCommandBase::ChangeGameLogState(int64_t tableId, GameLogGameStates state) {
  if (mSigChangeGameLogGameState) mSigChangeGameLogGameState->Dispatch(tableId, state);
}

// ---- information, time-out, rebuy fee ----

void CmdTournamentInfo::Execute() {
  // The whole record is copied into the session, replacing an earlier one; ShowSucceeded later
  // reads rebuyChips from it.
  if (Networking::SocketModelBase* session = Session(mRecord->tableID, "CmdTournamentInfo"))
    session->_TOURNAMENT_INFO = *mRecord;
  Release();
}

void CmdTournamentTimedOut::Execute() {
  const int64_t tableId = mRecord->tableID;
  if (Networking::SocketModelBase* session = Session(tableId, "CmdTournamentTimedOut")) {
    // The flag stays in the session after this command ends. CmdPromotedPlayer, ShowWon and
    // ShowLost read it to choose the "_timeout" variant of their texts.
    session->_isGameTimedOut = true;
    StopRoundTimer(tableId);
  }
  Release();
}

void CmdTournamentRejoinInfo::Execute() {
  const int64_t tableId = mRecord->tableID;
  if (Networking::SocketModelBase* session = Session(tableId, "CmdTournamentRejoinInfo")) {
    // Only the fee is stored here; the tournament status is left alone until
    // CmdTournamentRejoinResult sets it.
    session->_buyInFee = mRecord->buyInFee;
    Analytics(AnalyticEvent::TournamentRejoinAllowed, tableId,
              std::to_string(session->_tournamentID) + " Round Number " + std::to_string(session->_tournamentRoundNumber));
  }
  Release();
}

// ---- round end ----

void CmdPromotedPlayer::Execute() {
  const SM_LIST_OF_PROMOTED_PLAYERS& record = *mRecord;
  const int64_t tableId = record.tableID;
  Networking::SocketModelBase* session = Session(tableId, "CmdPromotedPlayer");
  if (!session || !record.promotedPlayers) {
    Release();
    return;
  }
  // The variant comes from the table's game start data; without the model or an entry for this
  // table, points stays false and the message is handled in full.
  bool points = false;
  if (mGameDataModel) {
    const auto start = mGameDataModel->gameStartData.find(tableId);
    points = start != mGameDataModel->gameStartData.end() && start->second.gameVariant == GameVariant::Points;
  }
  // In the Points variant an empty list ends the command before any signal is raised. In other
  // variants an empty list still ends the round: the table is reset and the game log changes
  // state, but nobody counts as promoted.
  if (points && record.promotedPlayers->empty()) {
    Release();
    return;
  }
  const std::string tournament = std::to_string(session->_tournamentID);
  const std::string round = std::to_string(session->_tournamentRoundNumber);
  if (mSigHideAllNotificationOfTable) mSigHideAllNotificationOfTable->Dispatch(tableId);

  bool promoted = false;
  bool rejoined = false;
  // Read once, before the flag is set further down, so that the analytics and the dialog of this
  // run agree on whether the table's first round-end message is being handled.
  const bool alreadyShown = session->_prmotedPopupShown;
  for (const PROMOTED_PLAYERS_PD& entry : *record.promotedPlayers) {
    // The stop is raised for each entry visited, up to and including the local player's. With the
    // local player second of three entries it goes out twice, and with an empty list not at all.
    StopRoundTimer(tableId);
    if (!IsLocalPlayer(entry.playerId)) continue;
    promoted = true;
    // A player who bought back in is also on the promoted list. This flag separates the two,
    // giving status REJOIN without a win dialog instead of ROUND_WON with one.
    rejoined = entry.hasRejoined;
    if (!alreadyShown) Analytics(AnalyticEvent::UserPromoted, tableId, round + " in Tournament " + tournament);
    break;
  }
  if (!alreadyShown) Analytics(AnalyticEvent::TournamentRoundEnded, tableId, tournament + " Round Ended " + round);
  // The result state is announced before the table is reset, and both come before the round-won
  // dialog is asked for.
  if (mSigChangeGameState) mSigChangeGameState->Dispatch(tableId, GameStateEnum::GAME_END_RESULT_SCREEN);
  if (mSigResetTable) mSigResetTable->Dispatch(tableId);

  // The signals above may have ended the table's session.
  session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  if (!session) {
    Release();
    return;
  }
  if (promoted) {
    if (rejoined) {
      session->_tournamentStatus = TournamentStatus::REJOIN;
    } else {
      // The status is written on a repeated message too; only the dialog is held back by
      // alreadyShown.
      session->_tournamentStatus = TournamentStatus::ROUND_WON;
      if (!alreadyShown)
        Support::RequestDialog(mSigLoadDialogBox.Get(), *session, tableId,
                               session->_isGameTimedOut ? "tournament_round_win_timeout" : "tournament_round_win",
                               kHeaderRoundComplete, RummyDialogBoxType::OKAY, 2, RummyDialoBoxActionType::Server,
                               [](UiRummyDialogBox& box) { box.SetBackButton(false); });
    }
  }
  // Set for players who were not promoted as well, so a repeated list raises neither the analytics
  // nor the dialog again while this session keeps the flag.
  session->_prmotedPopupShown = true;
  ChangeGameLogState(tableId, GameLogGameStates::TOURNAMENT_ROUND_ENDED);
  Release();
}

// ---- tournament end ----

std::string CmdTournamentPrize::PrizeText(const SM_TOURNAMENT_PRIZE& record) {
  // The three flags select one of seven texts, or none. With rupees 50, 20 loyalty points and
  // ticket id 0, cash and points are set and the result is "tournament_win_cash_lp" with {"50",
  // "20"}. The arguments keep the order cash, ticket name, loyalty points, which the localised
  // texts have to follow.
  const bool cash = record.rupees > 0;
  const bool points = record.loyaltyPoints > 0;
  const bool ticket = record.ticketId > 0;
  const std::string rupees = TournamentAmountText(record.rupees);
  const std::string lp = std::to_string(record.loyaltyPoints);
  // A ticket's name comes from the server and is shown in a rich-text label.
  const std::string name = PlaceholderText::EscapeRichText(record.ticketName.value_or(""));
  if (cash && !points && !ticket) return Localised("tournament_win_cash", {rupees});
  if (cash && !points && ticket) return Localised("tournament_win_cash_ticket", {rupees, name});
  if (cash && points && !ticket) return Localised("tournament_win_cash_lp", {rupees, lp});
  if (cash && points && ticket) return Localised("tournament_win_cash_ticket_lp", {rupees, name, lp});
  // The four cases above return for every record with cash, so from here on cash is known to be
  // false and needs no test.
  if (!points && ticket) return Localised("tournament_win_ticket", {name});
  if (points && !ticket) return Localised("tournament_win_lp", {lp});
  if (points && ticket) return Localised("tournament_win_ticket_lp", {name, lp});
  return {};
}

void CmdTournamentPrize::Execute() {
  // A copy, so that the values used after the signals do not depend on the injected parameter.
  const SM_TOURNAMENT_PRIZE record = *mRecord;
  const int64_t tableId = record.tableID;
  // Only tests that the table has a session. No pointer is kept, because the signals below may end
  // that session.
  if (!Session(tableId, "CmdTournamentPrize")) {
    Release();
    return;
  }
  if (mSigHideAllNotificationOfTable) mSigHideAllNotificationOfTable->Dispatch(tableId);
  if (mSigResetTournamentIdForAddGameItem) mSigResetTournamentIdForAddGameItem->Dispatch(tableId);
  if (mSigResetTable) mSigResetTable->Dispatch(tableId);
  Networking::SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  // Another player's prize has still cleared the notifications and reset the table above; status,
  // analytics and dialogs belong to the local player alone.
  if (!session || !IsLocalPlayer(record.playerId)) {
    Release();
    return;
  }
  const std::string tournament = std::to_string(session->_tournamentID);
  // A win is reported by two events, TournamentPrizeAwarded here and TournamentFinished below; a
  // loss is reported by the second only.
  if (record.hasWon) {
    Analytics(AnalyticEvent::TournamentPrizeAwarded, tableId, tournament);
    session->_tournamentStatus = TournamentStatus::WON;
    ShowWon(*session, record);
  }
  Analytics(AnalyticEvent::TournamentFinished, tableId, tournament);
  StopRoundTimer(tableId);
  if (!record.hasWon) {
    session->_tournamentStatus = TournamentStatus::LOOSE;
    ShowLost(*session, tableId);
  }
  ChangeGameLogState(tableId, GameLogGameStates::TOURNAMENT_ROUND_ENDED);
  Release();
}

void CmdTournamentPrize::ShowWon(Networking::SocketModelBase& session, const SM_TOURNAMENT_PRIZE& record) {
  const std::string prize = PrizeText(record);
  // The prize text and position are also kept in the session, apart from the full message that is
  // built for the dialog.
  session._tournamentWinMessage = prize;
  session._tournamentPosition = record.position;
  // The message joins the win sentence and the prize directly and puts the position on a second
  // line. When PrizeText is empty, the sentence and the position remain.
  const std::string message = Localised(session._isGameTimedOut ? "tournament_win_timeout" : "tournament_win") + prize +
                              "\n" + Localised("tournament_win_position", {std::to_string(record.position)});
  Support::RequestDialog(mSigLoadDialogBox.Get(), session, record.tableID, message, Localised(kHeaderRoundComplete),
                         RummyDialogBoxType::OKAY, 2, RummyDialoBoxActionType::Server,
                         [](UiRummyDialogBox& box) { box.SetBackButton(false); }, false);
}

void CmdTournamentPrize::ShowLost(const Networking::SocketModelBase& session, int64_t tableId) {
  // Passes keys rather than finished text, in contrast to ShowWon, since nothing has to be filled
  // in.
  Support::RequestDialog(mSigLoadDialogBox.Get(), session, tableId,
                         session._isGameTimedOut ? "tournament_lose_timeout" : "tournament_lose", kHeaderRoundComplete,
                         RummyDialogBoxType::OKAY, 2, RummyDialoBoxActionType::Server,
                         [](UiRummyDialogBox& box) { box.SetBackButton(false); });
}

// ---- rebuy result ----

void CmdTournamentRejoinResult::Execute() {
  const SM_TOURNAMENT_REJOIN_RESULT record = *mRecord;
  const int64_t tableId = record.tableID;
  Networking::SocketModelBase* session = Session(tableId, "CmdTournamentRejoinResult");
  if (!session) {
    Release();
    return;
  }
  session->_buyInResult = record.result;
  // REJOIN is set before the result is examined, so a refused rebuy carries that status as well;
  // _buyInResult tells the two apart.
  session->_tournamentStatus = TournamentStatus::REJOIN;
  // Only the exact text "SUCCESS" counts. A missing result becomes an empty string and takes the
  // failure path.
  if (record.result.value_or("") == kSuccess) {
    ShowSucceeded(*session, tableId);
    const std::string round = std::to_string(session->_tournamentRoundNumber);
    Analytics(AnalyticEvent::UserRejoinedTournament, tableId, round + " in Tournament " + std::to_string(session->_tournamentID));
  } else {
    ShowFailed(*session, record);
  }
  Release();
}

void CmdTournamentRejoinResult::ShowSucceeded(const Networking::SocketModelBase& session, int64_t tableId) {
  // The chips come from the record CmdTournamentInfo stored; if none has arrived, the message
  // shows 0.
  const int32_t chips = session._TOURNAMENT_INFO ? session._TOURNAMENT_INFO->rebuyChips : 0;
  // Execute calls Release right after this method, while OK may be pressed much later. The
  // captured shared pointer keeps the command and its analytics signal alive until the callback is
  // gone.
  auto self = std::static_pointer_cast<CmdTournamentRejoinResult>(shared_from_this());
  Support::RequestDialog(mSigLoadDialogBox.Get(), session, tableId,
                         Localised("rebuy_success_message", {std::to_string(chips)}), Localised("rebuy_success_header"),
                         RummyDialogBoxType::OKAY, 2, RummyDialoBoxActionType::UserAction,
                         [self, tableId](UiRummyDialogBox& box) {
                           box.SetBackButton(false);
                           box.OnOkay = [self, tableId] {
                             self->Analytics(AnalyticEvent::RebuySuccessOkClicked, tableId, std::nullopt);
                           };
                         },
                         false);
}

void CmdTournamentRejoinResult::ShowFailed(const Networking::SocketModelBase& session,
                                           const SM_TOURNAMENT_REJOIN_RESULT& record) {
  const int64_t tableId = record.tableID;
  if (mSigResetTournamentIdForAddGameItem) mSigResetTournamentIdForAddGameItem->Dispatch(tableId);
  auto self = std::static_pointer_cast<CmdTournamentRejoinResult>(shared_from_this());
  // OK and the end of the countdown both lead on; the eliminated pop-up is asked for once.
  auto movedOn = std::make_shared<bool>(false);
  // The flag is shared because the lambda is copied into two callbacks. A plain bool captured by
  // value would give each copy its own flag, and both could open the eliminated dialog.
  auto moveOn = [self, tableId, movedOn] {
    if (*movedOn) return;
    *movedOn = true;
    self->ShowEliminated(tableId);
  };
  // A negative duration from the server is raised to 0 before it is used for the countdown.
  const float duration = static_cast<float>(std::max(record.popupDurationSeconds, 0));
  // Filled in by the setup callback, which captures it by reference and is therefore valid only
  // while this method runs.
  engine::Handle<UiRummyDialogBox> opened;
  const bool shown = Support::RequestDialog(
      mSigLoadDialogBox.Get(), session, tableId, Localised("rebuy_failed_message"), Localised("rebuy_failed_header"),
      RummyDialogBoxType::OKAY, 2, RummyDialoBoxActionType::UserAction,
      [&opened, moveOn](UiRummyDialogBox& box) {
        box.SetBackButton(false);
        box.OnTimerUp = moveOn;
        box.OnOkay = moveOn;
        opened = &box;
      },
      false);
  if (shown) {
    // The table's disconnection and reset run before the countdown starts: they may touch its dialogs.
    if (mSigSocketDisconnection) mSigSocketDisconnection->Dispatch(tableId);
    if (mSigResetTable) mSigResetTable->Dispatch(tableId);
    Analytics(AnalyticEvent::RebuyFailedShown, tableId, std::nullopt);
    // The handle is asked again after the signals: if the dialog has gone in the meantime, Get
    // returns null and no countdown starts.
    if (UiRummyDialogBox* box = opened.Get()) box->StartTimer("", duration, false);
  }
  if (mSigSocketDisconnection) mSigSocketDisconnection->Dispatch(tableId);
  // A disconnected table whose only way out was refused would stay dead on screen: it is left now.
  if (!shown && mSigOnGameQuit) mSigOnGameQuit->Dispatch(tableId);
}

void CmdTournamentRejoinResult::ShowEliminated(int64_t tableId) {
  // This runs from a dialog callback, after Execute has finished, so the session is looked up by
  // table id instead of being kept from the earlier call.
  const Networking::SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  bool shown = false;
  // There are two ways out, and both raise SigOnGameQuit: on OK if the dialog was accepted, or at
  // once below if the session is gone or the dialog was refused.
  if (session) {
    auto self = std::static_pointer_cast<CmdTournamentRejoinResult>(shared_from_this());
    shown = Support::RequestDialog(mSigLoadDialogBox.Get(), *session, tableId, Localised("desc_eliminated"),
                                   Localised("header_eliminated"), RummyDialogBoxType::OKAY, 2,
                                   RummyDialoBoxActionType::UserAction,
                                   [self, tableId](UiRummyDialogBox& box) {
                                     box.SetBackButton(false);
                                     box.OnOkay = [self, tableId] {
                                       if (self->mSigOnGameQuit) self->mSigOnGameQuit->Dispatch(tableId);
                                     };
                                   },
                                   false);
  }
  // The table is disconnected already: without the dialog it is left at once.
  if (!shown && mSigOnGameQuit) mSigOnGameQuit->Dispatch(tableId);
}

}  // namespace PelorinGames::Rummy
