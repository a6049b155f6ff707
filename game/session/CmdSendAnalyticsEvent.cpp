/*
 * Turns one analytics event into a log packet for the table's server. Execute reads the signal's
 * values, looks up the player's name and the tournament id in the models, and has Description
 * build the sentence from them. Description tries three tables of sentence parts first, one for
 * each common sentence shape, and then a switch for the sentences that fit none of them. The
 * finished record is handed to the client request signal, and the command releases itself whether
 * or not a sentence was found or the signal was there.
 */
#include "game/session/CmdSendAnalyticsEvent.h"

#include <memory>

#include <fmt/format.h>

#include "framework/core/DateTime.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"
#include "framework/text/DateTimeFormat.h"
#include "game/protocol/NetworkCommands.h"
#include "game/protocol/records/ClientRequests.h"

namespace PelorinGames::Rummy {
namespace {

using VantrelGames::DateTime;
using VantrelGames::DateTimeFormat;
using VantrelGames::TextForm;
using VantrelGames::VDebug;

// "Player " + name + a fixed ending.
std::optional<std::string_view> PlayerEnding(AnalyticEvent event) {
  using E = AnalyticEvent;
  // Each ending starts with its own space because Description joins the pieces with nothing
  // between them: LeftTable for "Ann" gives "Player Ann left table." The views point at string
  // literals, so they stay valid after the return.
  switch (event) {
    case E::LastDealClickfrmMenuOpen: return " opened last deal from menu";
    case E::LastDealClickfrmDiscardedSectionOpen: return " opened last deal from discarded section";
    case E::MaxGroupClosed: return " closed max group popup";
    case E::LeaveTableFrmGame: return " has clicked leave table from game table";
    case E::LeaveTableFrmResult: return " has clicked leave table from result screen";
    case E::LastGameSelectedFrmMenu: return " has clicked to set Last Game from menu";
    case E::LastGamUnselectedFrmMenu: return " has clicked to unset Last Game from menu";
    case E::LastGameSelected: return " has selected the Last Game";
    case E::LastGameUnselected: return " has un-selected the Last Game";
    case E::WrongDeclareOpen: return " has clicked to view Best Hand";
    case E::WrongDeclareClose: return " has closed Best Hand";
    case E::PlayAgainNo: return " has clicked on no button of play again";
    // Paired events may share a sentence. The packet still tells them apart, as its eventType
    // carries the event's own name.
    case E::BestDeclareOpen:
    case E::BestDeclareOpen_missedPS: return " has clicked to view Best Declare";
    case E::BestDeclareClose: return " has closed Best Declare";
    case E::BestDeclareText_Closed:
    case E::BestDeclareText_Closed_missedPS: return " has closed Best Declare message box";
    case E::GameTable_refreshicon_click: return " has clicked on refresh icon";
    case E::GameTable_securityicon_click: return " has clicked on security icon";
    case E::ScoreIndicatorClicked: return " has clicked to view total score indicator";
    case E::AutoSort_Enabled: return " has clicked to enable auto sort";
    case E::AutoSort_Disabled: return " has clicked to diable auto sort";
    case E::SplitButtonSeen: return " has seen split button";
    case E::SplitButtonClicked: return " has clicked on split button";
    case E::Game_Rules_Clicked: return " has clicked on game rules";
    case E::Game_Rules_Closed: return " has clicked to close the game rules";
    case E::PlayerReconnected: return " reconnects on table.";
    case E::PlayerMissedTurn: return " missed his turn";
    case E::LeftTable: return " left table.";
    case E::LastDealClose: return " has closed Last Deal.";
    case E::SortCards: return " has closed Sorted Card from Sort Click";
    case E::GroupCards: return " has closed Sorted Card by Grouping.";
    case E::ExpertTipsEnabled: return " has enabled expert tips from sidemenu";
    case E::ExpertTipsDisabled: return " has disabled expert tips from sidemenu";
    case E::BG_enabled: return " has clicked to enable best group from sidemenu";
    case E::BG_disabled: return " has clicked to disable best group from sidemenu";
    case E::BG_option_visible: return " best group visible";
    case E::BG_Group_now_clicked: return " has clicked on best group icon";
    case E::BG_Cross_clicked: return " has clicked on close icon of best group";
    case E::TournamentHistoryOkClicked: return " ";
    case E::SideMenuClicked: return " clicked on side menu";
    // None means only that the event has no entry in this table, and Description goes on to the
    // next one. A new event that is added to no table and no switch case compiles all the same and
    // ends as a logged exception.
    default: return std::nullopt;
  }
}

// "Player " + name + a middle + the event's data.
std::optional<std::string_view> PlayerDataMiddle(AnalyticEvent event) {
  using E = AnalyticEvent;
  // These middles end in a space because the data follows directly: CardSorted with data "by suit"
  // gives "Player Ann sorted cards by suit". With no data the sentence stops after that space.
  switch (event) {
    case E::LeaveTableYesClick: return " has clicked on leave table Yes Button when game state is ";
    case E::PlayerJoinedGameTable: return " has joined gable table when game state is ";
    case E::CardSorted: return " sorted cards ";
    case E::jointable_requested:
    case E::HandCardsCountViolation: return " ";
    default: return std::nullopt;
  }
}

// "Player " + name + a middle + the tournament id.
std::optional<std::string_view> PlayerTournamentMiddle(AnalyticEvent event) {
  using E = AnalyticEvent;
  // Same joining rule, with the tournament id last: LeaderboardClicked in tournament 512 gives
  // "Player Ann clicked on leaderboard with TournamentID 512". Where the id is empty, the sentence
  // ends after "TournamentID ".
  switch (event) {
    case E::RebuySuccessOkClicked: return " clicked on Ok from Rebuy Success PopUp with TournamentID ";
    case E::EliminatedOkClicked: return " clicked on OK button from Eliminate PopUp with TournamentID ";
    case E::EliminatedLowBalanceOkClicked: return " clicked OK from Low Balance Eliminate PopUp with TournamentID ";
    case E::LeaderboardClicked: return " clicked on leaderboard with TournamentID ";
    case E::GameInfoClicked: return " clicked on Game Info with TournamentID ";
    case E::GameInfoRoundInfoClicked: return " clicked on Round Info tab at Game Info screen with TournamentID ";
    case E::GameInfoTourInfoClicked: return " clicked on Tournament Info tab at Game Info screen with TournamentID ";
    case E::GameInfoGenInfoClicked: return " clicked on General Info tab at Game Info screen with TournamentID ";
    case E::GameInfoCrossClicked: return " closed Game Info with TournamentID ";
    case E::TournamentHistoryClicked: return " clicked from side menu with TournamentID ";
    case E::TournamentHistoryRoundClicked: return " change round on Tournament History Screen with TournamentID ";
    case E::TournamentHistoryGameClicked: return " change game on Tournament History Screen with TournamentID ";
    case E::TournamentHistoryCrossClicked: return " closed with TournamentID ";
    case E::CongratulationPopupCollectClicked: return " clicks on collect button from Congratulations PopUp with TournamentID ";
    case E::CongratulationPopupCrossClicked: return " clicks on cross button from Congratulations PopUpwith TournamentID ";
    default: return std::nullopt;
  }
}

}  // namespace

// Works from its arguments alone and reads no model, so a sentence can be checked without a
// running session. The lookups run in a fixed order and the first match wins: an event entered in
// two tables would silently take the earlier sentence.
std::optional<std::string> CmdSendAnalyticsEvent::Description(AnalyticEvent event, const std::string& P,
                                                              const std::string& T, const std::string& D,
                                                              int64_t tableId) {
  using E = AnalyticEvent;
  // The test asks whether an entry exists, not whether its text is empty.
  if (auto ending = PlayerEnding(event)) return "Player " + P + std::string(*ending);
  if (auto middle = PlayerDataMiddle(event)) return "Player " + P + std::string(*middle) + D;
  if (auto middle = PlayerTournamentMiddle(event)) return "Player " + P + std::string(*middle) + T;
  // What is left places the name elsewhere, leaves it out, or needs both the tournament id and the
  // data.
  switch (event) {
    case E::TutorialPlayed: return "Tutorial played for Player " + P;
    case E::TutorialEnded: return "Tutorial ended for Player " + P;
    case E::MaxGroupShown: return "Max group popup shown to player " + P;
    case E::TableFullPopupShown: return "Table Full Popup shown to player " + P + " seat -1";
    case E::Game_Rules_Opened: return "Game Rules opened for Player " + P;
    case E::noDealShowTextShown: return "No deal show text shown to player " + P + " on " + D + " screen";
    case E::TossCardWinner: return "TossCard winner " + P;
    case E::TossCard: return "TossCard " + D;
    case E::TournamentStarted: return "Tournament " + D + " started for player " + P;
    case E::UserRejoinedTournament: return "User " + P + " rejoined in round " + D;
    case E::TournamentRejoinAllowed: return "Rejoin is allowed for tournament " + D;
    case E::TournamentFinished: return "Tournament " + D + " has finished for user " + P;
    case E::TournamentPrizeAwarded: return "User " + P + " awarded with prize prizes Tournament " + D;
    case E::UserPromoted: return "User " + P + " promoted to round " + D;
    case E::TournamentRoundEnded: return "Tournament " + D + " for player " + P;
    // The sender's data is the whole sentence here. With no data the result is an empty string,
    // which still counts as a description, so Execute logs no exception for it.
    case E::Game_table_hint_seen:
    case E::BG_pop_up_opened:
    case E::ExpertTipsVisible: return D;
    case E::WindowRefocused: return "Player has maximised game table";
    case E::WindowMinimised: return "Player has minimised game table";
    // Uses both texts: tournament "512" and data "50" give "Rebuy PopUp Shown to Player Ann with
    // TournamentID 512 and Rebuy Amount is 50".
    case E::RebuyShown:
      return "Rebuy PopUp Shown to Player " + P + " with TournamentID " + T + " and Rebuy Amount is " + D;
    case E::RebuyAttempted:
      return "Player " + P + " clicked on Rebuy button with TournamentID " + T + " and Rebuy Amount is " + D;
    case E::RebuyNoClicked:
      return "Player " + P + " clicked on No button from Rebuy PopUp with TournamentID " + T +
             " and Rebuy Amount is " + D;
    case E::RebuyFailedShown: return "Rebuy PopUp Shown to Player " + P + " with TournamentID " + T;
    case E::EliminatedPopupShown: return "Eliminate PopUp show to Player " + P + " with TournamentID " + T;
    case E::EliminatedLowBalancePopupShown:
      return "Eliminated PopUp shown to Player " + P + " due to low balance with TournamentID " + T;
    case E::LeaderboardClosed:
      return "Player " + P + " close leaderboard with TournamentID " + T + " and Player rank is " + D;
    case E::CongratulationPopupShown: return "Congratulation PopUp shown to Player " + P + " with TournamentID " + T;
    case E::Spinner_start: return "Deal_SNG spinner started for player " + P;
    case E::Spinner_end: return "Deal_SNG spinner ended for player " + P;
    case E::MyJoinedGames_clicked: return "player " + P + " clicked my joined games";
    case E::Add_cash_game_clicked: return "player " + P + " clicked add cash game";
    // The one sentence that uses the table id: for table 77 it reads "Player Ann has rejoined
    // table 77 from addgame ", trailing space included. The game type shows only in the event's
    // name.
    case E::MyJoinedGames_take_seat_clicked_POINTS:
    case E::MyJoinedGames_take_seat_clicked_POOL:
    case E::MyJoinedGames_take_seat_clicked_DEAL:
    case E::MyJoinedGames_take_seat_clicked_DEAL_SNG:
    case E::MyJoinedGames_take_seat_clicked_KNOCK_OUT:
      return fmt::format("Player {0} has rejoined table {1} from addgame ", P, tableId);
    default: return std::nullopt;
  }
}

void CmdSendAnalyticsEvent::Execute() {
  const AnalyticEvent event = *mEvent;
  const int64_t tableId = *mTableId;
  const std::string eventName = TextForm::EnumName(event);

  // Created non-const so the fields can be filled in; the dispatch below passes it on as a pointer
  // to const.
  auto record = std::make_shared<CM_CUSTOM_GAME_CLIENT_LOG_V2>();
  record->eventType = eventName;
  // The time is taken when the command runs. Milliseconds keep three digits, so 45 ms is written
  // as ".045".
  record->logTime = DateTimeFormat::Format(DateTime::Now(), "yyyy-MM-dd HH:mm:ss.fff");
  // Both lookups run for every event, even one whose sentence uses neither. Missing data becomes
  // empty text, so Description needs no case for it.
  record->description =
      Description(event, PlayerName(tableId), TournamentId(tableId), mData->value_or(std::string()), tableId);
  // Must stay ahead of the dispatch, which moves the record away and leaves this pointer null.
  if (!record->description) VDebug::LogException(fmt::format("{0} not handled in CmdSendAnalyticsEvent", eventName));

  // Without the signal the record is dropped with no log line, and the release below still
  // happens.
  if (mSigClientRequest)
    mSigClientRequest->Dispatch(std::string(Networking::NetworkCommands::CM_CUSTOM_GAME_CLIENT_LOG_V2),
                                std::shared_ptr<const QelPacket>(std::move(record)), tableId);
  Release();
}

// The name held for this table wins over the host's user name. Once a local player is found the
// search ends, so a player record without a name gives an empty text and not the host's name.
std::string CmdSendAnalyticsEvent::PlayerName(int64_t tableId) const {
  if (!mPlayerModel) return {};
  if (const SM_UPDATE_PLAYER* local = mPlayerModel->GetLocalPlayerData(tableId)) return local->name.value_or("");
  if (mPlayerModel->initData) return mPlayerModel->initData->userName.value_or("");
  return {};
}

std::string CmdSendAnalyticsEvent::TournamentId(int64_t tableId) const {
  if (!mSocketDataModel) return {};
  const Networking::SocketModelBase* session = mSocketDataModel->_socketValue.Find(tableId);
  // The order matters: the null test guards the two reads after it, and the last test guards the
  // dereference below. Tournament info on a table not flagged as a tournament is ignored.
  if (session == nullptr || !session->_isTournament || !session->_TOURNAMENT_INFO) return {};
  return std::to_string(session->_TOURNAMENT_INFO->tournamentId);
}

}  // namespace PelorinGames::Rummy
