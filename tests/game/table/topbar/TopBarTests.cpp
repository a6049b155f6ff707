// The top bar of a table on the shipped templates against the fake game server: the game id with
// the deal, masking, the prize and balance, the leave confirmation's text and captions, the
// scoreboard button, the rejoin notice, the prize-change start positions and the app type.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/Screen.h"
#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"
#include "framework/services/ProductSettings.h"
#include "game/core/GameUtilities.h"
#include "game/popups/DialogBoxParameters.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/table/topbar/UiHud.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using testsupport::FakeGameServer;
using VantrelGames::Locale::Localization;

// Puts a table's session into the state a case needs, calls the bar's handlers directly, by signal
// or by a press, and reads back the widgets' texts and the dialogs asked for. Bar opens a table
// and points id, table and session at it, so the record helpers and checks that use them mean the
// newest table. Tests that compare messages first load texts of their own. Localisation and the
// app type outlive a single test and are therefore put back in the destructor.
constexpr int64_t kTable = 9600000000001;

using Dialogs = std::vector<std::tuple<int64_t, std::shared_ptr<DialogBoxWithCustomHeaderParameters>,
                                       std::shared_ptr<DialogBoxWithPredefinedHeaderParameters>,
                                       engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>>>;

class TopBarTest : public TableScreenFixture {
protected:
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720);
    TableScreenFixture::SetUp();
  }
  ~TopBarTest() override {
    Localization::ResetState();
    // The app type lives in a shared instance, so a value left behind would change the tests that
    // follow. The destructor also runs after a failed ASSERT, which a reset at the end of a test
    // body would not.
    if (auto* settings = VantrelGames::ProductSettings::pInstance()) settings->_AppType = "Free";
  }

  // A table of the variant with its table frame (tournament or not) and two seated players.
  // Each call opens a new table (its id in `id`).
  UiHud* Bar(FakeGameServer& server, int variant, bool tournament = false) {
    // Counted up before opening, so the first table is kTable + 1, and each further call in the
    // same test gets an id of its own.
    ++id;
    table = Open(id, server, variant);
    // Callers must check for null: a table that did not open, a missing bar and table details that
    // did not arrive all end that way.
    if (table == nullptr || !table->_UiHud) return nullptr;
    // Found before the frame is sent, because the wait below reads the session to see whether the
    // details have arrived.
    session = sockets->_socketValue.Find(id);
    const std::string frame = FakeGameServer::Frame(
        "p240", R"("f1":"Diamond 101","f2":)" + std::to_string(id) + R"(,"f4":6,"f5":3,"f9":)" +
                    std::to_string(variant) + R"(,"f11":1,"f18":)" + (tournament ? "true" : "false") + R"(,"f22":250)");
    // Tests write straight into the table details, so the bar is handed out only once they exist.
    if (!Server(server, {frame}, [&] { return session->_TableDetail.has_value(); })) return nullptr;
    return table->_UiHud.Get();
  }
  static std::string Text(const engine::Handle<VantrelGames::UiItem>& item) {
    // A missing widget gives a text of its own, so a check for an empty text fails on it.
    return item ? item->GetText() : std::string("<none>");
  }
  static bool Shown(const engine::Handle<VantrelGames::UiItem>& item) {
    // Counts the parents too: a widget that is switched on inside a hidden container is not shown.
    return item && item->gameObject()->activeInHierarchy();
  }
  // A press of the bar's button: its widget's own click, then the frames of its click delay.
  void Click(VantrelGames::UiItem* item) {
    item->PerformClick();
    for (int frame = 0; frame < 3; ++frame) Step();
  }
  // The shipped English texts, then these in their place.
  void Texts(const std::string& json) {
    Localization::Init({});
    // Until the texts have loaded, Get hands back the key itself, so the wait ends when a shipped
    // key has a real text. The test's own texts are set after that.
    ASSERT_TRUE(Await([] { return Localization::Get("group_type_set") != "group_type_set"; }));
    Localization::Set(json);
  }
  // The dialogs asked for; the table's own pop-up manager shows them.
  std::shared_ptr<Dialogs> HearDialogs() {
    // Only records the requests. The third parameter is the kind of dialog with a predefined
    // header; the tests here read the one with a custom header.
    return Hear<SigLoadDialogBox, int64_t, std::shared_ptr<DialogBoxWithCustomHeaderParameters>,
                std::shared_ptr<DialogBoxWithPredefinedHeaderParameters>,
                engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>>();
  }
  SM_BEGIN_NEW_GAME NewGame(int64_t gameId) const {
    SM_BEGIN_NEW_GAME record;
    // Takes the current id, so build the record after Bar; one built earlier would name another
    // table.
    record.tableID = id;
    record.gameId = gameId;
    record.prize = 250;
    return record;
  }
  SM_BEGIN_NEW_DEAL NewDeal(int32_t deal) const {
    SM_BEGIN_NEW_DEAL record;
    record.tableID = id;
    record.currentDeal = deal;
    return record;
  }

  int64_t id = kTable;
  UiTable* table = nullptr;
  // Points into the sockets' data and is not owned; each call of Bar moves it to the new table's
  // session.
  Net::SocketModelBase* session = nullptr;
};

