// The three variant tables on the shipped templates against the fake game server: the deals
// table's starting score of 80 per deal and its running score from the scoreboard, the waiting
// message, the deals rule for dropping; the pool table's scoreboard made once (a result that comes
// before the template has loaded goes to the new board) and its split overlay; the one-time
// information pop-ups; the points table's joiner during a game and the tournament's return to play.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Text.h"
#include "framework/localisation/Localization.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiToggleItem.h"
#include "game/core/GameUtilities.h"
#include "game/popups/DialogBoxParameters.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/table/UiPlayer.h"
#include "game/table/overlays/TableOverlay.h"
#include "game/table/overlays/UiGameCountdown.h"
#include "game/screens/scores/PfUiScoreBoardBase.h"
#include "game/screens/scores/ScoreScreens.h"
#include "game/table/overlays/UiSplitScreen.h"
#include "game/table/overlays/UiWaitingScreen.h"
#include "game/table/screen/UiTableDeals.h"
#include "game/table/screen/UiTablePoints.h"
#include "game/table/screen/UiTablePool.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using testsupport::FakeGameServer;

constexpr int64_t kTable = 9500000000001;

std::string Entry(const std::string& name, int64_t userId, int32_t seat) {
  return R"({"f1":")" + name + R"(","f2":)" + std::to_string(userId) + R"(,"f3":)" + std::to_string(seat) + "}";
}

using Dialogs = std::vector<std::tuple<int64_t, std::shared_ptr<DialogBoxWithCustomHeaderParameters>,
                                       std::shared_ptr<DialogBoxWithPredefinedHeaderParameters>,
                                       engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>>>;

class VariantTableTest : public TableScreenFixture {
protected:
  ~VariantTableTest() override { VantrelGames::Locale::Localization::ResetState(); }
  void SetUp() override {
    TableScreenFixture::SetUp();
    RegisterScoreScreens();  // the scoreboard the pool and deals tables make
    GameUtilities::SetIs61PoolPopUpShow(false);
    GameUtilities::SetIsKnockOutPopUpShow(false);
  }

  // The table frame: seats, deals, pool limit, variant, a game in progress or not.
  static std::string TableFrame(int32_t seats, int32_t rounds, int32_t variant, bool inProgress = false,
                                int32_t poolPoints = 101, int64_t tableId = kTable) {
    return FakeGameServer::Frame("p240", R"("f2":)" + std::to_string(tableId) + R"(,"f4":)" + std::to_string(seats) +
                                             R"(,"f5":)" + std::to_string(rounds) + R"(,"f7":)" +
                                             (inProgress ? "true" : "false") + R"(,"f9":)" + std::to_string(variant) +
                                             R"(,"f13":)" + std::to_string(poolPoints));
  }
  // Seats the local player and `others` opponents.
  static std::string SeatFrame(int32_t others) {
    const char* names[] = {"Asha", "Ravi", "Meera", "Kiran", "Vijay", "Lata"};
    std::string list;
    for (int32_t seat = 0; seat <= others; ++seat)
      list += (list.empty() ? "" : ",") + Entry(names[seat], seat == 0 ? kLocalPlayer : 100 + seat, seat);
    return FakeGameServer::Frame("p238", R"("f1":[)" + list + "]");
  }
  static std::string ScoreText(const UiPlayer* seat) {
    return seat && seat->mTxtPlayerScore ? seat->mTxtPlayerScore->GetText() : std::string("<none>");
  }
  static std::vector<std::string> Scores(const UiTable* table) {
    std::vector<std::string> out;
    for (const auto& seat : table->mActivePlayers) out.push_back(ScoreText(seat.Get()));
    return out;
  }
  // A seated table of the variant.
  UiTable* Seated(FakeGameServer& server, int variant, int32_t seats, int32_t others, int32_t rounds = 2,
                  int64_t tableId = kTable) {
    UiTable* table = Open(tableId, server, variant);
    if (table == nullptr) return nullptr;
    const size_t seated = size_t(others) + 1;
    if (!Server(server, {TableFrame(seats, rounds, variant, false, 101, tableId), SeatFrame(others)},
                [&] { return table->mActivePlayers.size() == seated; }))
      return nullptr;
    return table;
  }
  // The game has begun: the waiting screen is down, as the game's start takes it down.
  static void Playing(UiTable* table) {
    if (table != nullptr && table->mUiWaitingScreen) table->mUiWaitingScreen->HideWaitingScreen();
  }
  // Every dialog request is answered with a real box at once (kept in `boxes`).
  std::shared_ptr<Dialogs> AnswerDialogs() {
    auto heard = std::make_shared<Dialogs>();
    auto made = boxes;
    Bound<SigLoadDialogBox>()->AddListener(SigLoadDialogBox::Listener::Bind(
        receiver, [heard, made](int64_t t, std::shared_ptr<DialogBoxWithCustomHeaderParameters> custom,
                          std::shared_ptr<DialogBoxWithPredefinedHeaderParameters> predefined,
                          engine::Delegate<void(engine::Handle<UiRummyDialogBox>)> shown) {
          heard->emplace_back(t, custom, predefined, shown);
          auto* box = engine::GameObject::Create("Dialog")->AddComponent<UiRummyDialogBox>();
          made->push_back(box);
          shown(engine::Handle<UiRummyDialogBox>(box));
        }));
    return heard;
  }
  std::shared_ptr<std::vector<UiRummyDialogBox*>> boxes = std::make_shared<std::vector<UiRummyDialogBox*>>();
};

