// The rows of a result screen from the server's final hands: each case's result text, score and
// money column per variant, the cards laid out once by group and order, face down for a drop, a
// hostile hand drawn within bounds, and the best-declaration button's three answers.
#include <gtest/gtest.h>

#include "game/table/cardviews/UiCardGroupNonInteractive.h"
#include "game/table/cardviews/UiCardNonInteractive.h"
#include "support/LogCapture.h"
#include "tests/game/screens/results/ResultScreenFixture.h"

namespace PelorinGames::Rummy::resultstest {
namespace {

// Sends final hands through the fake server, waits for the table's result screen and reads one
// player's row back from its widgets. Two tests loop over cases, giving each a new server and
// table id and quitting the table at the end of the pass. The other two stay on one table and look
// at the card layout, using the card ids collected from the row's groups. Who won is sent in a
// record of its own, before the hands, because a hand has no member for it.
class FinalHandRowTest : public ResultScreenFixture {
protected:
  // Walks the groups in row order and the cards in child order, so the result is the layout from
  // left group to right. It relies on a card object being named by its numeric id; std::stoi
  // throws on a name that does not start with a number.
  static std::vector<int> CardIds(UiPlayerFinalHandBase* row) {
    std::vector<int> ids;
    for (const auto& group : row->Groups())
      for (UiCardNonInteractive* card : group->GetChildren<UiCardNonInteractive>(false))
        ids.push_back(std::stoi(card->gameObject()->GetName()));
    return ids;
  }
  // Finds the row's variant by its type and returns the money text that variant has. A deals row
  // has two, joined by a slash: 80 won with a total of 160 reads "80/160".
  static std::string Column(UiPlayerFinalHandBase* row) {
    if (auto* points = dynamic_cast<UiPlayerFinalHandPoints*>(row)) return TextOf(points->_Won.Get());
    if (auto* deals = dynamic_cast<UiPlayerFinalHandDeals*>(row))
      return TextOf(deals->_Won.Get()) + "/" + TextOf(deals->_TotalScore.Get());
    if (auto* pool = dynamic_cast<UiPlayerFinalHandPool*>(row)) return TextOf(pool->_TotalScore.Get());
    if (auto* ko = dynamic_cast<UiPlayerFinalHandKO_SNG*>(row)) return TextOf(ko->_Won.Get());
    return {};
  }
};

TEST_F(FinalHandRowTest, EachCaseShowsItsResultScoreAndColumnPerVariant) {
  struct Case {
    const char* name;
    int variant;
    bool declarationPhase;
    Hand other;
    bool winner;  // the other player is the winner
    std::string result;
    std::string score;
    std::string column;
    bool faceDown;
  };
  // Starts each hand with score 40 and round score 12, then lets the case change it last. The two
  // scores differ so that the cell tells its source: the pool loser's "12" can only be the round
  // score.
  auto hand = [this](std::function<void(Hand&)> edit) {
    Hand h = Other(0);
    h.score = 40;
    h.roundScore = 12;
    h.winnings = 40;
    h.roundWinnings = 0;
    edit(h);
    return h;
  };
  const std::string lost = Localization::Get("player_lost");
  const std::string dropped = Localization::Get("player_dropped");
  const std::string wrong = Localization::Get("player_dropped_on_wrong_declare");
  // Whole winnings show without decimals and others with two: 40 gives "40", 12.5 gives "12.50". A
  // winner with 0 won shows "..." instead of a zero, and a player still declaring shows "..." for
  // both score and money.
  const std::vector<Case> cases{
      {"points winner with nothing won", 0, false, hand([](Hand& h) { h.winnings = 0; }), true, "", "40", "...", false},
      {"points winner of 40", 0, false, hand([](Hand&) {}), true, "", "40", "40", false},
      {"points winner of 12.5", 0, false, hand([](Hand& h) { h.winnings = 12.5; }), true, "", "40", "12.50", false},
      {"points loser", 0, false, hand([](Hand& h) { h.winnings = -20; }), false, lost, "40", "-20", false},
      {"points drop", 0, false, hand([](Hand& h) { h.dropped = true; }), false, dropped, "40", "40", true},
      {"points wrong declaration", 0, false, hand([](Hand& h) { h.badDeclare = true; }), false, wrong, "40", "40", true},
      {"points still declaring", 0, true, hand([](Hand& h) { h.declared = false; }), false, "", "...", "...", false},
      {"pool loser shows the deal's score", 1, false, hand([](Hand&) {}), false, lost, "12", "40", false},
      {"pool declaring", 1, true, hand([](Hand& h) { h.declared = false; }), false, "", "...", "...", false},
      {"deals winner of nothing yet", 2, false, hand([](Hand&) {}), true, "", "40", ".../...", false},
      {"deals winner", 2, false, hand([](Hand& h) { h.roundWinnings = 80; h.winnings = 160; }), true, "", "40", "80/160", false},
      {"deals loser", 2, false, hand([](Hand& h) { h.roundWinnings = -20; h.winnings = 60; }), false, lost, "40", "-20/60", false},
      {"knock-out loser pays the entry fee", 4, false, hand([](Hand&) {}), false, lost, "40", "-0", false},
  };
  int64_t tableId = kTable;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGameServer server;
    // Each case has its own table, from kTable + 1 upwards, so a screen left by one case cannot be
    // read by the next.
    ++tableId;
    UiTable* table = OpenSeated(server, c.variant, 1, tableId);
    ASSERT_NE(table, nullptr);
    // Goes out ahead of the hands, so the winner is already known when the rows are filled.
    if (c.winner) Send(server, "p145", R"("f1":)" + std::to_string(kRavi));
    if (c.declarationPhase)
      Declared(server, {Local(), c.other}, 20000);
    else
      Final(server, {Local(), c.other});
    ASSERT_TRUE(AwaitScreen(tableId));
    UiPlayerFinalHandBase* row = Screen(tableId)->RowOf(kRavi);
    ASSERT_NE(row, nullptr);
    // An empty expected result means the text is not checked here, not that it must be blank.
    if (!c.result.empty()) {
      EXPECT_EQ(TextOf(row->_ResultText.Get()), c.result);
    }
    EXPECT_EQ(Shown(row->_WinnerImage.Get()), c.winner);
    EXPECT_EQ(TextOf(row->_Score.Get()), c.score);
    EXPECT_EQ(Column(row), c.column);
    // Groups are missing in two different situations, and the next check tells them apart: a
    // dropped hand has no groups but its cards are instantiated, while in the declaration phase
    // neither exists.
    EXPECT_EQ(row->Groups().empty(), c.faceDown || c.declarationPhase);
    EXPECT_EQ(row->AreCardsInstantiated(), !c.declarationPhase);
    // The table is quit while its server still exists; the server is destroyed at the end of the
    // pass.
    Bound<SigOnGameQuit>()->Dispatch(tableId);
    Step();
  }
}

TEST_F(FinalHandRowTest, CardsAreLaidOutOnceByGroupThenOrder) {
  FakeGameServer server;
  UiTable* table = OpenSeated(server, 0, 1);
  ASSERT_NE(table, nullptr);
  Hand mine = Local();
  // Group ids 3, 1, 1, 2: three groups in the order 1, 2, 3; in a group the cards follow orderId.
  mine.cards = {{10, 3, 0}, {11, 1, 1}, {12, 1, 0}, {13, 2, 0}};
  // The local hand is declared and the other is not, so the screen opens in its declaration phase
  // with the local cards already laid out.
  Declared(server, {mine, Other(0, false)}, 20000);
  ASSERT_TRUE(AwaitScreen());
  UiPlayerFinalHandBase* row = Screen()->RowOf(kLocalPlayer);
  ASSERT_EQ(row->Groups().size(), 3u);
  // Group 1 holds 12 (order 0) and 11 (order 1), group 2 holds 13 and group 3 holds 10, which
  // gives 12, 11, 13, 10 whatever the order in the record.
  EXPECT_EQ(CardIds(row), (std::vector<int>{12, 11, 13, 10}));
  // A later result of the same screen keeps the groups it has.
  Final(server, {mine, Other(0)});
  // Waits for the state to change, since the screen is already open and its presence would prove
  // nothing. The row pointer was taken before the final record, so a second layout would show up
  // in it as six groups and repeated ids.
  ASSERT_TRUE(Await([&] { return Screen()->State() == GameStateEnum::GAME_END_RESULT_SCREEN; }));
  EXPECT_EQ(row->Groups().size(), 3u);
  EXPECT_EQ(CardIds(row), (std::vector<int>{12, 11, 13, 10}));
}

TEST_F(FinalHandRowTest, AHostileHandIsDrawnWithinBoundsAndItsNameAsTyped) {
  FakeGameServer server;
  UiTable* table = OpenSeated(server, 0, 1);
  ASSERT_NE(table, nullptr);
  // Must exist before the hand is sent, because the messages checked at the end are logged while
  // the row is drawn.
  testsupport::LogCapture log;
  Hand hostile = Other(0);
  hostile.name = "<color=red>Eve</color>";
  hostile.cards.clear();
  // Eight groups of two, one unknown card and one repeated card.
  for (int g = 0; g < 8; ++g) {
    // Group g gets ids 40 + 2g and 41 + 2g: group 0 has 40 and 41, group 7 has 54 and 55. With the
    // two extra entries below, the hand has 18.
    hostile.cards.emplace_back(40 + 2 * g, g, 0);
    hostile.cards.emplace_back(41 + 2 * g, g, 1);
  }
  hostile.cards.emplace_back(999, 0, 2);
  hostile.cards.emplace_back(40, 1, 3);
  Final(server, {Local(), hostile});
  ASSERT_TRUE(AwaitScreen());
  UiPlayerFinalHandBase* row = Screen()->RowOf(kRavi);
  ASSERT_NE(row, nullptr);
  // The group count has to reach its limit exactly, while the card count only has to stay within
  // its own, since refused cards and groups lower it.
  EXPECT_EQ(row->Groups().size(), UiPlayerFinalHandBase::kMaxGroups);
  const std::vector<int> ids = CardIds(row);
  EXPECT_LE(ids.size(), UiPlayerFinalHandBase::kMaxCards);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 40), 1);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 999), 0);
  // The expected text is the escaped form, so the tags are shown as characters and do not colour
  // the name.
  EXPECT_EQ(TextOf(row->_UserName.Get()), PlaceholderText::EscapeRichText("<color=red>Eve</color>"));
  EXPECT_TRUE(log.Contains("unknown card 999"));
  EXPECT_TRUE(log.Contains("card 40 twice"));
}

TEST_F(FinalHandRowTest, BestDeclarationButtonAsksTheServerOrShowsATooltip) {
  struct Case {
    const char* name;
    bool couldDoBetter;
    std::vector<std::tuple<int, int, int>> cards;
    std::string request;  // "" for none
    Networking::BestDeclareToolTipType tooltip;
    AnalyticEvent event;
  };
  // Both cases use this same hand, so the couldDoBetter flag alone separates them: true sends
  // "p085", false shows the Missed tooltip.
  const std::vector<std::tuple<int, int, int>> none{{2, 0, 0}, {7, 0, 1}, {13, 0, 2}, {1, 1, 0}, {17, 1, 1}};
  const std::vector<Case> cases{
      {"a better hand existed", true, none, "p085", Networking::BestDeclareToolTipType::None, AnalyticEvent::BestDeclareOpen},
      {"no pure sequence", false, none, "", Networking::BestDeclareToolTipType::Missed, AnalyticEvent::BestDeclareOpen_missedPS},
  };
  int64_t tableId = kTable + 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGameServer server;
    ++tableId;
    UiTable* table = OpenSeated(server, 0, 1, tableId);
    ASSERT_NE(table, nullptr);
    auto tooltips = Hear<Net::SigShowBestDeclarePopUp, Networking::BestDeclareToolTipType, int64_t>();
    auto events = Hear<SigSendAnalyticsEvent, AnalyticEvent, int64_t, std::optional<std::string>>();
    Hand mine = Local();
    mine.cards = c.cards;
    mine.couldDoBetter = c.couldDoBetter;
    // Ravi is the winner, so the button is looked for on the row of a player who lost.
    Send(server, "p145", R"("f1":)" + std::to_string(kRavi));
    Final(server, {mine, Other(0)});
    ASSERT_TRUE(AwaitScreen(tableId));
    UiPlayerFinalHandBase* row = Screen(tableId)->RowOf(kLocalPlayer);
    ASSERT_TRUE(Shown(row->_BestDeclareButton.Get()));
    // Forgets the requests made while joining and playing, so the later count of "p085" covers the
    // click alone.
    requests->clear();
    row->_BestDeclareButton->PerformClick();
    if (!c.request.empty()) {
      // The request has to travel over the connection, so it is waited for at the server. The
      // tooltip is a local signal and is read straight after the click.
      ASSERT_TRUE(server.WaitForText(0, c.request));
      EXPECT_TRUE(tooltips->empty());
    } else {
      ASSERT_EQ(tooltips->size(), 1u);
      EXPECT_EQ(std::get<0>(tooltips->front()), c.tooltip);
      EXPECT_EQ(CountOf("p085"), 0u);
    }
    // Opening the table and its result may record other events, so one match anywhere is enough.
    EXPECT_TRUE(std::any_of(events->begin(), events->end(), [&](const auto& e) { return std::get<0>(e) == c.event; }));
    Bound<SigOnGameQuit>()->Dispatch(tableId);
    Step();
  }
}

}  // namespace
}  // namespace PelorinGames::Rummy::resultstest
