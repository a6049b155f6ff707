// The end of a deal and of a game per variant on the fake game server, from the shipped result
// templates: the declaration phase counting down, the final results refreshing the same screen,
// the countdowns and their texts, the leave button and its dialog, every way of closing, the
// single-deal exits (out for good, away), the pool's split and rejoin lines and the deals
// tie-breaker.
#include <gtest/gtest.h>

#include "framework/text/PlaceholderText.h"
#include "tests/game/screens/results/ResultScreenFixture.h"

namespace PelorinGames::Rummy::resultstest {
namespace {

// Each test seats the local player at a table on its own fake server, sends the table protocol
// messages as text and reads the screen's widgets back. The messages take effect in later frames,
// so a test waits with Await for a first visible result before checking the rest. A fixed Run
// stands where time has to pass or where nothing is expected to happen.
class ResultScreenFlowTest : public ResultScreenFixture {};

TEST_F(ResultScreenFlowTest, DeclarationPhaseCountsDownAndFinalResultsRefreshTheSameScreen) {
  FakeGameServer server;
  // The second argument selects the variant: 0 brings the points screen, 1 the pool's, 2 the
  // deals' and 4 the knock-out's. The third is the number of other players seated beside the local
  // one.
  UiTable* table = OpenSeated(server, 0, 2);
  ASSERT_NE(table, nullptr);
  // The flag false marks a hand whose player is still declaring. Ravi, Other(0), has finished,
  // while Asha, the local player, and Meera, Other(1), have not, which is why the local row shows
  // its declaring text below.
  Declared(server, {Other(0), Local(false), Other(1, false)}, 7200);
  ASSERT_TRUE(AwaitScreen());
  auto* screen = Screen<UiResultScreenPoints>();
  ASSERT_NE(screen, nullptr);
  // 7,200 ms count from 8 whole seconds.
  EXPECT_NEAR(screen->mUiProgressBar->mTime, 8.0f, 1e-4);
  // One frame takes the remaining time just under 8 s, and the line drops the fraction, so it
  // reads 7s and not 8s.
  Step();
  EXPECT_EQ(TextOf(screen->mDeclarationTimeLeftForOtherPlayersText.Get()), "Declaration in progress: 7s");
  EXPECT_TRUE(Shown(screen->mDeclarationTimeLeftForOtherPlayersText.Get()));
  EXPECT_FALSE(Shown(screen->mNextGameCountdownTimerText.Get()));
  EXPECT_EQ(RowOrder(screen), (std::vector<std::string>{"Asha", "Ravi", "Meera"}));
  EXPECT_TRUE(Shown(screen->RowOf(kLocalPlayer)->_DeclaringText.Get()));

  // The winner is named, then the final hands come in another order: the same screen, its rows
  // moved (the local player first, then the winner) and none added for a player it did not list.
  Send(server, "p145", R"("f1":)" + std::to_string(kRavi + 1));
  Hand stranger{555, "Stranger", ThreeGroups(80)};
  // The hands arrive as Ravi, Meera, the stranger, Asha, and p145 named kRavi + 1, which is Meera.
  // The wanted order Asha, Meera, Ravi is therefore neither the message's order nor the one the
  // rows had before.
  Final(server, {Other(0), Other(1), stranger, Local()});
  ASSERT_TRUE(Await([&] { return screen->State() == GameStateEnum::GAME_END_RESULT_SCREEN; }));
  // The same pointer, a single screen and a single load together show that the final results were
  // put into the existing screen, not into a second one or a rebuilt one.
  EXPECT_EQ(Screen(), screen);
  EXPECT_EQ(ScreenCount(), 1u);
  EXPECT_EQ(loads->size(), 1u);
  EXPECT_EQ(screen->RowCount(), 3u);
  EXPECT_EQ(RowOrder(screen), (std::vector<std::string>{"Asha", "Meera", "Ravi"}));
  EXPECT_TRUE(Shown(screen->RowOf(kRavi + 1)->_WinnerImage.Get()));
}

TEST_F(ResultScreenFlowTest, DeclarationLineCountsWholeSecondsFromTheRoundedUpTime) {
  FakeGameServer server;
  UiTable* table = OpenSeated(server, 0, 1);
  ASSERT_NE(table, nullptr);
  Declared(server, {Other(0), Local(false)}, 7200);
  ASSERT_TRUE(AwaitScreen(kTable));
  auto* screen = Screen();
  Step();
  std::vector<std::string> seen;
  // The line is sampled every 0.1 s. Ninety samples cover 9 s, longer than the 8 s that 7200 ms
  // are rounded up to, so the loop normally ends with the timer and the bound only stops a timer
  // that hangs.
  for (int i = 0; i < 90 && screen->IsDeclarationTimerRunning(); ++i) {
    const std::string text = TextOf(screen->mDeclarationTimeLeftForOtherPlayersText.Get());
    // A text is kept only when it differs from the last one kept, so the list holds the changes of
    // the line in the order they were shown.
    if (seen.empty() || seen.back() != text) seen.push_back(text);
    Step(0.1);
  }
  // Counting from 7s down to 0s makes eight texts. The assertion also guards the two indexed reads
  // after it.
  ASSERT_GE(seen.size(), 8u);
  EXPECT_EQ(seen[0], "Declaration in progress: 7s");
  EXPECT_EQ(seen[1], "Declaration in progress: 6s");
  // When the bar empties the declaration line goes and the leave button comes.
  EXPECT_FALSE(screen->IsDeclarationTimerRunning());
  EXPECT_TRUE(Shown(screen->mLeaveTableButton.Get()));
}

TEST_F(ResultScreenFlowTest, LeaveButtonGoesForTheLastThreeSecondsWithItsOpenDialog) {
  FakeGameServer server;
  UiTable* table = OpenSeated(server, 0, 1);
  ASSERT_NE(table, nullptr);
  Final(server, {Local(), Other(0)});
  ASSERT_TRUE(AwaitScreen());
  auto* screen = Screen();
  Send(server, "p170", R"("f1":10000)");
  ASSERT_TRUE(Await([&] { return Shown(screen->mLeaveTableButton.Get()); }));
  Step();
  EXPECT_EQ(TextOf(screen->mNextGameCountdownTimerText.Get()), "Next game starts in 9 seconds");
  // Nothing in the test answers this question, so when the dialog is gone later it was the
  // countdown that took it away.
  Click(screen->mLeaveTableButton.Get());
  ASSERT_TRUE(Await([&] { return Dialog(table) != nullptr; }));
  EXPECT_EQ(DialogMessage(table), Localization::Get("msg_leavetable_confirmation"));
  Run(6.5);
  // More than 6.5 of the 10 s have passed, which leaves under 3.5 s, or 3 when the fraction is
  // dropped. Button and dialog must both be gone by then, or the player could still confirm
  // leaving while the next game starts.
  EXPECT_FALSE(Shown(screen->mLeaveTableButton.Get()));
  EXPECT_EQ(Dialog(table), nullptr);
  // The countdown's end closes the screen and tells the manager.
  Run(3.5);
  // The runs of 6.5 s and 3.5 s use up the whole 10 s; the wait then allows the frames that
  // closing takes.
  EXPECT_TRUE(Await([&] { return Screen() == nullptr; }));
  EXPECT_FALSE(table->mResultScreenManager->HasResultScreen());
}

// Each way of closing a result screen, each once.
TEST_F(ResultScreenFlowTest, NewGameFullStateOutsideTheResultPhasesAndQuitCloseTheScreen) {
  FakeGameServer server;
  UiTable* table = OpenSeated(server, 0, 1);
  ASSERT_NE(table, nullptr);
  struct Case {
    const char* name;
    std::function<void()> close;
  };
  // The cases run in turn on one table, so their order matters: quitting has to stay last, because
  // no further case could use the table after it.
  const std::vector<Case> cases{
      {"new game", [&] { Send(server, "p104", R"("f1":1002)"); }},
      {"full state running", [&] { Send(server, "p118", R"("f1":1001,"f15":"RUNNING")"); }},
      {"game quit", [&] { Bound<SigOnGameQuit>()->Dispatch(kTable); }},
  };
  // One recorder serves the whole loop. It is cleared before each case, so the count of 1 below
  // belongs to that case alone.
  auto closed = Hear<SigResultScreenClosed, int64_t>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The session goes back to RUNNING first, so that a state left by the previous case has no
    // part in how the next declaration is handled.
    Session()._GameStateEnum = GameStateEnum::RUNNING;
    closed->clear();
    // With 20 s declared, the countdown is far from its end when the case acts, so the closing
    // comes from the message or signal under test.
    Declared(server, {Local(), Other(0, false)}, 20000);
    ASSERT_TRUE(AwaitScreen());
    c.close();
    ASSERT_TRUE(Await([&] { return Screen() == nullptr; }));
    if (std::string(c.name) == "game quit") break;  // the table goes with its screen
    EXPECT_EQ(closed->size(), 1u);
    EXPECT_FALSE(table->mResultScreenManager->HasResultScreen());
  }
}

TEST_F(ResultScreenFlowTest, PointsPlayerOutForGoodClosesTheConnectionLocallyOnce) {
  FakeGameServer server;
  UiTable* table = OpenSeated(server, 0, 1);
  ASSERT_NE(table, nullptr);
  auto closes = Hear<Net::SigConnectionClosed, SM_CONNECTION_CLOSED>();
  // Dropped for three missed turns and not away.
  Send(server, "p239", R"("f1":)" + std::to_string(kLocalPlayer) + R"(,"f3":true,"f10":3,"dropOnMissedTurns":3)");
  // The manager has to know of the drop before the final hands arrive; without this wait the
  // result could be handled for a player who still counts as seated.
  ASSERT_TRUE(Await([&] { return table->mResultScreenManager->IsDroppedByMissingConsecutiveTurns(); }));
  Final(server, {Local(), Other(0)});
  ASSERT_TRUE(AwaitScreen());
  UiResultScreenBase* screen = Screen();
  Send(server, "p170", R"("f1":10000)");
  ASSERT_TRUE(Await([&] { return !closes->empty(); }));
  // A further frame gives a second close the chance to show up before the count is required to be
  // exactly one.
  Step();
  ASSERT_EQ(closes->size(), 1u);
  EXPECT_EQ(std::get<0>(closes->front()).reason.value_or(""), "END_OF_HANDLING");
  EXPECT_EQ(std::get<0>(closes->front()).tableID, kTable);
  // The screen may or may not outlive the close. The old pointer is only compared here, and it is
  // used only if it is still the table's current screen.
  if (Screen() == screen) {
    EXPECT_FALSE(screen->mUiProgressBar->enabled());
  }
}

TEST_F(ResultScreenFlowTest, PointsAwayPlayerIsOfferedASimilarTable) {
  struct Case {
    const char* name;
    bool yes;
  };
  for (const Case& c : {Case{"yes", true}, Case{"countdown end", false}}) {
    SCOPED_TRACE(c.name);
    FakeGameServer server;
    // The first case runs on kTable and the second on kTable + 1, so the second starts with a
    // session of its own and without the flags that the first one set.
    const int64_t tableId = kTable + (c.yes ? 0 : 1);
    UiTable* table = OpenSeated(server, 0, 1, tableId);
    ASSERT_NE(table, nullptr);
    auto leaves = Hear<Net::SigInitiateLeaveTable, bool, std::tuple<int64_t, int64_t>>();
    Send(server, "p130", R"("f1":)" + std::to_string(kLocalPlayer) + R"(,"f2":true,"f3":2,"dropOnMissedTurns":3)");
    // Two missed turns stay below the limit of 3, so it is the away flag in f2 that matters here.
    // The wait ends once the manager holds the limit, the same 3 that the dialog's header shows
    // later.
    ASSERT_TRUE(Await([&] { return table->mResultScreenManager->NumOfConsecutiveMissedTurnsAllowed() == 3; }));
    // The table's own away notice goes first.
    if (Await([&] { return Dialog(table) != nullptr; })) Dialog(table)->Hide();
    // The similar-table question is awaited below as any dialog at all, so the table must have
    // none before it is asked.
    ASSERT_TRUE(Await([&] { return Dialog(table) == nullptr; }));
    Final(server, {Local(), Other(0)});
    ASSERT_TRUE(AwaitScreen(tableId));
    // The flag is already set when the result screen stands, before p170 brings the dialog itself.
    EXPECT_TRUE(Session(tableId)._isPlaySimilarTablePopupShown);
    Send(server, "p170", R"("f1":5000)");
    ASSERT_TRUE(Await([&] { return Dialog(table) != nullptr; }));
    EXPECT_EQ(DialogHeader(table), PlaceholderText::Format(Localization::Get("missed_three_consecutive_turns_header"), {"3"}));
    if (c.yes) {
      Answer(table, &UiRummyDialogBox::pBtnYes);
      ASSERT_TRUE(server.WaitForText(0, "p213"));
      // The first wait sees the message arrive at the server; this one makes sure its body can be
      // read before a field is taken from it.
      ASSERT_TRUE(Await([&] { return !LastText(server, "p213").is_null(); }));
      EXPECT_EQ(LastText(server, "p213")["f1"], true);
      EXPECT_TRUE(Session(tableId)._isPlaySimilarTableSelected);
      // The answer is dispatched under the key p165 while the message inside carries the id p213.
      // Both are checked, since the server's side alone shows only the latter.
      EXPECT_TRUE(std::any_of(requests->begin(), requests->end(),
                              [](const auto& r) { return std::get<0>(r) == "p165" && std::get<1>(r)->_id == "p213"; }));
    } else {
      // The countdown ends with the question open: the player leaves.
      Run(5.5);
      // The run of 5.5 s outlasts the 5000 ms sent with p170. Leaving is expected together with a
      // p213 that says false, so an unanswered question still counts as a no for the server.
      ASSERT_TRUE(Await([&] { return !leaves->empty(); }));
      EXPECT_TRUE(std::get<0>(leaves->front()));
      ASSERT_TRUE(Await([&] { return !LastText(server, "p213").is_null(); }));
      EXPECT_EQ(LastText(server, "p213")["f1"], false);
    }
  }
}

TEST_F(ResultScreenFlowTest, PoolNextDealCountdownSplitAndRejoinLines) {
  FakeGameServer server;
  UiTable* table = OpenSeated(server, 1, 2);
  ASSERT_NE(table, nullptr);
  Final(server, {Local(), Other(0), Other(1)});
  ASSERT_TRUE(AwaitScreen());
  auto* screen = Screen<UiResultScreenPool>();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->IsSplitButtonShown());
  // 9500 ms are rounded up to a bar of 10 s, and a frame later the remaining 9 and a fraction read
  // as 9 in the line.
  Send(server, "p127", R"("f1":9500)");
  ASSERT_TRUE(Await([&] { return screen->IsThisDealEndResultScreen(); }));
  Step();
  EXPECT_FALSE(Shown(screen->mLeaveTableButton.Get()));
  EXPECT_EQ(TextOf(screen->mNextGameCountdownTimerText.Get()), "Deal 2 starts in 9 seconds");
  EXPECT_NEAR(screen->mUiProgressBar->mTime, 10.0f, 1e-4);