TEST_F(VariantTableTest, DealsSeatsStartAtEightyPerDealAndAddTheirDealScores) {
  FakeGameServer server;
  UiTable* table = Seated(server, 2, 6, 2);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->mInitialScoreValue, 160);
  // The table's next update between games: every seat at the starting score.
  ASSERT_TRUE(Server(server, {TableFrame(6, 2, 2)}, [&] { return Scores(table) == std::vector<std::string>{"160", "160", "160"}; }));

  // A result mid-game: each seated player's deal scores on top of the starting score; a name not
  // seated here is skipped.
  // (With empty seats the deals table keeps its waiting screen up between games: the game's start
  // takes it down.)
  Playing(table);
  Bound<Net::SigScoreboardResult>()->Dispatch([] {
    SM_SCOREBOARD_RESULT r;
    r.tableID = kTable;
    r.scores = std::vector<SCORE_PD>{{std::vector<int32_t>{-20, 0}, std::string("Ravi")},
                                     {std::vector<int32_t>{-5}, std::string("Nobody")},
                                     {std::vector<int32_t>{}, std::string("Meera")}};
    return r;
  }());
  EXPECT_EQ(Scores(table), (std::vector<std::string>{"160", "140", "160"}));

  // The game over puts every seat back to the starting score.
  ASSERT_TRUE(Server(server, {FakeGameServer::Frame("p121", R"("f1":)" + std::to_string(kTable))},
                     [&] { return ScoreText(table->mActivePlayers[1].Get()) == "160"; }));
}

TEST_F(VariantTableTest, TheDealsWaitingMessageCountsTheEmptySeats) {
  FakeGameServer server;
  UiTable* table = Seated(server, 2, 6, 3);
  ASSERT_NE(table, nullptr);
  VantrelGames::Locale::Localization::Init({});
  ASSERT_TRUE(Await([] {
    return VantrelGames::Locale::Localization::Get("group_type_set") != "group_type_set";
  }));
  VantrelGames::Locale::Localization::Set(R"({"waiting_for_others_dealrummy": "Waiting for {0} more players"})");
  auto* waiting = engine::GameObject::Create("Waiting")->AddComponent<UiWaitingScreen>();
  engine::GameObject* label = engine::GameObject::Create("Message", waiting->gameObject());
  auto* message = label->AddComponent<VantrelGames::UiItem>();
  message->_TextItem = label->AddComponent<engine::Text>();
  waiting->mText = message;
  waiting->gameObject()->SetActive(false);
  table->mUiWaitingScreen = waiting;
  auto* deals = dynamic_cast<UiTableDeals*>(table);
  ASSERT_NE(deals, nullptr);

  // 4 of 6 seated: 2 missing.
  ASSERT_TRUE(Server(server, {TableFrame(6, 2, 2)}, [&] { return waiting->gameObject()->activeSelf(); }));
  ASSERT_TRUE(waiting->mText);
  EXPECT_EQ(waiting->mText->GetText(), "Waiting for 2 more players");

  // The sixth joins: nothing is missing and the message hides.
  ASSERT_TRUE(Server(server, {SeatFrame(5)}, [&] { return table->mActivePlayers.size() == 6u; }));
  EXPECT_FALSE(waiting->gameObject()->activeSelf());

  // A tournament table never shows it.
  sockets->_socketValue.Find(kTable)->_isTournament = true;
  deals->UpdateWaitingMessage();
  EXPECT_FALSE(waiting->gameObject()->activeSelf());
}