TEST_F(TopBarTest, TheGameIdCarriesTheDealExceptOnTournamentTables) {
  struct Case {
    int variant;
    bool tournament;
    const char* shown;
  };
  // Variant 0 shows no deal even off a tournament, and variant 1 loses its deal once the table is
  // a tournament one.
  const Case cases[] = {{1, false, "#12345 - 2"}, {2, false, "#12345 - 2"}, {1, true, "#12345"}, {0, false, "#12345"}};
  // Declared outside the loop, so the server of a table opened in an earlier round lives on while
  // the later rounds run.
  FakeGameServer servers[4];
  for (size_t i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    FakeGameServer& server = servers[i];
    SCOPED_TRACE(c.shown + std::string(" variant ") + std::to_string(c.variant));
    UiHud* bar = Bar(server, c.variant, c.tournament);
    ASSERT_NE(bar, nullptr);
    bar->OnBeginNewGame(NewGame(12345));
    // The deal comes in its own record after the game's, and the bar joins the two: 12345 and deal
    // 2 give "#12345 - 2".
    bar->SetDealNumber(NewDeal(2));
    EXPECT_EQ(Text(bar->_GameId), c.shown);
    EXPECT_TRUE(Shown(bar->_GameId));
    // A state change writes the same id again; the game over clears it.
    bar->OnGameStateChange(id, GameStateEnum::RUNNING);
    EXPECT_EQ(Text(bar->_GameId), c.shown);
    bar->OnGameOver(id);
    EXPECT_EQ(Text(bar->_GameId), "");
    EXPECT_FALSE(Shown(bar->_GameId));
  }
}

TEST_F(TopBarTest, AMaskedTableKeepsItsIdThroughTheTossAndAWaitingPlayerSeesNone) {
  FakeGameServer server;
  UiHud* bar = Bar(server, 0);
  ASSERT_NE(bar, nullptr);
  bar->OnBeginNewGame(NewGame(777));
  ASSERT_EQ(Text(bar->_GameId), "#777");
  session->_TableDetail->tableMaskingEnabled = true;
  session->_GameStateEnum = GameStateEnum::TOSS_IN_PROGRESS;
  SM_SHOW_TOSS_IN_PROGRESS toss;
  toss.tableID = id;
  toss.gameId = 778;
  bar->OnTossShowMessage(toss);
  // The label and the stored id part here: the toss for game 778 is remembered at once, but the
  // masked label still shows 777.
  EXPECT_EQ(Text(bar->_GameId), "#777");
  EXPECT_EQ(bar->mGameId, "778");
  // Running again: the id shows, unless the local player waits.
  session->_GameStateEnum = GameStateEnum::RUNNING;
  // Masking is still on at this point, so it is the running state that lets the stored 778 reach
  // the label.
  bar->OnGameStateChange(id, GameStateEnum::RUNNING);
  EXPECT_EQ(Text(bar->_GameId), "#778");
  session->_TableDetail->tableMaskingEnabled = false;
  // With masking off, the waiting status alone must keep game 779 out of the label.
  session->_localPlayerStatus = PlayerStatus::Waiting;
  bar->OnBeginNewGame(NewGame(779));
  EXPECT_EQ(Text(bar->_GameId), "");
}

