// A tournament table between its games, against the fake game server: the tournament's information
// and rebuy fee kept, the time-out stopping the round timer, the round's end with and without the
// local player (its pop-up once per table), the tournament's end with each prize mix, and the
// rebuy's result (success, failure with its countdown, and a refused failure notice quitting at once).
#include "game/screens/tournaments/TournamentCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/text/PlaceholderText.h"
#include "tests/game/screens/tournaments/TournamentTableFixture.h"

namespace PelorinGames::Rummy::tourneytest {
namespace {

constexpr int64_t kTable = 9200000003401;
const std::string kIds = "9000000000123";  // the tournament id as analytics carry it

// Builds the promoted-players frame, with f1 as the player's id and f2 as whether that player
// rejoined. An empty vector would still give a list, only one without entries, which the code
// under test treats differently from a frame that has no list.
std::string Promoted(std::vector<std::pair<int32_t, bool>> players) {
  std::string list;
  for (const auto& [id, rejoined] : players)
    list += (list.empty() ? "" : ",") + std::string(R"({"f1":)") + std::to_string(id) + R"(,"f2":)" +
            (rejoined ? "true" : "false") + "}";
  return FakeGameServer::Frame("p246", R"("f1":[)" + list + "]");
}

class TournamentCommandsTest : public TournamentTableFixture {
protected:
  // The round number is set by hand after opening, and the round-ended event reports it, as in
  // "Round Ended 2". A failed assertion in here returns from this helper only, not from the test.
  void Open(int variant) {
    ASSERT_TRUE(OpenTable(kTable, variant));
    Session()._tournamentRoundNumber = 2;
  }
  // Only entries logged for kTable count; tests that open kTable plus an offset must count for
  // themselves.
  size_t Count(GameLogGameStates state) const {
    size_t n = 0;
    for (const auto& [id, s] : *logStates) n += id == kTable && s == state;
    return n;
  }
};

TEST_F(TournamentCommandsTest, TheSessionKeepsTheInformationTheRebuyFeeAndTheTimeOut) {
  Open(0);
  EXPECT_EQ(Session()._tournamentID, 9000000000123) << "the host's 64-bit id, not the game start's 32 bits";
  ASSERT_TRUE((Deliver<Net::SigTournamentInfo, SM_TOURNAMENT_INFO>(
      {FakeGameServer::Frame("p247", R"("f3":2,"f4":"POINTS","f11":800,"f15":500,"f22":300)")})));
  ASSERT_TRUE(Session()._TOURNAMENT_INFO.has_value());
  EXPECT_EQ(Session()._TOURNAMENT_INFO->rebuyChips, 500);

  ASSERT_TRUE((Deliver<Net::SigTournamentRejoinInfo, SM_TOURNAMENT_REJOIN_INFO>(
      {FakeGameServer::Frame("p249", R"("f1":25.5)")})));
  EXPECT_FLOAT_EQ(Session()._buyInFee, 25.5f);
  // The whole list is compared, so this also shows that the tournament information sent no event
  // of its own.
  EXPECT_EQ(Events(), (std::vector<std::pair<AnalyticEvent, std::string>>{
                          {AnalyticEvent::TournamentRejoinAllowed, kIds + " Round Number 2"}}));

  // Cleared so that the entry checked below can only come from the time-out message.
  timeLeft->clear();
  ASSERT_TRUE((Deliver<Net::SigTournamentTimedOut, SM_TOURNAMENT_TIMED_OUT>(
      {FakeGameServer::Frame("p251", R"("f1":7,"f2":30)")})));
  EXPECT_TRUE(Session()._isGameTimedOut);
  ASSERT_FALSE(timeLeft->empty());
  // The round timer is stopped by reporting zero time remaining for this table; the 30 in the
  // message does not become the time left.
  EXPECT_EQ(std::get<0>(timeLeft->back()).timeRemaining, 0);
  EXPECT_EQ(std::get<0>(timeLeft->back()).tableID, kTable);
}

TEST_F(TournamentCommandsTest, TheRoundEndsOnceWithThePromotedPopUpAndLaterListsAreSilent) {
  Open(2);
  timeLeft->clear();
  ASSERT_TRUE((Deliver<Net::SigTournamentPromotedPlayersList, SM_LIST_OF_PROMOTED_PLAYERS>(
      {Promoted({{17, false}, {kLocal, false}, {18, false}})})));
  EXPECT_EQ(Session()._tournamentStatus, TournamentStatus::ROUND_WON);
  // The list is walked in order and the walk ends at the local player: 17 and the local player
  // each zero the timer, and 18 is never reached.
  EXPECT_EQ(timeLeft->size(), 2u) << "zeroed for each entry up to the local player's";
  EXPECT_EQ(Events(), (std::vector<std::pair<AnalyticEvent, std::string>>{
                          {AnalyticEvent::UserPromoted, "2 in Tournament " + kIds},
                          {AnalyticEvent::TournamentRoundEnded, kIds + " Round Ended 2"}}));
  EXPECT_EQ(Session()._GameStateEnum, GameStateEnum::GAME_END_RESULT_SCREEN);
  EXPECT_FALSE(resets->empty());
  EXPECT_EQ(Count(GameLogGameStates::TOURNAMENT_ROUND_ENDED), 1u);
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Header(), "Round Complete");
  EXPECT_EQ(Message(), "You won this round! Wait for the next round to start.");
  ClickOkay();
  // Okay only closes this pop-up. The player has won the round and must stay at the table, so no
  // quit may follow.
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_TRUE(quits->empty());

  analytics->clear();
  ASSERT_TRUE((Deliver<Net::SigTournamentPromotedPlayersList, SM_LIST_OF_PROMOTED_PLAYERS>(
      {Promoted({{kLocal, false}})})));
  EXPECT_TRUE(Events().empty()) << "a second list sends nothing";
  EXPECT_EQ(Dialog(), nullptr) << "and shows nothing";
  // Only the events and the pop-up are held to once per table; the round-ended state is logged
  // again for the second list.
  EXPECT_EQ(Count(GameLogGameStates::TOURNAMENT_ROUND_ENDED), 2u);
}

TEST_F(TournamentCommandsTest, ARoundEndWithoutTheLocalPlayerOrAfterARejoinShowsNoPopUp) {
  Open(2);
  Session()._isGameTimedOut = true;
  timeLeft->clear();
  ASSERT_TRUE((Deliver<Net::SigTournamentPromotedPlayersList, SM_LIST_OF_PROMOTED_PLAYERS>(
      {Promoted({{17, false}, {18, false}, {19, true}})})));
  EXPECT_EQ(Session()._tournamentStatus, TournamentStatus::NONE);
  // The local player is not in the list, so the walk runs to its end and all three entries zero
  // the timer.
  EXPECT_EQ(timeLeft->size(), 3u);
  EXPECT_EQ(Events(), (std::vector<std::pair<AnalyticEvent, std::string>>{
                          {AnalyticEvent::TournamentRoundEnded, kIds + " Round Ended 2"}}));
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(Count(GameLogGameStates::TOURNAMENT_ROUND_ENDED), 1u);
  // The flag is set even though no pop-up appeared, so it records that a list was handled, not
  // that a box was seen.
  EXPECT_TRUE(Session()._prmotedPopupShown);

  // A table whose list has not been shown yet: the rejoined local player gets the rejoin state.
  Session()._prmotedPopupShown = false;
  // The rejoined mark on the local player's own entry decides the status: REJOIN here, where the
  // same entry without it gives ROUND_WON.
  ASSERT_TRUE((Deliver<Net::SigTournamentPromotedPlayersList, SM_LIST_OF_PROMOTED_PLAYERS>(
      {Promoted({{kLocal, true}})})));
  EXPECT_EQ(Session()._tournamentStatus, TournamentStatus::REJOIN);
  EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(TournamentCommandsTest, AnEmptyListEndsTheRoundExceptAtAPointsTable) {
  for (int variant : {0, 2}) {
    SCOPED_TRACE(variant);
    // Each variant gets its own table id, so that the flag and the logged states of one pass
    // cannot be mistaken for the other's. Variant 0 is the points table.
    ASSERT_TRUE(OpenTable(kTable + variant, variant));
    ASSERT_TRUE((Deliver<Net::SigTournamentPromotedPlayersList, SM_LIST_OF_PROMOTED_PLAYERS>(
        {FakeGameServer::Frame("p246", R"("f1":[])")})));
    size_t ended = 0;
    for (const auto& [id, s] : *logStates) ended += id == kTable + variant && s == GameLogGameStates::TOURNAMENT_ROUND_ENDED;
    EXPECT_EQ(ended, variant == 0 ? 0u : 1u);
    EXPECT_EQ(Session()._prmotedPopupShown, variant != 0);
    // No list at all does nothing anywhere.
    const size_t states = logStates->size();
    // This frame has no f1 at all, unlike the empty list above, and must not log a further state
    // even at the table where an empty list ends the round.
    ASSERT_TRUE((Deliver<Net::SigTournamentPromotedPlayersList, SM_LIST_OF_PROMOTED_PLAYERS>(
        {FakeGameServer::Frame("p246")})));
    EXPECT_EQ(logStates->size(), states);
  }
}

TEST_F(TournamentCommandsTest, ThePrizeTextNamesEachMixOfCashPointsAndTicket) {
  struct Case {
    float rupees;
    int32_t points;
    int32_t ticket;
    std::string text;
  };
  // Every text that is not empty begins with a space because it is joined straight onto "You won".
  // Whole rupees drop their decimals, others show two, so 50 gives ₹50 and 12.5 gives ₹12.50. The
  // ticket comes before the points, and "and" stands before the last part: with all three, a comma
  // separates the cash from the ticket.
  const std::vector<Case> cases = {
      {50, 0, 0, " ₹50"},
      {12.5f, 0, 9, " ₹12.50 and the ticket Gold <b>"},
      {50, 30, 0, " ₹50 and 30 loyalty points"},
      {50, 30, 9, " ₹50, the ticket Gold <b> and 30 loyalty points"},
      {0, 0, 0, ""},
      {0, 0, 9, " the ticket Gold <b>"},
      {0, 30, 0, " 30 loyalty points"},
      {0, 30, 9, " the ticket Gold <b> and 30 loyalty points"},
  };
  Open(0);
  for (const Case& c : cases) {
    SM_TOURNAMENT_PRIZE record;
    record.rupees = c.rupees;
    record.loyaltyPoints = c.points;
    record.ticketId = c.ticket;
    record.ticketName = "Gold <b>";
    const std::string text = CmdTournamentPrize::PrizeText(record);
    // The ticket's name reaches the label escaped: whatever the escape, the raw tag is not there.
    std::string shown = text;
    const std::string escapedName = VantrelGames::PlaceholderText::EscapeRichText("Gold <b>");
    // Puts the plain name back so that the cases can be written without the escape. The search
    // goes on 8 characters later, the length of "Gold <b>", so it moves past the replaced name and
    // ends even if the escaped form contained the plain one.
    for (size_t at = shown.find(escapedName); at != std::string::npos; at = shown.find(escapedName, at + 8))
      shown.replace(at, escapedName.size(), "Gold <b>");
    EXPECT_EQ(shown, c.text) << c.rupees << " " << c.points << " " << c.ticket;
    if (c.ticket > 0) {
      // A raw tag in the name would be read by the label as formatting instead of being shown as
      // text.
      EXPECT_EQ(text.find("<b>"), std::string::npos);
    }
  }
}

TEST_F(TournamentCommandsTest, AWonPrizeShowsTheMessageAndAnotherPlayersPrizeOnlyResetsTheTable) {
  Open(0);
  // f7 is true here as well, but f1 names player 17, so the win must not touch the local player's
  // status.
  ASSERT_TRUE((Deliver<Net::SigTournamentPrize, SM_TOURNAMENT_PRIZE>(
      {FakeGameServer::Frame("p248", R"("f1":17,"f2":1,"f3":500,"f7":true)")})));
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_FALSE(resets->empty());
  EXPECT_EQ(Session()._tournamentStatus, TournamentStatus::NONE);

  timeLeft->clear();
  ASSERT_TRUE((Deliver<Net::SigTournamentPrize, SM_TOURNAMENT_PRIZE>(
      {FakeGameServer::Frame("p248", R"("f1":4242,"f2":3,"f3":0,"f5":0,"f7":true)")})));
  EXPECT_EQ(Session()._tournamentStatus, TournamentStatus::WON);
  EXPECT_EQ(Session()._tournamentPosition, 3);
  // The fallback "?" tells a message that was never set from one that was set to an empty text,
  // which is what a win without a prize leaves.
  EXPECT_EQ(Session()._tournamentWinMessage.value_or("?"), "");
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Message(), "Congratulations! You won\nYour position: 3") << "no prize: the line break follows at once";
  EXPECT_EQ(Header(), "Round Complete");
  EXPECT_EQ(Events(), (std::vector<std::pair<AnalyticEvent, std::string>>{{AnalyticEvent::TournamentPrizeAwarded, kIds},
                                                                          {AnalyticEvent::TournamentFinished, kIds}}));
  EXPECT_EQ(timeLeft->size(), 1u);
  // The count covers both messages of this test, so the two together log the state once.
  EXPECT_EQ(Count(GameLogGameStates::TOURNAMENT_ROUND_ENDED), 1u);
}

TEST_F(TournamentCommandsTest, ALostTournamentShowsTheLostTextOrItsTimeOutText) {
  for (bool timedOut : {false, true}) {
    SCOPED_TRACE(timedOut);
    ASSERT_TRUE(OpenTable(kTable + timedOut, 2));
    // Set after the table is opened and before the prize message arrives, since the message's
    // handling picks the text from this flag.
    Session()._isGameTimedOut = timedOut;
    ASSERT_TRUE((Deliver<Net::SigTournamentPrize, SM_TOURNAMENT_PRIZE>(
        {FakeGameServer::Frame("p248", R"("f1":4242,"f2":9,"f7":false)")})));
    EXPECT_EQ(Session()._tournamentStatus, TournamentStatus::LOOSE);
    EXPECT_EQ(Message(), timedOut ? "Time is up. The tournament is over for you."
                                  : "The tournament is over for you. Better luck next time!");
    // A lost tournament reports only its finish; the prize event belongs to a win.
    EXPECT_EQ(Events(), (std::vector<std::pair<AnalyticEvent, std::string>>{{AnalyticEvent::TournamentFinished, kIds}}));
  }
}

TEST_F(TournamentCommandsTest, ASuccessfulRebuyNamesTheRebuyChips) {
  Open(0);
  // Must come before the rebuy result: the pop-up takes its 500 chips from this information, not
  // from the 600 that the result carries.
  ASSERT_TRUE((Deliver<Net::SigTournamentInfo, SM_TOURNAMENT_INFO>({FakeGameServer::Frame("p247", R"("f3":2,"f15":500)")})));
  ASSERT_TRUE((Deliver<Net::SigTournamentRejoinResult, SM_TOURNAMENT_REJOIN_RESULT>(
      {FakeGameServer::Frame("p250", R"("f1":"SUCCESS","f2":600,"f3":5)")})));
  EXPECT_EQ(Session()._buyInResult.value_or(""), "SUCCESS");
  EXPECT_EQ(Session()._tournamentStatus, TournamentStatus::REJOIN);
  EXPECT_EQ(Header(), "Rebuy Successful");
  EXPECT_EQ(Message(), "Rebuy successful. You got 500 chips.");
  EXPECT_TRUE(disconnections->empty());
  ClickOkay();
  EXPECT_EQ(Events(), (std::vector<std::pair<AnalyticEvent, std::string>>{
                          {AnalyticEvent::UserRejoinedTournament, "2 in Tournament " + kIds},
                          {AnalyticEvent::RebuySuccessOkClicked, "-"}}));
  // After a successful rebuy Okay must leave the player at the table.
  EXPECT_TRUE(quits->empty());
}

// Runs the same failure twice, once letting the countdown of 5 s (f3) run out and once pressing
// Okay at once; both ways must lead to the eliminated pop-up.
TEST_F(TournamentCommandsTest, AFailedRebuyDisconnectsCountsDownAndLeavesThroughTheEliminatedPopUp) {
  for (bool byClick : {false, true}) {
    SCOPED_TRACE(byClick);
    ASSERT_TRUE(OpenTable(kTable + byClick, 0));
    ASSERT_TRUE((Deliver<Net::SigTournamentRejoinResult, SM_TOURNAMENT_REJOIN_RESULT>(
        {FakeGameServer::Frame("p250", R"("f1":"NOT_ENOUGH_MONEY","f2":600,"f3":5)")})));
    EXPECT_EQ(Session()._tournamentStatus, TournamentStatus::REJOIN);
    EXPECT_EQ(Header(), "Rebuy Failed");
    EXPECT_EQ(Message(), "Rebuy failed. Please try again.");
    EXPECT_GE(disconnections->size(), 1u);
    EXPECT_TRUE(Heard(AnalyticEvent::RebuyFailedShown));
    EXPECT_TRUE(quits->empty());
    if (byClick) {
      ClickOkay();
    } else {
      RunFor(4.5);
      EXPECT_EQ(Header(), "Rebuy Failed") << "still counting down";
      // 4.5 s and 1.0 s make 5.5 s, just past the countdown's end at 5 s.
      RunFor(1.0);
    }
    EXPECT_EQ(Header(), "Eliminated");
    EXPECT_EQ(Message(), "You have been eliminated from the tournament.");
    // Longer than the full countdown, so after an early click a countdown still running would show
    // itself here by acting a second time. It also shows that the eliminated pop-up does not quit
    // without an answer.
    RunFor(6.0);
    EXPECT_EQ(Header(), "Eliminated") << "the eliminated pop-up is asked for once";
    EXPECT_TRUE(quits->empty());
    // The eliminated pop-up's Okay quits the table, which takes the box with it: its answer is run
    // here rather than from inside the box's own click handling.
    ASSERT_NE(Dialog(), nullptr);
    // A copy, not a reference: the box that owns the function goes away while the function runs.
    const std::function<void()> okay = Dialog()->OnOkay;
    ASSERT_TRUE(bool(okay));
    okay();
    RunFor(0.5);
    ASSERT_EQ(quits->size(), 1u);
    EXPECT_EQ(std::get<0>(quits->front()), kTable + byClick);
  }
}

TEST_F(TournamentCommandsTest, ARefusedFailureNoticeDisconnectsAndQuitsAtOnce) {
  Open(0);
  Occupy(1);
  // Makes sure the other message really holds the dialog before the failure arrives; otherwise the
  // notice would be shown and the refusal never tested.
  ASSERT_EQ(Message(), "busy");
  ASSERT_TRUE((Deliver<Net::SigTournamentRejoinResult, SM_TOURNAMENT_REJOIN_RESULT>(
      {FakeGameServer::Frame("p250", R"("f1":"SERVER_ERROR","f3":5)")})));
  ASSERT_EQ(disconnections->size(), 1u);
  // No time is run between the message and this check: with no notice on screen there is no
  // countdown to wait for and no Okay to press, so the quit has to come from the refusal itself.
  ASSERT_EQ(quits->size(), 1u);
  EXPECT_EQ(std::get<0>(quits->front()), kTable);
  // The event stands for a notice the player saw, so a refused one must not send it.
  EXPECT_FALSE(Heard(AnalyticEvent::RebuyFailedShown));
}

}  // namespace
}  // namespace PelorinGames::Rummy::tourneytest