TEST_F(VariantTableTest, ThePoolScoreboardIsMadeOnceAndTakesAResultThatCameFirst) {
  FakeGameServer server;
  UiTable* table = Seated(server, 1, 6, 2);
  ASSERT_NE(table, nullptr);
  Playing(table);
  auto* pool = dynamic_cast<UiTablePool*>(table);
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(table->mInitialScoreValue, 0);
  auto buttons = Hear<SigShowScoreBoardBtn, bool, int64_t>();

  // The first result arrives before any board: the loaded board starts with it, then the button shows.
  ASSERT_TRUE(Server(server, {FakeGameServer::Frame("p153", R"("f1":[{"f1":[12,30],"f2":"Ravi"}])")},
                     [&] { return pool->mPfUiScoreBoardBase && pool->mUiSplitScreen; }));
  auto* board = dynamic_cast<PfUiScoreBoardBase*>(pool->mPfUiScoreBoardBase.Get());
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->mTableId, kTable);
  EXPECT_EQ(board->mInitialScore, 0);
  EXPECT_EQ(board->mUsers, (std::vector<std::string>{"Asha", "Ravi", "Meera"}));
  EXPECT_FALSE(board->mUiScoreLayoutElement.empty()) << "the result that came first fills the new board";
  EXPECT_FALSE(board->gameObject()->activeSelf());
  EXPECT_EQ(board->gameObject()->GetParent(), table->gameObject());
  ASSERT_FALSE(buttons->empty());
  EXPECT_EQ(buttons->back(), std::make_tuple(true, kTable));
  EXPECT_EQ(ScoreText(table->mActivePlayers[1].Get()), "42");
  EXPECT_EQ(pool->mUiSplitScreen->mTableID, kTable) << "the split offer is given its table at the deal";

  // A later result while the countdown runs keeps the button hidden; the board is reused.
  UiGameCountdown* countdown = table->mUiGameCountdown.Get();
  ASSERT_NE(countdown, nullptr);
  countdown->gameObject()->SetActive(true);
  buttons->clear();
  Bound<Net::SigScoreboardResult>()->Dispatch([] {
    SM_SCOREBOARD_RESULT r;
    r.tableID = kTable;
    r.scores = std::vector<SCORE_PD>{{std::vector<int32_t>{5}, std::string("Meera")}};
    return r;
  }());
  EXPECT_TRUE(buttons->empty());
  EXPECT_EQ(pool->mPfUiScoreBoardBase.Get(), static_cast<ScoreBoardView*>(board));
  EXPECT_EQ(ScoreText(table->mActivePlayers[2].Get()), "5");
  // Once the countdown is over, the next result shows the button.
  countdown->gameObject()->SetActive(false);
  Bound<Net::SigScoreboardResult>()->Dispatch([] {
    SM_SCOREBOARD_RESULT r;
    r.tableID = kTable;
    return r;
  }());
  EXPECT_EQ(*buttons, (std::vector<std::tuple<bool, int64_t>>{{true, kTable}}));

  // The top bar's button shows the board; another table's does nothing.
  Bound<SigLoadScoreBoardScreen>()->Dispatch(kTable + 1);
  EXPECT_FALSE(board->gameObject()->activeSelf());
  Bound<SigLoadScoreBoardScreen>()->Dispatch(kTable);
  EXPECT_TRUE(board->gameObject()->activeSelf());

  // A full state on the final result screen hides the button and resets the seats.
  buttons->clear();
  SM_FULL_GAME_STATE end;
  end.tableID = kTable;
  end.gameState = "GAME_END_RESULT_SCREEN";
  pool->UiTablePoolAndDeal::LoadFullGameState(end);
  ASSERT_FALSE(buttons->empty());
  EXPECT_EQ(buttons->back(), std::make_tuple(false, kTable));
  EXPECT_EQ(Scores(table), (std::vector<std::string>{"0", "0", "0"}));
}