TEST_F(TopBarTest, LeavingACashPointsGameAsksWithTheDropsCostAndADropAndLeaveCaption) {
  FakeGameServer server;
  UiHud* bar = Bar(server, 0);
  ASSERT_NE(bar, nullptr);
  Texts(R"({"cash_drop_leave_msg": "Leaving now costs {0} ({1} points).", "heading_leavetable": "Leave table",
                        "msg_leavetable_confirmation": "Leave the table?"})");
  auto dialogs = HearDialogs();
  auto leaves = Hear<SigSendLeaveTableEventAnalytics, int64_t, AnalyticEvent, bool>();
  session->_TableDetail->currencyType = 0;
  session->_isCashGame = true;
  // The cost in the message is the point value times the drop score: 0.5 * 80 = 40, written
  // without decimals.
  session->_TableDetail->pointsRummyValue = 0.5f;
  session->_TableDetail->midDropScore = 80;
  session->_GameStateEnum = GameStateEnum::RUNNING;
  session->_localPlayerStatus = PlayerStatus::Active;
  SM_PLAYER_FIRST_TURN_OVER firstTurn;
  firstTurn.tableID = id;
  // The end of the first turn switches the bar to the middle drop's score, which is why 80 is
  // expected next.
  bar->OnPlayerFirstTurnOver(firstTurn);
  ASSERT_EQ(bar->mDropPoints, 80);

  ASSERT_TRUE(Shown(bar->mExitButton));
  Click(bar->mExitButton.Get());
  ASSERT_EQ(dialogs->size(), 1u);
  const auto& parameters = std::get<1>(dialogs->front());
  ASSERT_TRUE(parameters);
  EXPECT_EQ(parameters->Message, "Leaving now costs 40 (80 points).");
  EXPECT_EQ(parameters->Header, "Leave table");
  EXPECT_EQ(parameters->DialogBoxType, RummyDialogBoxType::YES_NO);
  EXPECT_EQ(parameters->Priority, 5);
  EXPECT_FALSE(parameters->DoLocalise);
  // The box is filled in during the frames that Click runs, once the pop-up manager has loaded it.
  UiRummyDialogBox* box = bar->mLeaveDialogBox.Get();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->pBtnYes());
  EXPECT_EQ(box->pBtnYes()->GetText(), "bttn_dropleave");
  // Yes asks the table to leave, as a drop.
  ASSERT_TRUE(box->OnYes);
  box->OnYes();
  EXPECT_EQ(*leaves, (std::vector<std::tuple<int64_t, AnalyticEvent, bool>>{{id, AnalyticEvent::LeaveTableYesClick, true}}));

  // Between games the plain question, without drop captions.
  box->Hide();
  // Gives the first box time to finish hiding before the button is pressed again.
  for (int frame = 0; frame < 30; ++frame) Step();
  // Only the game state changes; the cash settings stay, so the plain question is due to the state
  // alone.
  session->_GameStateEnum = GameStateEnum::INITIALIZED;
  Click(bar->mExitButton.Get());
  ASSERT_EQ(dialogs->size(), 2u);
  EXPECT_EQ(std::get<1>(dialogs->back())->Message, "Leave the table?");
}

TEST_F(TopBarTest, TheLeaveTextFollowsTheVariant) {
  // Each key gets a short text unlike the others, so the message shows which keys the bar picked.
  Texts(R"({"sng_drop_leave_msg": "sng", "cashknockout_drop_leave_msg": "cash ko {0}",
                        "psknockout_drop_leave_msg": "chips ko {0}", "drop_leave_msg": "drop", "msg_dropleave_sure": "sure",
                        "msg_leavetable_confirmation": "plain"})");
  struct Case {
    int variant;
    int32_t currency;
    bool tournament;
    const char* message;
  };
  // Variant 4 picks its text by currency and fills in the entry fee of 25. Variant 0 with currency
  // 1 joins two texts with a blank line between them, and the tournament table gets the plain
  // question even though a game is running.
  const Case cases[] = {{3, 0, false, "sng"}, {4, 0, false, "cash ko 25"}, {4, 1, false, "chips ko 25"},
                        {0, 1, false, "drop\n\nsure"}, {0, 0, true, "plain"}};
  auto dialogs = HearDialogs();
  FakeGameServer servers[5];
  for (size_t i = 0; i < 5; ++i) {
    const Case& c = cases[i];
    FakeGameServer& server = servers[i];
    SCOPED_TRACE(c.message);
    // Variants 3 and 4 are opened as 2 and get their real variant in the game start data below.
    // The texts for 3 and 4 differ, so the choice must come from that data.
    UiHud* bar = Bar(server, c.variant >= 3 ? 2 : c.variant, c.tournament);
    ASSERT_NE(bar, nullptr);
    games->gameStartData[id].gameVariant = GameVariant(c.variant);
    session->_TableDetail->currencyType = c.currency;
    session->_TableDetail->entryFee = 25;
    session->_GameStateEnum = GameStateEnum::RUNNING;
    bar->OnGameExit(nullptr);
    ASSERT_FALSE(dialogs->empty());
    // The list grows over all the rounds, so the last entry is this round's.
    EXPECT_EQ(std::get<1>(dialogs->back())->Message, c.message);
  }
}

TEST_F(TopBarTest, TheScoreboardButtonShowsOnlyOffSitAndGoAndKnockOutTablesAndOpensTheBoard) {
  struct Case {
    GameVariant variant;
    bool shown;
  };
  const Case cases[] = {{GameVariant::Pool, true}, {GameVariant::Deal, true}, {GameVariant::Deal_SnG, false},
                        {GameVariant::KNOCK_OUT, false}};
  FakeGameServer server;
  UiHud* bar = Bar(server, 2);
  ASSERT_NE(bar, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.variant));
    // The variant is changed on one open table, so the bar has to look it up when the signal
    // arrives.
    games->gameStartData[id].gameVariant = c.variant;
    Bound<SigShowScoreBoardBtn>()->Dispatch(true, id);
    EXPECT_EQ(Shown(bar->mBtnScoreBoard), c.shown);
    // Also hides the button again, so each case starts from a hidden one.
    Bound<SigShowScoreBoardBtn>()->Dispatch(false, id);
    EXPECT_FALSE(Shown(bar->mBtnScoreBoard));
  }
  // Another table's word changes nothing; a click asks this table's board to show.
  games->gameStartData[id].gameVariant = GameVariant::Deal;
  // The variant is one that shows the button, so only the foreign table id can keep it hidden.
  Bound<SigShowScoreBoardBtn>()->Dispatch(true, id + 1000);
  EXPECT_FALSE(Shown(bar->mBtnScoreBoard));
  Bound<SigShowScoreBoardBtn>()->Dispatch(true, id);
  auto shows = Hear<SigLoadScoreBoardScreen, int64_t>();
  Click(bar->mBtnScoreBoard.Get());
  // Comparing the whole list also shows that one press sends one request.
  EXPECT_EQ(*shows, (std::vector<std::tuple<int64_t>>{{id}}));
}

TEST_F(TopBarTest, TheRejoinNoticeSaysHasForOneNameAndHaveForMore) {
  FakeGameServer server;
  UiHud* bar = Bar(server, 1);
  ASSERT_NE(bar, nullptr);
  Texts(R"({"rejoinedplayers_msg": "{0} {1} rejoined with {2} points; prize {3}", "header_rejoin": "Rejoin"})");
  auto dialogs = HearDialogs();
  struct Case {
    const char* names;
    const char* message;
  };
  // A single name takes "has" and two names parted by a comma take "have". The last name looks
  // like markup and a placeholder at once; its {0} must stay as written and not be filled in
  // again.
  const Case cases[] = {{"Ravi", "Ravi has rejoined with 120 points; prize 99.50"},
                        {"Ravi,Meera", "Ravi,Meera have rejoined with 120 points; prize 99.50"},
                        {"<b>{0}</b>", "<b>{0}</b> has rejoined with 120 points; prize 99.50"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names);
    SM_UPDATE_PRIZE_POOL record;
    record.tableID = id;
    record.prize = 99.5;
    record.points = 120;
    record.rejoinedUserNames = c.names;
    bar->OnUpdatePrizePool(record);
    ASSERT_FALSE(dialogs->empty());
    // The names are the server's: shown as written, never as markup.
    std::string expected = c.message;
    // Each expected message begins with the names, so replacing that many characters from the
    // start swaps in their escaped form.
    expected.replace(0, std::string(c.names).size(), VantrelGames::PlaceholderText::EscapeRichText(c.names));
    EXPECT_EQ(std::get<1>(dialogs->back())->Message, expected);
    EXPECT_EQ(std::get<1>(dialogs->back())->Priority, 3);
    EXPECT_EQ(Text(bar->_Prize), "99.50");
  }
  // No names: the prize only.
  SM_UPDATE_PRIZE_POOL plain;
  plain.tableID = id;
  plain.prize = 100;
  const size_t before = dialogs->size();
  bar->OnUpdatePrizePool(plain);
  EXPECT_EQ(dialogs->size(), before);
  // A whole amount is written without decimals, while 99.5 above became "99.50".
  EXPECT_EQ(Text(bar->_Prize), "100");
  // The toss hides the notice.
  UiRummyDialogBox* notice = bar->mRejoinPopUp.Get();
  ASSERT_NE(notice, nullptr);
  bar->OnGameStateChange(id, GameStateEnum::TOSS_IN_PROGRESS);
  // Hiding may take a while, so a notice on its way out counts as well as one already switched
  // off.
  EXPECT_TRUE(notice->IsHiding() || !notice->gameObject()->activeSelf());
}

TEST_F(TopBarTest, TwoPrizeChangesInARowNeverStartAtTheSamePlace) {
  FakeGameServer server;
  UiHud* bar = Bar(server, 0, true);
  ASSERT_NE(bar, nullptr);
  // A fixed seed makes the 200 draws the same on every run.
  bar->SeedFlyOut(12345);
  const std::set<int32_t> range(bar->mFlyOutValRange.begin(), bar->mFlyOutValRange.end());
  std::set<int32_t> used;
  // Starts from the bar's own last value, so the first draw is checked against it too.
  int32_t last = bar->mlastFlyOutVal;
  for (int i = 0; i < 200; ++i) {
    const int32_t next = bar->NextFlyOutValue();
    EXPECT_NE(next, last);
    EXPECT_TRUE(range.count(next));
    used.insert(next);
    last = next;
  }
  // Every place in the range must have come up, so a draw that merely swapped between two places
  // would fail in a larger range.
  EXPECT_EQ(used, range);
}

TEST_F(TopBarTest, TheBalanceAndTheAddCashButtonFollowTheAppType) {
  struct Case {
    const char* appType;
    bool cashGame;
    bool addCash;
    const char* balance;
  };
  // Chips show f2 less f7, 1800 - 300 = 1500, and cash shows f1 less f4, 1334.5 - 100 = 1234.50.
  // An unknown app type gives the same result as "Free".
  const Case cases[] = {{"Free", false, false, "1500"}, {"Cash", false, true, "1500"}, {"Cash", true, false, "1234.50"},
                        {"Mystery", false, false, "1500"}};
  FakeGameServer servers[4];
  for (size_t i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    FakeGameServer& server = servers[i];
    SCOPED_TRACE(c.appType + std::string(c.cashGame ? " cash" : " chips"));
    VantrelGames::ProductSettings::pInstance()->_AppType = c.appType;
    UiHud* bar = Bar(server, 1);
    ASSERT_NE(bar, nullptr);
    session->_isCashGame = c.cashGame;
    // Run again because the cash flag is set only after Bar has opened the table.
    bar->Init(id);
    EXPECT_EQ(Shown(bar->_AddCashButton), c.addCash);
    // The bar stays hidden until the balance frame arrives. The add-cash button can already be
    // shown by then, so it does not sit inside the bar's container.
    EXPECT_FALSE(Shown(bar->mTopBar));
    ASSERT_TRUE(Server(server, {FakeGameServer::Frame("p167", R"("f1":1334.5,"f2":1800,"f4":100,"f7":300)")},
                       [&] { return Shown(bar->mTopBar); }));
    EXPECT_EQ(Text(bar->_Balance), c.balance);
  }
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest
