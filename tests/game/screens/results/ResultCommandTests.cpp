// The questions and screens that follow a deal or a game, from the server's records: the pool's
// play-again question with its delay and amounts, the similar-table and rejoin questions and their
// answers, a question the pop-up manager refuses, and the last deal's answers, empty or not.
#include <gtest/gtest.h>

#include "tests/game/screens/results/ResultScreenFixture.h"

namespace PelorinGames::Rummy::resultstest {
namespace {

// Seats a table, sends one question or last-deal record, and follows it to the dialog or panel it
// opens and to the answer the server receives. Most tests open with the same steps: wait for the
// dialog, press one of its buttons, then wait for the reply or for the dialog to go. The pop-up
// manager holds one dialog at a time, so a test that asks again first waits until the earlier one
// is gone. Signals are recorded where the effect stays inside the program, such as leaving a table
// or rechecking auto drop.
class ResultCommandTest : public ResultScreenFixture {
protected:
  // The seconds the open dialog's timer shows, read from its bar.
  int TimerSeconds(UiTable* table) {
    // Rounds to the nearest second, so the few frames between showing the box and reading it do
    // not change the result. With no open dialog it gives -1, which none of the expected timers
    // equals.
    UiRummyDialogBox* box = Dialog(table);
    return box != nullptr ? int(std::lround(box->GetRemainingTimeOfPopUp())) : -1;
  }
  // A dialog of higher importance than the questions, already open on the table.
  void Occupy(UiTable* table) {
    // The request carries kTable and that table's session, so the table passed in has to be the
    // one opened under the default id.
    Bound<SigLoadDialogBox>()->Dispatch(
        kTable,
        std::make_shared<DialogBoxWithCustomHeaderParameters>("busy", "", RummyDialogBoxType::OKAY, Session()._parentTransform,
                                                              true, false, 1, RummyDialoBoxActionType::Server),
        nullptr, engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>());
    ASSERT_TRUE(Await([&] { return Dialog(table) != nullptr; }));
  }
};

TEST_F(ResultCommandTest, PlayAgainWaitsFourSecondsWhenTheTimeAllowsIt) {
  struct Case {
    int ms;
    double shownAfter;
    int timer;
  };
  // 15000 ms leaves room for the wait: the box comes after 4 seconds and shows 15 - 4 = 11. 3000
  // and 4999 do not, so the box comes at once; 4999 shows 4 because the seconds are rounded down,
  // where rounding to the nearest would give 5.
  const std::vector<Case> cases{{15000, 4, 11}, {3000, 0, 3}, {4999, 0, 4}};
  FakeGameServer server;
  UiTable* table = OpenSeated(server, 1, 1);
  ASSERT_NE(table, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ms);
    // Each question its own text: the pop-up manager refuses a repeat of the one it holds.
    Send(server, "p160", R"("f1":false,"f2":)" + std::to_string(c.ms) + R"(,"f4":)" + std::to_string(c.ms) + R"(,"f5":1)");
    if (c.shownAfter > 0) {
      // Half a second in, the box must not be there yet. The second run adds 4 - 0.4 = 3.6
      // seconds, 4.1 in all, just past the delay.
      Run(0.5);
      EXPECT_EQ(Dialog(table), nullptr);
      Run(c.shownAfter - 0.4);
    }
    ASSERT_TRUE(Await([&] { return Dialog(table) != nullptr; }));
    EXPECT_EQ(TimerSeconds(table), c.timer);
    // The session flag follows the dialog: set while the question is open, cleared once it is
    // answered.
    EXPECT_TRUE(Session()._isPlaySimilarTablePopupShown);
    Answer(table, &UiRummyDialogBox::pBtnYes);
    ASSERT_TRUE(Await([&] { return Dialog(table) == nullptr; }));
    EXPECT_FALSE(Session()._isPlaySimilarTablePopupShown);
  }
  // One server and one table serve all the cases, so the three Yes answers add up here.
  ASSERT_TRUE(Await([&] { return server.Count(0, "p079") == 3; }));
  EXPECT_EQ(LastText(server, "p079")["f1"], true);
}

TEST_F(ResultCommandTest, PlayAgainNamesTheAmountWonAndTheCurrency) {
  struct Case {
    double amount;
    int currency;
    std::string shownAmount;
    std::string word;
  };
  FakeGameServer server;
  UiTable* table = OpenSeated(server, 1, 1);
  ASSERT_NE(table, nullptr);
  for (const Case& c : {Case{250.5, 1, "250.50", "Chips"}, Case{250, 0, "250", "Rupees"}}) {
    SCOPED_TRACE(c.shownAmount);
    // 3000 ms is short enough for the question to open without the four-second wait.
    Send(server, "p160", R"("f1":true,"f2":3000,"f3":)" + nlohmann::json(c.amount).dump() + R"(,"f4":100,"f5":)" +
                             std::to_string(c.currency));
    ASSERT_TRUE(Await([&] { return Dialog(table) != nullptr; }));
    const std::string first = PlaceholderText::Format(Localization::Get("pool_playagain_msgwinner"), {c.shownAmount, c.word});
    // Only the start of the message is compared, because the entry amount and its currency follow
    // in the same text. Amounts are formatted as on the rows: 250.5 gives "250.50", 250 gives
    // "250".
    EXPECT_EQ(DialogMessage(table).substr(0, first.size()), first);
    EXPECT_NE(DialogMessage(table).find(PlaceholderText::Format(Localization::Get("pool_playagain_msg3"), {"100", c.word})),
              std::string::npos);
    EXPECT_EQ(DialogHeader(table), Localization::Get("heading_playagain"));
    Answer(table, &UiRummyDialogBox::pBtnNo);
    ASSERT_TRUE(Await([&] { return Dialog(table) == nullptr; }));
  }
}

TEST_F(ResultCommandTest, DecliningAQuestionLeavesTheTableExceptTheRejoin) {
  struct Case {
    const char* name;
    std::string id;
    std::string members;
    std::string answer;
    bool leaves;
    UiItem* (UiRummyDialogBox::*button)() const;
  };
  // Each case names its button by member pointer, so No and the close button go through the same
  // steps. Both must answer with "f1" false.
  const std::vector<Case> cases{
      {"play again, declined", "p160", R"("f1":false,"f2":3000,"f4":100,"f5":1)", "p079", true, &UiRummyDialogBox::pBtnNo},
      {"similar table, closed", "p161", R"("f1":3000,"f2":100,"f3":1)", "p213", true, &UiRummyDialogBox::pBtnClose},
      {"rejoin, closed", "p141", R"("f1":3000,"f2":101,"f3":500,"f4":25.5)", "p080", false, &UiRummyDialogBox::pBtnClose},
  };
  int64_t tableId = kTable;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGameServer server;
    // Two of the cases ask to leave, so every case gets a table id of its own.
    UiTable* table = OpenSeated(server, 1, 1, ++tableId);
    ASSERT_NE(table, nullptr);
    // Recorded anew for each case, so the list holds no leave from an earlier table.
    auto leaves = Hear<Net::SigInitiateLeaveTable, bool, std::tuple<int64_t, int64_t>>();
    Send(server, c.id, c.members);
    ASSERT_TRUE(Await([&] { return Dialog(table) != nullptr; }));
    if (c.id == "p141") {
      // The rejoin message has three lines, one for each of the numbers 101, 500 and 25.5, the
      // last shown as "25.50".
      EXPECT_EQ(DialogMessage(table), PlaceholderText::Format(Localization::Get("msg_rejoin"), {"101"}) + "\n" +
                                          PlaceholderText::Format(Localization::Get("msg_currentblnc"), {"500"}) + "\n" +
                                          PlaceholderText::Format(Localization::Get("msg_amountdeductedmsg"), {"25.50"}));
    }
    Answer(table, c.button);
    ASSERT_TRUE(Await([&] { return server.Count(0, c.answer) == 1; }));
    EXPECT_EQ(LastText(server, c.answer)["f1"], false);
    Step();
    // A box that is hiding already counts as closed for Dialog, so this waits for the stricter
    // condition that the manager holds none.
    EXPECT_TRUE(Await([&] { return NoDialogHeld(table); })) << "the answered question goes";
    if (c.leaves) {
      ASSERT_EQ(leaves->size(), 1u);
      EXPECT_TRUE(std::get<0>(leaves->front()));
      EXPECT_EQ(std::get<1>(std::get<1>(leaves->front())), tableId);
    } else {
      // Refusing to rejoin is sent to the server like the other answers, but no leave follows and
      // the table stays open.
      EXPECT_TRUE(leaves->empty());
      EXPECT_NE(TableOf(tableId), nullptr);
    }
  }
}

TEST_F(ResultCommandTest, SimilarTableYesMarksTheChoice) {
  FakeGameServer server;
  UiTable* table = OpenSeated(server, 1, 1);
  ASSERT_NE(table, nullptr);
  Send(server, "p161", R"("f1":10000,"f2":100,"f3":0)");
  ASSERT_TRUE(Await([&] { return Dialog(table) != nullptr; }));
  // The full 10 seconds are shown: unlike the play-again question with 15000 ms, nothing is taken
  // off for a wait.
  EXPECT_EQ(TimerSeconds(table), 10);
  EXPECT_NE(DialogMessage(table).find(PlaceholderText::Format(Localization::Get("pool_playagain_msg3"), {"100", "Rupees"})),
            std::string::npos);
  Answer(table, &UiRummyDialogBox::pBtnYes);
  ASSERT_TRUE(Await([&] { return server.Count(0, "p213") == 1; }));
  EXPECT_EQ(LastText(server, "p213")["f1"], true);
  // Besides the reply to the server, the Yes is kept in the session.
  EXPECT_TRUE(Session()._isPlaySimilarTableSelected);
}

TEST_F(ResultCommandTest, ARefusedQuestionSendsNothingAndTheNextOneStillComes) {
  FakeGameServer server;
  UiTable* table = OpenSeated(server, 1, 1);
  ASSERT_NE(table, nullptr);
  Occupy(table);
  UiRummyDialogBox* busy = Dialog(table);
  Send(server, "p141", R"("f1":3000,"f2":101,"f3":500,"f4":25)");
  // Four seconds is longer than the question's 3000 ms, so an answer sent on its expiry would have
  // arrived by the check below.
  Run(4);
  // Comparing the pointer shows that the earlier box is still the open one, not a new box in its
  // place.
  EXPECT_EQ(Dialog(table), busy);
  EXPECT_EQ(server.Count(0, "p080"), 0u);
  busy->Hide();
  // The same question is sent again only after the manager has let go of the old box; until then
  // it could be refused once more.
  ASSERT_TRUE(Await([&] { return NoDialogHeld(table); }));
  Send(server, "p141", R"("f1":3000,"f2":101,"f3":500,"f4":25)");
  ASSERT_TRUE(Await([&] { return Dialog(table) != nullptr; }));
}