  // The message with an empty body is enough to bring the split button. The two p257 after it
  // differ only in f2: 0 takes the button away and 5 brings it back.
  Send(server, "p163", "");
  ASSERT_TRUE(Await([&] { return screen->IsSplitButtonShown(); }));
  Send(server, "p257", R"("f2":0,"f3":[{"f1":"Ravi","f3":0}])");
  ASSERT_TRUE(Await([&] { return !screen->IsSplitButtonShown(); }));
  Send(server, "p257", R"("f2":5,"f3":[{"f1":"Ravi","f3":0}])");
  ASSERT_TRUE(Await([&] { return screen->IsSplitButtonShown(); }));
  Step();
  // The waits above used up an unknown number of frames, so the expected second is read from the
  // bar right after the step and not written as a fixed number.
  const int shownSecond = int(screen->mUiProgressBar->GetRemainingSecondsNow());
  EXPECT_EQ(TextOf(screen->mNextGameCountdownTimerText.Get()),
            PlaceholderText::Format(Localization::Get("pool_split_msg_userMessage"), {std::to_string(shownSecond)}));
  screen->mSplitBtn->PerformClick();
  ASSERT_TRUE(server.WaitForText(0, "p256"));
  Send(server, "p184", R"("f1":4000)");
  // The bar's full time changes from 10 to 4 s, which shows that p184 restarted the countdown
  // before the test lets it run out.
  ASSERT_TRUE(Await([&] { return std::abs(screen->mUiProgressBar->mTime - 4.0f) < 1e-4; }));
  Run(4.2);
  EXPECT_FALSE(screen->IsSplitButtonShown());
  Send(server, "p185", R"("f1":5000)");
  // The rejoin text replaces the countdown line as a whole, without a number in it.
  ASSERT_TRUE(Await([&] { return TextOf(screen->mNextGameCountdownTimerText.Get()) == Localization::Get("rejointimer_msg"); }));
  EXPECT_FALSE(Shown(screen->mLeaveTableButton.Get()));
}

TEST_F(ResultScreenFlowTest, PoolScreenStaysThroughADisconnection) {
  FakeGameServer server;
  UiTable* table = OpenSeated(server, 1, 1);
  ASSERT_NE(table, nullptr);
  Final(server, {Local(), Other(0)});
  ASSERT_TRUE(AwaitScreen());
  auto* screen = Screen();
  Send(server, "p127", R"("f1":3000)");
  ASSERT_TRUE(Await([&] { return screen->mUiProgressBar->enabled(); }));
  // Only the signal is dispatched. The 4 s that follow outlast the 3 s countdown, so a screen
  // still there afterwards has survived the moment at which the countdown would have ended.
  Bound<Net::SigSocketDisconnection>()->Dispatch(kTable);
  Run(4);
  EXPECT_EQ(Screen(), screen);
  EXPECT_FALSE(Shown(screen->mNextGameCountdownTimerText.Get()));
}

TEST_F(ResultScreenFlowTest, DealsTieBreakerShowsTheServersTextAsSent) {
  FakeGameServer server;
  UiTable* table = OpenSeated(server, 2, 1);
  ASSERT_NE(table, nullptr);
  Final(server, {Local(), Other(0)});
  ASSERT_TRUE(AwaitScreen());
  auto* screen = Screen<UiResultScreenDeals>();
  ASSERT_NE(screen, nullptr);
  // Without "|" the message has no text: no dialog.
  Send(server, "p202", R"("f1":"Tie Breaker Deal")");
  // A missing dialog cannot be waited for, so half a second is given in which a wrong one would
  // appear.
  Run(0.5);
  EXPECT_EQ(screen->TieBreakerDialog(), nullptr);
  // The part before "|" becomes the header in capitals and the part after it the message. The tags
  // in the message must reach the player as characters and not as bold text.
  Send(server, "p202", R"("f1":"Tie Breaker Deal|Play <b>one</b> more deal")");
  ASSERT_TRUE(Await([&] { return screen->TieBreakerDialog() != nullptr && Dialog(table) != nullptr; }));
  EXPECT_EQ(DialogHeader(table), PlaceholderText::EscapeRichText("TIE BREAKER DEAL"));
  EXPECT_EQ(DialogMessage(table), PlaceholderText::EscapeRichText("Play <b>one</b> more deal"));
  // Without this line the check above would also pass if the escaping left the text unchanged.
  EXPECT_NE(DialogMessage(table), "Play <b>one</b> more deal");
  // The flag f2 turns the line from "Deal 2" into "Tie breaker deal 2"; the 5 s read as 4 after
  // one frame, as in the other countdowns.
  Send(server, "p127", R"("f1":5000,"f2":true)");
  ASSERT_TRUE(Await([&] { return screen->IsThisDealEndResultScreen(); }));
  Step();
  EXPECT_EQ(TextOf(screen->mNextGameCountdownTimerText.Get()), "Tie breaker deal 2 starts in 4 seconds");
}

TEST_F(ResultScreenFlowTest, KnockOutWithNoTimeShowsLeaveAndBottomLineWithoutABar) {
  FakeGameServer server;
  UiTable* table = OpenSeated(server, 4, 1);
  ASSERT_NE(table, nullptr);
  Final(server, {Local(), Other(0)});
  ASSERT_TRUE(AwaitScreen());
  auto* screen = Screen<UiResultScreenKO_SNG>();
  ASSERT_NE(screen, nullptr);
  Send(server, "p170", R"("f1":0)");
  ASSERT_TRUE(Await([&] { return Shown(screen->mLeaveTableButton.Get()); }));
  EXPECT_TRUE(Shown(screen->mNextGameCountdownTimerText.Get()));
  EXPECT_FALSE(screen->mUiProgressBar->enabled());
  // A time of zero means no countdown here, not one that has run out: a second later the same
  // screen is still open.
  Run(1);
  EXPECT_EQ(Screen(), screen);
}

}  // namespace
}  // namespace PelorinGames::Rummy::resultstest