TEST_F(VariantTableTest, TheWaitAndTheGameOverHideTheScoreboardButtonOnPoolAndDealsTables) {
  struct Case {
    int variant;
    const char* name;
  };
  int64_t tableId = kTable;
  const Case cases[] = {{1, "pool"}, {2, "deals"}};
  FakeGameServer servers[2];
  for (size_t i = 0; i < 2; ++i) {
    const Case& c = cases[i];
    FakeGameServer& server = servers[i];
    SCOPED_TRACE(c.name);
    const int64_t kTable = ++tableId;
    UiTable* table = Seated(server, c.variant, 6, 1, 2, kTable);
    ASSERT_NE(table, nullptr);
    auto buttons = Hear<SigShowScoreBoardBtn, bool, int64_t>();
    Bound<Net::SigWaitingOnPlayers>()->Dispatch(kTable);
    ASSERT_FALSE(buttons->empty());
    EXPECT_EQ(buttons->back(), std::make_tuple(false, kTable));
    buttons->clear();
    Bound<Net::SigGameOver>()->Dispatch(kTable);
    ASSERT_FALSE(buttons->empty());
    EXPECT_EQ(buttons->back(), std::make_tuple(false, kTable));
    // Another table's wait reaches nothing here.
    buttons->clear();
    Bound<Net::SigWaitingOnPlayers>()->Dispatch(kTable + 1);
    EXPECT_TRUE(buttons->empty());
  }
}

TEST_F(VariantTableTest, WithTwoPlayersTheDealsTableOffersNoAutoDropAndDropsOnlyOnAKnockOutThatAllowsIt) {
  FakeGameServer server;
  UiTable* table = Seated(server, 2, 6, 1);
  ASSERT_NE(table, nullptr);
  auto* deals = dynamic_cast<UiTableDeals*>(table);
  ASSERT_NE(deals, nullptr);
  Net::SocketModelBase* session = sockets->_socketValue.Find(kTable);
  ASSERT_TRUE(session->_TableDetail);
  EXPECT_FALSE(deals->mIsMoreThanTwoPlayers());

  // Another player's turn and draws: the toggle stays hidden.
  SM_PLAYER_TURN_BEGIN other;
  other.tableID = kTable;
  other.userId = 101;
  deals->OnPlayerTurnBegin(other);
  EXPECT_FALSE(table->mToggleAutoDropBtn->gameObject()->activeSelf());
  SM_DREW_FROM_CLOSED drew;
  drew.tableID = kTable;
  drew.userId = 101;
  deals->OnDrewCardFromClosedDeck(drew);
  EXPECT_FALSE(table->mToggleAutoDropBtn->gameObject()->activeSelf());
  SM_DISCARD_TO_FACE_UP discard;
  discard.tableID = kTable;
  discard.userId = 101;
  discard.cardId = -1;
  deals->OnDiscaredToFaceUp(discard);
  EXPECT_FALSE(table->mToggleAutoDropBtn->gameObject()->activeSelf());

  // The toggle's state is left as it was.
  table->mAutoDropOn = true;
  const bool shownOn = table->mToggleAutoDropBtn->isOn();
  deals->ChangeAutoDropToggleButton(false);
  EXPECT_TRUE(table->mAutoDropOn);
  EXPECT_EQ(table->mToggleAutoDropBtn->isOn(), shownOn);

  // The local turn: no drop on a deals table, a drop on a knock-out table that enables it.
  SM_PLAYER_TURN_BEGIN mine;
  mine.tableID = kTable;
  mine.userId = kLocalPlayer;
  struct Case {
    int32_t variant;
    bool dropEnabled;
    bool dropShown;
  };
  const Case cases[] = {{2, false, false}, {4, false, false}, {4, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant * 10 + c.dropEnabled);
    session->_TableDetail->gameVariant = c.variant;
    session->_TableDetail->clientProperties = ClientProperties{};
    session->_TableDetail->clientProperties->dropButtonEnabledKnockOut = c.dropEnabled;
    table->mDropBtn->SetVisibility(!c.dropShown);
    deals->OnPlayerTurnBegin(mine);
    EXPECT_EQ(table->mDropBtn->gameObject()->activeSelf(), c.dropShown);
  }
}

