// The game-information and rules panels as the table's detail fills them: the ids masked while
// the table asks it, the times in whole seconds, the drop points, the fees and prizes of cash
// tables and tournaments (ticket, free, the rupee symbol), texts from the server escaped, and the
// rules of the table's variant (the 61-pool rules for a pool of 61).
#include <gtest/gtest.h>

#include "framework/text/PlaceholderText.h"
#include "game/screens/menus/UiGameInfoPanels.h"
#include "game/screens/menus/UiGameRules.h"
#include "tests/game/screens/menus/MenusFixture.h"

namespace PelorinGames::Rummy::menustest {
namespace {

using VantrelGames::Locale::Localization;

// Puts known values into one table's session, has the information and rules panels made from their
// templates, and reads the row texts back. Most tests write the session directly and then call
// Init on a fresh panel. The first instead sends a server frame and taps the menu's button, so the
// whole path is covered. Because rows are read right after Init, the session must be complete
// before that call. Panels stay listed in the fixture by handle, and its destructor destroys those
// still alive.
class GameInfoTest : public MenusFixture {
protected:
  // The panel made from its shipped template, as the menu's entries load it.
  template <class Panel>
  Panel* Make(const std::string& asset) {
    engine::GameObject* made = nullptr;
    // A separate flag ends the wait, so a load answered with a null node returns a null panel here
    // and does not wait until the limit.
    bool answered = false;
    Bound<VantrelGames::SigLoadAssetFromBundle>()->Dispatch(
        asset, engine::Handle<engine::GameObject>(), false, 1,
        engine::Delegate<void(engine::GameObject*)>::Bind(receiver, [&](engine::GameObject* node) {
          made = node;
          answered = true;
        }));
    Await([&] { return answered; });
    // The search includes inactive children, so a template that ships switched off still yields
    // its panel.
    Panel* panel = made ? made->GetComponentInChildren<Panel>(true) : nullptr;
    if (panel) kept.push_back(made);
    return panel;
  }
  // Derived destructors run first, so the panels go before MenusFixture resets the localisation. A
  // handle whose node is already gone tests false and is skipped, which lets a panel close itself
  // during a test.
  ~GameInfoTest() override {
    for (const auto& node : kept)
      if (node) engine::Engine::Current().DestroyImmediate(node.Get());
  }
  SM_UPDATE_TABLE& Detail() {
    // The detail is created when absent and otherwise reused, so fields set by an earlier call or
    // loop pass remain. A test that needs a table without detail must not call this after its
    // reset.
    if (!Session()._TableDetail) Session()._TableDetail.emplace();
    Session()._TableDetail->tableId = kTable;
    return *Session()._TableDetail;
  }
  // A row's text when the panel shows it, else "-".
  static std::string Row(const engine::Handle<UiFieldItem>& row) {
    // The row's own active flag is read, whatever its parents do. A missing row and a hidden one
    // both give "-", while a visible row with no text gives an empty string.
    return row && row->gameObject()->activeSelf() ? row->GetText() : "-";
  }
  std::vector<engine::Handle<engine::GameObject>> kept;
};

TEST_F(GameInfoTest, TheMenusEntryFillsThePanelFromTheServersDetail) {
  UiSetting* menu = LoadMenu();
  ASSERT_NE(menu, nullptr);
  Session()._isCashGame = true;
  // The values are chosen to expose the conversions: 25999 must show as 25 sec, where rounding
  // would give 26, and 15000 as 15 sec. The trio 20, 40 and 80 become the drop points in that
  // order, and 500 and 1500 gain the rupee sign and two decimals.
  const std::string detail = R"("f1":"Gold <b>","f2":)" + std::to_string(kTable) +
                             R"(,"f9":1,"f11":0,"f13":101,"f14":2,"f15":20,"f16":40,"f17":80,"f19":25999,"f20":15000,"f21":500,"f22":1500)";
  ASSERT_TRUE(Server(server, {FakeGameServer::Frame("p240", detail)}, [&] { return Session()._TableDetail.has_value(); }));
  OpenMenu(menu);
  Tap(menu->mGameInfoBtn.Get());
  UiGameInfoPointsPoolDealCashPractice* panel = nullptr;
  // Finding the node is not enough, since it can exist before it has been given its table. Waiting
  // for the table id as well keeps the row checks below from reading an unfilled panel.
  ASSERT_TRUE(Await([&] {
    engine::GameObject* node = engine::GameObject::Find("gameinfo");
    panel = node ? node->GetComponentInChildren<UiGameInfoPointsPoolDealCashPractice>(true) : nullptr;
    return panel != nullptr && panel->mTableID == kTable;
  }));
  // This panel came through the menu and not through Make, so it is listed for destruction by
  // hand.
  kept.push_back(panel->gameObject());
  EXPECT_EQ(Row(panel->mGameType), "101");
  EXPECT_EQ(Row(panel->mNumOfDecks), "2");
  EXPECT_EQ(Row(panel->mTurnTime), "25 sec");
  EXPECT_EQ(Row(panel->mBonusTime), "15 sec");
  EXPECT_EQ(Row(panel->mDropPoints), "First:20, Mid:40, Full:80");
  EXPECT_EQ(Row(panel->mEntryFee), "₹500.00");
  EXPECT_EQ(Row(panel->mPrize), "₹1500.00");
  EXPECT_EQ(Row(panel->mTableId), std::to_string(kTable));
  EXPECT_TRUE(panel->mBottomNote->gameObject()->activeSelf());
  EXPECT_EQ(Row(panel->mDeals), "-") << "a pool table shows drop points, not deals";
}

TEST_F(GameInfoTest, TheIdsAreMaskedWhileTheTableAsksIt) {
  struct Case {
    const char* what;
    bool masking;
    GameStateEnum state;
    int32_t variant;
    PlayerStatus status;
    bool gameId, tableId;
  };
  // With masking on, both ids are hidden during the toss, for a waiting player, and while a deal
  // starts at variant 0; the same deal state at variant 1 shows them. With masking off, GAME_OVER
  // still hides the game and hand ids but leaves the table id.
  const Case cases[] = {
      {"masked, running", true, GameStateEnum::RUNNING, 0, PlayerStatus::Active, true, true},
      {"masked, tossing", true, GameStateEnum::TOSS_IN_PROGRESS, 0, PlayerStatus::Active, false, false},
      {"masked, dealing a points game", true, GameStateEnum::DEAL_STARTED, 0, PlayerStatus::Active, false, false},
      {"masked, dealing a pool game", true, GameStateEnum::DEAL_STARTED, 1, PlayerStatus::Active, true, true},
      {"masked, waiting", true, GameStateEnum::RUNNING, 0, PlayerStatus::Waiting, false, false},
      {"unmasked, game over", false, GameStateEnum::GAME_OVER, 0, PlayerStatus::Active, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The detail and session outlive a loop pass, so all four inputs are written again before
    // Init; a field left out would keep the previous case's value.
    Detail().tableMaskingEnabled = c.masking;
    Detail().gameVariant = c.variant;
    Session()._GameStateEnum = c.state;
    Session()._localPlayerStatus = c.status;
    Session()._gameId = 31337;
    Session()._HandId = 5;
    // A new panel per case means that a row hidden by the case before cannot affect this one.
    auto* panel = Make<UiGameInfoPointsPoolDealCashPractice>("gameinfo");
    ASSERT_NE(panel, nullptr);
    panel->Init(kTable);
    EXPECT_EQ(Row(panel->mGameId), c.gameId ? "31337" : "-");
    EXPECT_EQ(Row(panel->mHandId), c.gameId ? "5" : "-") << "the hand id goes with the game id";
    EXPECT_EQ(Row(panel->mTableId), c.tableId ? std::to_string(kTable) : "-");
  }
}

TEST_F(GameInfoTest, TournamentFeesPrizesAndNames) {
  Session()._isTournament = true;
  Session()._TOURNAMENT_INFO.emplace();
  Session()._TOURNAMENT_INFO->format = "POINTS";
  Session()._TOURNAMENT_INFO->tournamentName = "Weekend <i>";
  Session()._TOURNAMENT_INFO->currentRound = 2;
  Session()._TOURNAMENT_INFO->totalRounds = 5;
  struct PointsCase {
    double fee;
    std::string entryFee, gameType;
  };
  // The fee decides two rows. Here -1 reads as a ticket yet still counts as a cash tournament, 0
  // reads as free in both rows, and 999.5 is padded to two decimals.
  const PointsCase points[] = {{-1, Localization::Get("txt_ticket"), Localization::Get("txt_cash_tournament")},
                               {0, Localization::Get("entryfee_free"), Localization::Get("txt_free_tournament")},
                               {999.5, "₹999.50", Localization::Get("txt_cash_tournament")}};
  for (const PointsCase& c : points) {
    SCOPED_TRACE(c.fee);
    Detail().entryFee = c.fee;
    auto* panel = Make<UiGameInfoPointsTournament>("gameinfopointstournament");
    ASSERT_NE(panel, nullptr);
    panel->Init(kTable);
    EXPECT_EQ(Row(panel->mEntryFee), c.entryFee);
    EXPECT_EQ(Row(panel->mGameType), c.gameType);
    EXPECT_EQ(Row(panel->mRoundInfo), "2/5");
    // The expected text comes from the same escaping helper, so this proves that the name is
    // escaped, not what the escaped form looks like.
    EXPECT_EQ(Row(panel->mTournamentName), VantrelGames::PlaceholderText::EscapeRichText("Weekend <i>"));
    EXPECT_EQ(Row(panel->mRebuyInfo), Localization::Get("txt_NA"));
  }

  struct PrizeCase {
    const char* prize;
    std::string shown;
  };
  // The prefix with its colon is what gets replaced: "Rs:500" becomes the symbol followed by 500,
  // while "Rs 500" has no colon and passes through unchanged.
  const PrizeCase prizes[] = {{"Rs:500", Localization::Get("rupee_symbol") + "500"}, {"Rs 500", "Rs 500"}};
  Session()._TOURNAMENT_INFO->format = "DEALS";
  for (const PrizeCase& c : prizes) {
    SCOPED_TRACE(c.prize);
    Detail().tournamentPrize = c.prize;
    Detail().entryFee = -1;
    auto* panel = Make<UiGameInfoTournament>("gameinfotournament");
    ASSERT_NE(panel, nullptr);
    panel->Init(kTable);
    EXPECT_EQ(Row(panel->mTournamentPrize), c.shown);
    EXPECT_EQ(Row(panel->mEntryFee), Localization::Get("txt_ticket"));
  }
}

TEST_F(GameInfoTest, ATableWithoutItsDetailKeepsTheTemplatesRows) {
  Session()._TableDetail.reset();
  auto* panel = Make<UiGameInfoPointsPoolDealCashPractice>("gameinfo");
  ASSERT_NE(panel, nullptr);
  // Init has to cope with an empty detail: the panel stays active, and the two rows checked stay
  // hidden or unset instead of showing zeros.
  panel->Init(kTable);
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(Row(panel->mGameType), "-");
  EXPECT_EQ(Row(panel->mTurnTime), "-");
}

TEST_F(GameInfoTest, TheRulesFollowTheVariant) {
  struct Case {
    GameVariant variant;
    int32_t pool;
    const char* header;
    const char* text;
  };
  // Pool points matter in the two Pool rows: 101 and 61 share a header, but 61 selects its own
  // rules text.
  const Case cases[] = {{GameVariant::Points, 0, "rules_header_points_rummy", "rules_text_points_rummy"},
                        {GameVariant::Pool, 101, "rules_header_pool_rummy", "rules_text_pool_rummy"},
                        {GameVariant::Pool, 61, "rules_header_pool_rummy", "rules_text_61pool_rummy"},
                        {GameVariant::Deal_SnG, 0, "rules_header_SNG_rummy", "rules_text_SNG_rummy"},
                        {GameVariant::KNOCK_OUT, 0, "rules_header_KnockOut_rummy", "rules_text_KnockOut_rummy"}};
  auto events = Hear<SigSendAnalyticsEvent, AnalyticEvent, int64_t, std::optional<std::string>>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The rules take their variant from the game's start data and their pool size from the table
    // detail, so both sources have to be set before Init.
    games->gameStartData[kTable].gameVariant = c.variant;
    Detail().poolPoints = c.pool;
    auto* rules = Make<UiGameRules>("gamerules");
    ASSERT_NE(rules, nullptr);
    rules->Init(kTable);
    EXPECT_EQ(rules->_Header->GetText(), Localization::Get(c.header));
    EXPECT_EQ(rules->_RulesText->GetText(), Localization::Get(c.text));
  }
  ASSERT_FALSE(events->empty());
  EXPECT_EQ(std::get<0>(events->back()), AnalyticEvent::Game_Rules_Opened);
  // Its table's hide notice closes it.
  auto* rules = Make<UiGameRules>("gamerules");
  ASSERT_NE(rules, nullptr);
  rules->Init(kTable);
  Step();
  // Closing may destroy the panel, so it is watched through a handle, which turns false, and not
  // through the raw pointer.
  const engine::Handle<UiGameRules> held(rules);
  // The foreign notice goes first; once the panel had closed, this check could no longer tell
  // whether the table id is compared.
  Bound<SigHideUserActionPopup>()->Dispatch(kTable + 1);
  RunFor(1);
  ASSERT_TRUE(held) << "another table's notice";
  Bound<SigHideUserActionPopup>()->Dispatch(kTable);
  RunFor(1);
  // Either outcome counts as closed: the panel destroyed, or still alive but inactive in the
  // scene.
  EXPECT_TRUE(!held || !held->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace PelorinGames::Rummy::menustest
