// A points tournament's table against the fake game server: the tournament clock from the server's
// time (its reading, blinking and stop), the declare reminder of the no-new-game phase, the local
// player's elimination (rebuy offer, eliminated dialog with and without the chip counts, the
// round-lost dialog of a deals table, a refused dialog), the last-game notice and the prize-change
// label flying to the top bar's prize.
#include "game/table/overlays/UiPointTournamentManager.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/text/PlaceholderText.h"
#include "framework/ui/Notification.h"
#include "game/table/overlays/RebuyPopUpView.h"
#include "game/table/overlays/UiTournamentTimer.h"
#include "game/table/topbar/UiHud.h"
#include "game/table/topbar/UiPrizeChange.h"
#include "tests/game/screens/tournaments/TournamentTableFixture.h"

namespace PelorinGames::Rummy::tourneytest {
namespace {

// Tests derive their other ids from this one: kTable + 1 serves as the foreign table, and tests
// that open several tables count upwards from here.
constexpr int64_t kTable = 9200000003471;

// Builds the server's elimination record. The rebuy flag and the fee vary; the other members stay
// fixed, among them f6, the 800 chips needed to play on.
std::string Eliminated(bool rebuy, int32_t fee) {
  return FakeGameServer::Frame("p267", R"("f0":5,"f1":)" + std::string(rebuy ? "true" : "false") + R"(,"f2":)" +
                                           std::to_string(fee) + R"(,"f3":500,"f4":10,"f5":600,"f6":800)");
}
// The time left is sent in milliseconds, while the clock shows whole seconds.
std::string TimeLeft(int64_t ms) { return FakeGameServer::Frame("p123", R"("f1":)" + std::to_string(ms)); }

class PointTournamentTest : public TournamentTableFixture {
protected:
  // An ASSERT in here returns from this helper alone, so the calling test still goes on. The
  // listeners are attached after the table has opened, and each call replaces the timer and both
  // records, so a test that opens several tables reads those of the latest one.
  void Open(int variant = 0, int64_t tableId = kTable) {
    ASSERT_TRUE(OpenTable(tableId, variant));
    ASSERT_NE(table->mUiPointTournamentManager.Get(), nullptr);
    timer = table->mUiPointTournamentManager->mUiTournamentTimer.Get();
    ASSERT_NE(timer, nullptr);
    notices = Hear<SigSendNotification, VantrelGames::Notification, int64_t>();
    hidden = Hear<SigHideNotification, std::string, int64_t>();
  }
  void Clock(int64_t ms) {
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    ASSERT_TRUE((Deliver<Net::SigGameTimeLeft, SM_GAME_TIME_LEFT>({TimeLeft(ms)})));
    // A step of zero length lets the table take in the message without using up any of the time
    // just set, so a test can read the full starting value.
    Step(0.0);
  }
  void Turn(int64_t userId) {
    ASSERT_TRUE((Deliver<Net::SigPlayerTurnBegin, SM_PLAYER_TURN_BEGIN>(
        {FakeGameServer::Frame("p143", R"("userId":)" + std::to_string(userId) + R"(,"timeLeft":30000)")})));
    Step();
  }
  bool ClockShown() const { return timer->mGameTimeLeftBG->gameObject()->activeInHierarchy(); }
  std::string ClockText() const { return TextOf(timer->mGameTimeLeft.Get()); }
  engine::Color ClockColour() const { return timer->mGameTimeLeft->_TextItem->color(); }
  // Counts the declare reminders posted for this table by comparing their localized text. Other
  // notices are passed over, so a test that wants no others must check the size of notices as
  // well.
  size_t Declares() const {
    size_t n = 0;
    for (const auto& [notice, id] : *notices)
      n += id == mTableId && notice.Message == VantrelGames::Locale::Localization::Get("declare_notification_on_no_new_game_time");
    return n;
  }

  // Not owned: it points into the table opened last and must not be used once that table is gone.
  UiTournamentTimer* timer = nullptr;
  std::shared_ptr<std::vector<std::tuple<VantrelGames::Notification, int64_t>>> notices;
  // The first element is the ID of the notification to take down, which is matched against the ID
  // of the posted one.
  std::shared_ptr<std::vector<std::tuple<std::string, int64_t>>> hidden;
};

TEST_F(PointTournamentTest, TheClockRunsTheServersWholeSecondsAndStops) {
  Open();
  EXPECT_FALSE(ClockShown()) << "hidden until the first time message";

  Clock(2500);
  EXPECT_TRUE(ClockShown());
  EXPECT_EQ(ClockText(), "00:00:02") << "2,500 ms runs for 2 s";
  RunFor(1.0);
  EXPECT_EQ(ClockText(), "00:00:01");
  // Together with the second before, 2.2 s have passed, which is clearly beyond the 2 s the clock
  // had to run.
  RunFor(1.2);
  EXPECT_EQ(ClockText(), "00:00:00");
  EXPECT_TRUE(ClockShown()) << "the background stays on at the end";

  // A new time message restarts a clock that has already run out: 299 s is 4 minutes and 59
  // seconds.
  Clock(299000);
  EXPECT_EQ(ClockText(), "00:04:59");
  EXPECT_EQ(ClockColour(), timer->mGameTimerColor[0]) << "no blinking with 4 minutes left";

  Clock(0);
  EXPECT_FALSE(ClockShown()) << "a time of 0 hides it";

  // The clock has to be visible again here, or the two disable signals below would have nothing to
  // hide.
  Clock(60000);
  ASSERT_TRUE(ClockShown());
  Bound<Net::SigDisableTournamentTimer>()->Dispatch(kTable + 1);
  Step();
  EXPECT_TRUE(ClockShown()) << "another table's disable";
  Bound<Net::SigDisableTournamentTimer>()->Dispatch(kTable);
  Step();
  EXPECT_FALSE(ClockShown());
}

// The minutes part decides, not the whole time left: 01:01:00 blinks because its minutes part is
// 1, although more than an hour remains, and 02:05:00 does not because its part is 5. 00:03:01 and
// 00:02:59 lie on either side of the limit, and the first still reads 00:03:00 after the second
// that is run.
TEST_F(PointTournamentTest, TheClockBlinksWhileTheMinutesPartIsTwoOrLess) {
  Open();
  struct Case {
    int64_t ms;
    std::string text;
    bool blinks;
  };
  for (const Case& c : {Case{3660000, "01:01:00", true}, Case{181000, "00:03:01", false},
                        Case{179000, "00:02:59", true}, Case{7500000, "02:05:00", false}}) {
    SCOPED_TRACE(c.text);
    Clock(c.ms);
    EXPECT_EQ(ClockText(), c.text);
    const engine::Color first = ClockColour();
    RunFor(1.0);
    const engine::Color second = ClockColour();
    if (c.blinks) {
      // The blink colour follows the parity of the seconds left. 3,660 is even, so colour 1 comes
      // first and colour 2 at 3,659; 179 is odd, so the two come the other way round.
      const bool even = (c.ms / 1000) % 2 == 0;
      EXPECT_EQ(first, timer->mGameTimerColor[even ? 1 : 2]);
      EXPECT_EQ(second, timer->mGameTimerColor[even ? 2 : 1]);
    } else {
      EXPECT_EQ(first, timer->mGameTimerColor[0]);
      EXPECT_EQ(second, timer->mGameTimerColor[0]);
    }
  }
}

TEST_F(PointTournamentTest, TheDeclareReminderComesInTheOwnTurnOnceAfterNewGamesStop) {
  Open();
  // 400 s left and the own turn running: what still holds the reminder back is the limit, which
  // arrives below as f22, 300 s.
  Clock(400000);
  Turn(kLocal);
  RunFor(1.0);
  EXPECT_EQ(Declares(), 0u) << "no new-game limit known yet";

  ASSERT_TRUE((Deliver<Net::SigTournamentInfo, SM_TOURNAMENT_INFO>(
      {FakeGameServer::Frame("p247", R"("f4":"POINTS","f11":800,"f22":300)")})));
  RunFor(1.0);
  EXPECT_EQ(Declares(), 0u) << "more than 300 s left";

  Clock(299000);
  // Two seconds rather than one, so that a reminder repeated on each tick would be counted.
  RunFor(2.0);
  EXPECT_EQ(Declares(), 1u) << "own turn, under the limit, once";
  ASSERT_EQ(notices->size(), 1u);
  // This refers to an element inside the vector. The next notice may move the elements, so posted
  // is read only before the second reminder arrives.
  const VantrelGames::Notification& posted = std::get<0>(notices->back());
  EXPECT_EQ(posted.Priority, 3);
  EXPECT_EQ(posted.Type, 2);
  EXPECT_EQ(posted.ActionType, VantrelGames::NotificationHideAction::Callback);

  Turn(kLocal + 1);
  ASSERT_EQ(hidden->size(), 1u) << "another player's turn takes it down";
  EXPECT_EQ(std::get<0>(hidden->back()), posted.ID);
  RunFor(1.0);
  EXPECT_EQ(Declares(), 1u) << "not during another player's turn";

  Bound<SigOnLocalPlayerTurnStart>()->Dispatch(kTable);
  Step();
  EXPECT_EQ(Declares(), 2u) << "the next own turn reminds again";

  // The clock is still under the limit after this, so a count that stays at 2 shows that the own
  // turn has ended.
  ASSERT_TRUE((Deliver<Net::SigTournamentPromotedPlayersList, SM_LIST_OF_PROMOTED_PLAYERS>(
      {FakeGameServer::Frame("p246", R"("f1":[{"f1":4242,"f2":false}])")})));
  EXPECT_EQ(hidden->size(), 2u) << "the promoted list takes it down";
  RunFor(1.0);
  EXPECT_EQ(Declares(), 2u) << "and ends the turn";
}

// The fee is 50 and so is the balance, the lowest that still gets the offer; the dialog test below
// uses 49 for the other side of the limit.
TEST_F(PointTournamentTest, ABalanceEqualToTheFeeOpensTheRebuyOffer) {
  Open();
  Bound<PlayerModel>()->playerBalance = 50;
  auto loads = Hear<VantrelGames::SigLoadAssetFromBundle, std::string, engine::Handle<engine::GameObject>, bool,
                    int32_t, engine::Delegate<void(engine::GameObject*)>>();
  auto hideAll = Hear<SigHideAllNotificationOfTable, int64_t>();
  ASSERT_TRUE((Deliver<Net::SigEliminatedFromTournament, SM_ELIMINATED_FROM_TOURNAMENT>({Eliminated(true, 50)})));
  RunFor(0.5);
  ASSERT_FALSE(hideAll->empty());
  bool asked = false;
  // The signal carries the load requests of other assets too, so the whole record is searched for
  // the offer's id.
  for (const auto& load : *loads) asked |= std::get<0>(load) == std::string(RebuyPopUpView::kAssetId);
  EXPECT_TRUE(asked);
  EXPECT_TRUE(disconnections->empty()) << "the offer takes over: the table stays";
  EXPECT_NE(Session()._tournamentStatus, TournamentStatus::ROUND_LOOSE);
  EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(PointTournamentTest, APointsTableShowsTheEliminatedDialogWhoseOkayQuits) {
  struct Case {
    bool rebuy;
    int64_t balance;
    std::string message;
    AnalyticEvent shown, okay;
  };
  // The first case has no rebuy on offer, so the balance of 1000 does not matter. In the second
  // the balance of 49 is one short of the fee of 50, which brings the text with the chip counts
  // and its own pair of analytics events.
  const std::vector<Case> cases = {
      {false, 1000, "You have been eliminated from the tournament.", AnalyticEvent::EliminatedPopupShown,
       AnalyticEvent::EliminatedOkClicked},
      {true, 49, "You have been eliminated: you have 320 chips and the next game needs 800.",
       AnalyticEvent::EliminatedLowBalancePopupShown, AnalyticEvent::EliminatedLowBalanceOkClicked},
  };
  int64_t tableId = kTable;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Open(0, ++tableId);
    Bound<PlayerModel>()->playerBalance = c.balance;
    auto& players = Bound<PlayerModel>()->mTablePlayers;
    // The player map is optional: it is created only when absent, so entries that are already
    // there survive.
    if (!players) players.emplace();
    (*players)[tableId][kLocal].tournamentChips = 320;
    ASSERT_TRUE((Deliver<Net::SigTournamentInfo, SM_TOURNAMENT_INFO>(
        {FakeGameServer::Frame("p247", R"("f4":"POINTS","f11":800,"f22":300)")})));
    // Starts the clock so that finding it hidden after the elimination proves something.
    Clock(600000);
    auto disables = Hear<Net::SigDisableTournamentTimer, int64_t>();
    ASSERT_TRUE((Deliver<Net::SigEliminatedFromTournament, SM_ELIMINATED_FROM_TOURNAMENT>({Eliminated(c.rebuy, 50)})));
    RunFor(0.5);
    EXPECT_EQ(Header(), "Eliminated");
    EXPECT_EQ(Message(), c.message);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_FALSE(Dialog()->_BackBtn && Dialog()->_BackBtn->gameObject()->activeInHierarchy()) << "no back button";
    ASSERT_EQ(disables->size(), 1u);
    EXPECT_FALSE(ClockShown());
    ASSERT_EQ(disconnections->size(), 1u);
    ASSERT_GE(resets->size(), 1u);
    // The session may already be gone after the disconnection, so its status is checked only if it
    // is still found.
    if (const Net::SocketModelBase* session = sockets->_socketValue.Find(tableId)) {
      EXPECT_EQ(session->_tournamentStatus, TournamentStatus::ROUND_LOOSE);
    }
    EXPECT_TRUE(Heard(c.shown));
    EXPECT_TRUE(quits->empty());
    // Okay quits the table, which takes the box with it: its answer runs here.
    const std::function<void()> okay = Dialog()->OnOkay;
    ASSERT_TRUE(bool(okay));
    // Runs the local copy, which stays alive while the dialog that held the original is destroyed.
    okay();
    RunFor(0.5);
    EXPECT_TRUE(Heard(c.okay));
    ASSERT_EQ(quits->size(), 1u);
    EXPECT_EQ(std::get<0>(quits->front()), tableId);
  }
}

TEST_F(PointTournamentTest, ARefusedEliminatedDialogQuitsTheDisconnectedTableAtOnce) {
  Open();
  Occupy(1);
  ASSERT_EQ(Message(), "busy");
  // No time is run after the delivery: with the dialog refused there is no Okay to wait for, so
  // both the disconnection and the quit must already have happened.
  ASSERT_TRUE((Deliver<Net::SigEliminatedFromTournament, SM_ELIMINATED_FROM_TOURNAMENT>({Eliminated(false, 50)})));
  ASSERT_EQ(disconnections->size(), 1u);
  ASSERT_EQ(quits->size(), 1u);
  EXPECT_EQ(std::get<0>(quits->front()), kTable);
  EXPECT_FALSE(Heard(AnalyticEvent::EliminatedPopupShown));
}

TEST_F(PointTournamentTest, ADealsTableShowsTheRoundLostDialogAndItsTimeOutText) {
  int64_t tableId = kTable + 10;
  for (bool timedOut : {false, true}) {
    SCOPED_TRACE(timedOut);
    Open(2, ++tableId);
    // The flag must be set before the elimination arrives, because it selects the text of the
    // dialog.
    Session()._isGameTimedOut = timedOut;
    ASSERT_TRUE((Deliver<Net::SigEliminatedFromTournament, SM_ELIMINATED_FROM_TOURNAMENT>({Eliminated(false, 50)})));
    RunFor(0.5);
    EXPECT_EQ(Header(), VantrelGames::Locale::Localization::Get("header_round_complete"));
    EXPECT_EQ(Message(), VantrelGames::Locale::Localization::Get(timedOut ? "tournament_round_lose_timeout"
                                                                          : "tournament_round_lose"));
    EXPECT_EQ(disconnections->size(), 1u);
    ClickOkay();
    EXPECT_TRUE(quits->empty()) << "Okay only closes it";
  }
}

TEST_F(PointTournamentTest, AnotherTablesEliminationAndLastGameAreIgnored) {
  Open();
  auto& manager = *table->mUiPointTournamentManager;
  SM_LAST_GAME_IN_TOURNAMENT other;
  other.tableID = kTable + 1;
  // The handlers are called directly so that the record can carry another table's id.
  manager.OnLastGameInTournamentPacketReceived(other);
  SM_ELIMINATED_FROM_TOURNAMENT eliminated;
  eliminated.tableID = kTable + 1;
  manager.OnEliminated(eliminated);
  EXPECT_TRUE(notices->empty());
  EXPECT_TRUE(disconnections->empty());

  // The same notice for the own table does appear, so the silence above comes from the id and not
  // from a handler that does nothing.
  ASSERT_TRUE((Deliver<Net::SigLastGameInTournament, SM_LAST_GAME_IN_TOURNAMENT>({FakeGameServer::Frame("p268")})));
  ASSERT_EQ(notices->size(), 1u);
  const VantrelGames::Notification& notice = std::get<0>(notices->front());
  EXPECT_EQ(notice.Message, "This is the last game of the tournament.");
  EXPECT_EQ(notice.ActionType, VantrelGames::NotificationHideAction::Callback);
  EXPECT_EQ(notice.Priority, 1);
}

TEST_F(PointTournamentTest, APrizeChangeFliesToThePrizeWhichThenShowsTheNewPool) {
  Open();
  UiHud* hud = table->_UiHud.Get();
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(hud->_Grid.Get(), nullptr);
  ASSERT_TRUE((Deliver<Net::SigTournamentInfo, SM_TOURNAMENT_INFO>(
      {FakeGameServer::Frame("p247", R"("f4":"POINTS","f11":800,"f22":300)")})));
  // f3 is the new pool, which names the label and ends up as the prize; f4 is the text the label
  // shows. The markup in f4 checks that the server's text is not taken as rich text.
  ASSERT_TRUE((Deliver<Net::SigTournamentCashPoolChanged, SM_TOURNAMENT_CASH_POOL_CHANGED>(
      {FakeGameServer::Frame("p272", R"("f1":100,"f2":25,"f3":1250,"f4":"12.5<b>")")})));
  Step();
  UiPrizeChange* label = hud->_Grid->GetComponentInChildren<UiPrizeChange>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->gameObject()->GetName(), "UiPrizeChange1250");
  EXPECT_EQ(TextOf(label), "+" + VantrelGames::PlaceholderText::EscapeRichText("12.5<b>")) << "the server's text, escaped";
  EXPECT_NE(TextOf(hud->mPrize.Get()), "1250") << "the prize changes when the label lands";
  RunFor(2.0);
  // The label is looked up again, since the pointer from before the flight no longer refers to a
  // living object.
  EXPECT_EQ(hud->_Grid->GetComponentInChildren<UiPrizeChange>(), nullptr) << "the label is gone once it landed";
  EXPECT_EQ(TextOf(hud->mPrize.Get()), "1250");
}

}  // namespace
}  // namespace PelorinGames::Rummy::tourneytest