TEST_F(VariantTableTest, WithThreePlayersTheDealsTableOffersTheAutoDropOnAnotherTurn) {
  FakeGameServer server;
  UiTable* table = Seated(server, 2, 6, 2);
  ASSERT_NE(table, nullptr);
  auto* deals = dynamic_cast<UiTableDeals*>(table);
  EXPECT_TRUE(deals->mIsMoreThanTwoPlayers());
  SM_PLAYER_TURN_BEGIN other;
  other.tableID = kTable;
  other.userId = 101;
  deals->OnPlayerTurnBegin(other);
  EXPECT_TRUE(table->mToggleAutoDropBtn->gameObject()->activeSelf());
  // Drawing oneself hides both.
  SM_DREW_FROM_CLOSED drew;
  drew.tableID = kTable;
  drew.userId = kLocalPlayer;
  deals->OnDrewCardFromClosedDeck(drew);
  EXPECT_FALSE(table->mToggleAutoDropBtn->gameObject()->activeSelf());
  EXPECT_FALSE(table->mDropBtn->gameObject()->activeSelf());
}

TEST_F(VariantTableTest, TheOneTimePopUpsShowOncePerTableNeverDuringAGameAndNeverAfterTheTick) {
  struct Case {
    int variant;
    int32_t poolPoints;
    const char* message;
    bool (*stored)();
  };
  const Case cases[] = {{1, 61, "msg_61pool", &GameUtilities::Is61PoolPopUpShow},
                        {4, 101, "msg_KnockOut", &GameUtilities::IsKnockOutPopUpShow}};
  auto dialogs = AnswerDialogs();
  int64_t tableId = kTable;
  FakeGameServer servers[4];
  for (size_t i = 0; i < 2; ++i) {
    const Case& c = cases[i];
    FakeGameServer& server = servers[i];
    SCOPED_TRACE(c.message);
    const int64_t kTable = ++tableId;
    UiTable* table = Open(kTable, server, c.variant == 4 ? 2 : c.variant);
    ASSERT_NE(table, nullptr);
    const auto popUps = [&] {
      size_t n = 0;
      for (const auto& d : *dialogs)
        if (std::get<1>(d) && std::get<1>(d)->Message == c.message) ++n;
      return n;
    };
    // A game in progress: none.
    ASSERT_TRUE(Server(server, {TableFrame(6, 2, c.variant, true, c.poolPoints, kTable)},
                       [&] { return sockets->_socketValue.Find(kTable)->_TableDetail.has_value(); }));
    EXPECT_EQ(popUps(), 0u);
    // Between games: once, however many updates follow.
    ASSERT_TRUE(Server(server, {TableFrame(6, 2, c.variant, false, c.poolPoints, kTable),
                                TableFrame(6, 2, c.variant, false, c.poolPoints, kTable)},
                       [&] { return popUps() >= 1; }));
    for (int frame = 0; frame < 5; ++frame) Step();
    EXPECT_EQ(popUps(), 1u);
    const auto& parameters = std::get<1>(dialogs->back());
    EXPECT_EQ(parameters->DialogBoxType, RummyDialogBoxType::OKAY);
    EXPECT_TRUE(parameters->DoLocalise);
    EXPECT_EQ(parameters->Priority, 5);

    // The check box writes the player's choice; Okay hides the box.
    EXPECT_FALSE(c.stored());
    ASSERT_FALSE(boxes->empty());
    UiRummyDialogBox* box = boxes->back();
    ASSERT_TRUE(box->mToggleCallback);
    box->mToggleCallback(true);
    EXPECT_TRUE(c.stored());
    ASSERT_TRUE(box->OnOkay);
    // Outside a frame a hidden box goes at once, its callbacks with it: the call runs on a copy.
    const engine::Handle<UiRummyDialogBox> held(box);
    const auto okay = box->OnOkay;
    okay();
    EXPECT_TRUE(!held || held->IsHiding() || !held->gameObject()->activeSelf());
  }
  // A new table of either kind after the tick: none.
  const auto infoPopUps = [&] {
    size_t n = 0;
    for (const auto& d : *dialogs)
      if (std::get<1>(d) && (std::get<1>(d)->Message == "msg_61pool" || std::get<1>(d)->Message == "msg_KnockOut")) ++n;
    return n;
  };
  const size_t before = infoPopUps();
  for (size_t i = 0; i < 2; ++i) {
    const Case& c = cases[i];
    FakeGameServer& server = servers[2 + i];
    SCOPED_TRACE(c.message);
    const int64_t kTable = ++tableId;
    UiTable* table = Open(kTable, server, c.variant == 4 ? 2 : c.variant);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(Server(server, {TableFrame(6, 2, c.variant, false, c.poolPoints, kTable)},
                       [&] { return sockets->_socketValue.Find(kTable)->_TableDetail.has_value(); }));
    for (int frame = 0; frame < 5; ++frame) Step();
  }
  EXPECT_EQ(infoPopUps(), before);
}