TEST_F(ResultCommandTest, AnEmptyLastDealShowsTheNoticeAndItsCloseRechecksAutoDrop) {
  FakeGameServer server;
  UiTable* table = OpenSeated(server, 0, 1);
  ASSERT_NE(table, nullptr);
  auto checks = Hear<SigCheckAutoDrop, int64_t>();
  auto asked = Hear<SigLoadDialogBox, int64_t, std::shared_ptr<DialogBoxWithCustomHeaderParameters>,
                    std::shared_ptr<DialogBoxWithPredefinedHeaderParameters>,
                    engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>>();
  // Two answers in a row: each asks for its notice (the command ends each time).
  server.Send(0, {FakeGameServer::Frame("p126", R"("f1":[])"), FakeGameServer::Frame("p126", R"("f1":[])")});
  // Counts requests for a box, not boxes shown. The second notice has the same text as the first,
  // and the manager refuses a repeat of the one it holds.
  ASSERT_TRUE(Await([&] { return asked->size() == 2; }));
  ASSERT_TRUE(Await([&] { return Dialog(table) != nullptr; }));
  EXPECT_EQ(DialogMessage(table), PlaceholderText::Format(Localization::Get("no_last_deal_found_message"), {"Asha"}));
  EXPECT_EQ(DialogHeader(table), Localization::Get("last_deal_pop_up_header"));
  Answer(table, &UiRummyDialogBox::pBtnClose);
  ASSERT_TRUE(Await([&] { return Dialog(table) == nullptr; }));
  // One close gives one recheck, although two notices were asked for.
  EXPECT_EQ(checks->size(), 1u);
}

TEST_F(ResultCommandTest, ALastDealOpensItsPanelWithTheResultScreensRows) {
  FakeGameServer server;
  ASSERT_NE(OpenSeated(server, 0, 1), nullptr);
  // The record lists Ravi first and the local player second, so finding Asha in the first row
  // proves that the panel orders the rows itself. The 101 after the list is Ravi's id, and the
  // winner image is expected on his row alone.
  const std::string local = std::to_string(tabletest::kLocalPlayer);
  server.Send(0, {FakeGameServer::Frame(
                     "p126", R"("f1":[{"f1":101,"f2":[],"f3":0,"f7":"Ravi","f8":false,"f10":true},{"f1":)" + local +
                                 R"(,"f2":[],"f3":12,"f7":"Asha","f8":false,"f10":true}],"f2":101,"f3":77,"f4":9,"f5":3)")});
  std::vector<UiPlayerFinalHandBase*> rows;
  ASSERT_TRUE(Await([&] {
    // The rows are collected afresh on each poll, and the wait ends once both are under the
    // table's parent transform.
    rows = Session()._parentTransform->GetComponentsInChildren<UiPlayerFinalHandBase>();
    return rows.size() == 2;
  }));
  // The local player first, then the winner; each row filled by its own Init.
  EXPECT_EQ(rows[0]->_UserName->GetText(), "Asha");
  EXPECT_TRUE(rows[0]->_YouIcon->gameObject()->activeSelf());
  EXPECT_EQ(rows[1]->_UserName->GetText(), "Ravi");
  EXPECT_TRUE(rows[1]->_WinnerImage->gameObject()->activeSelf());
  EXPECT_FALSE(rows[0]->_WinnerImage->gameObject()->activeSelf());
}

}  // namespace
}  // namespace PelorinGames::Rummy::resultstest