TEST_F(VariantTableTest, APointsTournamentPrizeOrPromotionReturnsTheLocalPlayerToPlayOnce) {
  FakeGameServer server;
  UiTable* table = Seated(server, 0, 6, 2);
  ASSERT_NE(table, nullptr);
  auto* points = dynamic_cast<UiTablePoints*>(table);
  ASSERT_NE(points, nullptr);
  auto statuses = Hear<SigSetLocalPlayerStatus, int64_t, PlayerStatus>();
  Net::SocketModelBase* session = sockets->_socketValue.Find(kTable);

  SM_TOURNAMENT_PRIZE prize;
  prize.tableID = kTable;
  Bound<Net::SigTournamentPrize>()->Dispatch(prize);
  EXPECT_TRUE(statuses->empty());  // not a tournament table
  session->_isTournament = true;
  table->mClosedDeckCards->SetVisibility(true);
  Bound<Net::SigTournamentPrize>()->Dispatch(prize);
  EXPECT_EQ(*statuses, (std::vector<std::tuple<int64_t, PlayerStatus>>{{kTable, PlayerStatus::Active}}));
  EXPECT_FALSE(table->mClosedDeckCards->gameObject()->activeSelf());

  struct Case {
    std::vector<int64_t> ids;
    size_t returns;
  };
  // The list's ids are 32-bit: the local player is one who fits.
  constexpr int64_t kLocal = 4242;
  Bound<PlayerModel>()->initData->playerId = kLocal;
  const Case cases[] = {{{5, 6}, 0}, {{5, kLocal, kLocal}, 1}, {{}, 0}};
  for (const Case& c : cases) {
    statuses->clear();
    SM_LIST_OF_PROMOTED_PLAYERS list;
    list.tableID = kTable;
    list.promotedPlayers.emplace();
    for (int64_t id : c.ids) {
      PROMOTED_PLAYERS_PD entry;
      entry.playerId = static_cast<int32_t>(id);
      list.promotedPlayers->push_back(entry);
    }
    points->OnPromotedaPlayerListReceived(list);
    EXPECT_EQ(statuses->size(), c.returns);
  }
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest
