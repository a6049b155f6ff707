// The table screen's life as the host and the game server drive it, on the shipped content: each
// variant's "GameStart" builds its screen from its template and connects; records of another table
// change nothing; the shown table switches and closes; the switch-table button; the last game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/cards/UiCard.h"
#include "game/session/RummyServerConnectionMonitor.h"
#include "game/session/SocketManager.h"
#include "game/table/UiPlayer.h"
#include "game/table/screen/UiTableDeals.h"
#include "game/table/screen/UiTablePoints.h"
#include "game/table/screen/UiTablePool.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using testsupport::FakeGameServer;

// These ids need 64 bits, so a table id cut to 32 bits on its way would match no table.
constexpr int64_t kTableA = 9000000000001;
constexpr int64_t kTableB = 9000000000002;
constexpr int64_t kTableC = 9000000000003;

// Only canvases on active objects are looked at. A table with some on and some off fails both this
// helper and the next, so neither is the negation of the other.
bool CanvasesOn(UiTable* table) {
  for (engine::Canvas* canvas : table->gameObject()->GetComponentsInChildren<engine::Canvas>(false))
    if (!canvas->enabled()) return false;
  return true;
}
bool CanvasesOff(UiTable* table) {
  for (engine::Canvas* canvas : table->gameObject()->GetComponentsInChildren<engine::Canvas>(false))
    if (canvas->enabled()) return false;
  return true;
}

class TableLifecycleTest : public TableScreenFixture {};

TEST_F(TableLifecycleTest, EachVariantsGameStartBuildsItsScreenFromItsTemplateAndConnects) {
  struct Case {
    int variant;
    int64_t table;
    const char* name;
  };
  const Case cases[] = {{0, kTableA, "tablepoints"}, {1, kTableB, "tablepools"}, {2, kTableC, "tabledeals"}};
  // The servers live outside the loop because the tables opened in earlier rounds stay connected
  // while the later ones open.
  FakeGameServer servers[3];
  for (size_t i = 0; i < 3; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    auto tableLoaded = Hear<SigTableLoaded, int64_t>();
    UiTable* table = Open(c.table, servers[i], c.variant, i > 0);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->gameObject()->GetName(), std::string(c.name) + "-" + std::to_string(c.table));
    EXPECT_TRUE(table->gameObject()->IsKeptAcrossLoads());
    // Comparing two truth values checks both directions: the cast to the variant's own class must
    // succeed and the casts to the other two must fail.
    EXPECT_EQ(c.variant == 0, dynamic_cast<UiTablePoints*>(table) != nullptr);
    EXPECT_EQ(c.variant == 1, dynamic_cast<UiTablePool*>(table) != nullptr);
    EXPECT_EQ(c.variant == 2, dynamic_cast<UiTableDeals*>(table) != nullptr);
    EXPECT_EQ(table->mTableID(), c.table);
    EXPECT_EQ(*tableLoaded, (std::vector<std::tuple<int64_t>>{{c.table}}));
    // The screen carries the table's connection monitor; the socket object carries none.
    ASSERT_TRUE(table->mRummyServerConnectionMonitor);
    EXPECT_EQ(table->mRummyServerConnectionMonitor->mTableid, c.table);
    const Net::SocketModelBase* session = sockets->_socketValue.Find(c.table);
    EXPECT_EQ(session->_socketInstance->gameObject()->GetComponent<Net::RummyServerConnectionMonitor>(), nullptr);
    EXPECT_EQ(session->_tableName.value_or(""), table->gameObject()->GetName());
    // The table's 108 cards under the screen's panel, each with the table's card root as its home.
    ASSERT_EQ(table->mTotalCards.size(), 108u);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(table->mTotalCards.front()->gameObject()->Path().rfind(table->gameObject()->GetName() + "/Panel/", 0), 0u)
        << table->mTotalCards.front()->gameObject()->Path();
    EXPECT_EQ(table->mTotalCards.back()->mCardsParent->gameObject(), table->mTotalCards.front()->gameObject()->GetParent());
    // 64 signals, the eight buttons of the screen and the auto-drop toggle: the 73 bindings.
    EXPECT_EQ(table->ListenerCount(), 64u + 8u + 1u);
    EXPECT_FALSE(table->MiddlePanel->activeSelf());
    EXPECT_FALSE(table->mSwitchBtn->gameObject()->activeSelf());
    // Tables from earlier rounds are still open, so the count grows with the loop: 1, 2, 3.
    EXPECT_EQ(sockets->_tableCount, int32_t(i + 1));
  }
}

TEST_F(TableLifecycleTest, AnotherTablesRecordsChangeNothingOnThisTable) {
  FakeGameServer serverA, serverB;
  UiTable* a = Open(kTableA, serverA);
  UiTable* b = Open(kTableB, serverB, 0, true);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // Both frames go to B's server only. The first sets B's number of seats to 4 and its switch time
  // to 1000 ms; the second lists two players.
  const std::vector<std::string> frames = {
      FakeGameServer::Frame("p240", R"("f2":9000000000002,"f4":4,"f7":false,"f25":1000)"),
      FakeGameServer::Frame("p238", R"("f1":[{"f1":"Asha","f2":8000000000042,"f3":0},{"f1":"Ravi","f2":7,"f3":1}])")};
  // The wait is for the result of the second frame.
  ASSERT_TRUE(Server(serverB, frames, [&] { return b->mActivePlayers.size() == 2; }));
  EXPECT_EQ(b->mTotalPlayers(), 4);
  // A keeps its 6 seats, although a record with 4 has arrived on the other connection.
  EXPECT_EQ(a->mTotalPlayers(), 6);
  EXPECT_TRUE(a->mActivePlayers.empty());
  // A table-id signal for B alone: only B shows its switch button.
  Bound<Net::SigShowSwitchTableBtn>()->Dispatch(kTableB);
  // B's switch time is 1000 ms, so 1.1 s is just enough for its button to appear.
  RunFor(1.1);
  EXPECT_TRUE(b->mSwitchBtn->gameObject()->activeSelf());
  EXPECT_FALSE(a->mSwitchBtn->gameObject()->activeSelf());
}

TEST_F(TableLifecycleTest, TheShownTableSwitchesAndClosingItBringsAnotherThenTheLobby) {
  FakeGameServer serverA, serverB;
  UiTable* a = Open(kTableA, serverA);
  UiTable* b = Open(kTableB, serverB, 1, true);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // The table opened first stays the shown one; opening B behind it must not light B's canvases.
  EXPECT_TRUE(CanvasesOn(a));
  EXPECT_TRUE(CanvasesOff(b));

  Bound<SigSwitchTab>()->Dispatch(kTableB, true);
  EXPECT_TRUE(CanvasesOn(b));
  EXPECT_TRUE(CanvasesOff(a));
  EXPECT_TRUE(sockets->_socketValue.Find(kTableB)->_isActiveTable);
  // An id without a screen leaves every table dark.
  Bound<SigSwitchTab>()->Dispatch(4242, true);
  EXPECT_TRUE(CanvasesOff(a));
  EXPECT_TRUE(CanvasesOff(b));
  // A is shown again before it is closed, because closing the shown table is what brings up
  // another one.
  Bound<SigSwitchTab>()->Dispatch(kTableA, false);

  // A timer of table B's own: closing A unregisters A's timers only, never every timer.
  b->RegisterTableTimer(VantrelGames::Timer::TimerHandler::Bind(b, [](float) {}), 5.0f);
  auto unregisterAll = Hear<VantrelGames::Timer::SigTimerUnregisterAll>();
  auto unregistered = Hear<VantrelGames::Timer::SigTimerUnregister, VantrelGames::Timer::TimerHandler>();

  // The recorders for switching and the lobby start only now, so the switches dispatched above are
  // not counted and whatever they hold comes from closing.
  auto switched = Hear<SigSwitchTab, int64_t, bool>();
  auto lobby = Hear<SigOpenLobby, int64_t>();
  // The handle turns false once the table is destroyed. The plain pointer a must not be used after
  // that.
  const engine::Handle<UiTable> aAlive(a);
  Bound<SigHideLoadedTable>()->Dispatch(kTableA);
  // The table is gone only after a frame has run, so the checks follow this step.
  Step();
  EXPECT_FALSE(aAlive);
  EXPECT_EQ(*switched, (std::vector<std::tuple<int64_t, bool>>{{kTableB, false}}));
  EXPECT_TRUE(CanvasesOn(b));
  EXPECT_TRUE(lobby->empty());
  EXPECT_EQ(sockets->_tableCount, 1);
  EXPECT_TRUE(unregisterAll->empty());
  // A had no timers of its own, so closing it has nothing to unregister; B's single timer is still
  // counted below.
  EXPECT_TRUE(unregistered->empty());
  EXPECT_EQ(b->TableTimerCount(), 1u);

  Bound<SigHideLoadedTable>()->Dispatch(kTableB);
  Step();
  // With no table left to switch to, the lobby is asked for, with the id of the table just closed.
  // B's one timer is unregistered by itself, not through the signal that drops them all.
  EXPECT_EQ(*lobby, (std::vector<std::tuple<int64_t>>{{kTableB}}));
  EXPECT_EQ(unregistered->size(), 1u);
  EXPECT_TRUE(unregisterAll->empty());
  EXPECT_EQ(sockets->_tableCount, 0);
}

TEST_F(TableLifecycleTest, ClosingABackgroundTableChangesNothingElse) {
  FakeGameServer serverA, serverB;
  UiTable* a = Open(kTableA, serverA);
  ASSERT_NE(Open(kTableB, serverB, 2, true), nullptr);
  auto switched = Hear<SigSwitchTab, int64_t, bool>();
  auto lobby = Hear<SigOpenLobby, int64_t>();
  Bound<SigHideLoadedTable>()->Dispatch(kTableB);
  Step();
  // B was not the shown table, so no other table has to take its place, and A stays lit and
  // active.
  EXPECT_TRUE(switched->empty());
  EXPECT_TRUE(lobby->empty());
  EXPECT_TRUE(CanvasesOn(a));
  EXPECT_TRUE(sockets->_socketValue.Find(kTableA)->_isActiveTable);
}

TEST_F(TableLifecycleTest, TheSwitchButtonShowsAfterTheTablesTimeAndAsksTheServerToSwitch) {
  struct Case {
    int64_t millis;
    double seconds;
  };
  // The wait is the table's time in seconds but never under half a second: 3000 ms gives 3.0,
  // while 0 and 200 ms both give 0.5.
  for (const Case& c : {Case{0, 0.5}, Case{3000, 3.0}, Case{200, 0.5}}) {
    SCOPED_TRACE(c.millis);
    FakeGameServer server;
    // Adding the milliseconds gives each round a table id of its own, so a table left from an
    // earlier round cannot answer for this one.
    const int64_t id = kTableA + c.millis;
    UiTable* table = Open(id, server);
    ASSERT_NE(table, nullptr);
    const std::string detail = R"("f2":)" + std::to_string(id) + R"(,"f4":6,"f25":)" + std::to_string(c.millis);
    // The table's record must have arrived before the button is asked for, because the wait is
    // taken from it.
    ASSERT_TRUE(Server(server, {FakeGameServer::Frame("p240", detail)},
                       [&] { return sockets->_socketValue.Find(id)->_TableDetail.has_value(); }));
    Bound<Net::SigShowSwitchTableBtn>()->Dispatch(id);
    // The clock stops 0.1 s short of the expected moment and then moves 0.2 s, to 0.1 s past it,
    // which pins the delay from both sides.
    RunFor(c.seconds - 0.1, 0.05);
    EXPECT_FALSE(table->mSwitchBtn->gameObject()->activeSelf());
    RunFor(0.2, 0.05);
    EXPECT_TRUE(table->mSwitchBtn->gameObject()->activeSelf());

    table->mSwitchBtn->OnClicked();
    RunFor(0.6, 0.05);
    ASSERT_TRUE(server.WaitForText(0, "p220"));
    // Each p220 text overwrites the result, so the last one sent decides. It has to carry reason
    // 1, the same value the session stores.
    bool sent = false;
    for (const std::string& text : server.Texts(0))
      if (text.find(R"("_id":"p220")") != std::string::npos) sent = text.find(R"("f1":1)") != std::string::npos;
    EXPECT_TRUE(sent);
    const Net::SocketModelBase* session = sockets->_socketValue.Find(id);
    EXPECT_EQ(session->_switchTableReason, 1);
    EXPECT_NE(session->_packetList.Find("p165"), nullptr);
    table->HideSwitchButton();
    EXPECT_FALSE(table->mSwitchBtn->gameObject()->activeSelf());
  }
}

TEST_F(TableLifecycleTest, TheLastGameBarClosesTheTableWhenItEmpties) {
  FakeGameServer server;
  UiTable* table = Open(kTableA, server);
  ASSERT_NE(table, nullptr);
  auto closed = Hear<Net::SigConnectionClosed, SM_CONNECTION_CLOSED>();
  // The player's choice of a last game is waited for on the session before the closing time is
  // sent, so the two records cannot be handled the wrong way round.
  ASSERT_TRUE(Server(server, {FakeGameServer::Frame("p140", R"("f1":8000000000042,"f2":true)")},
                     [&] { return sockets->_socketValue.Find(kTableA)->_isLastGameSelected; }));
  server.Send(0, {FakeGameServer::Frame("p159", R"("f1":2000)")});
  ASSERT_TRUE(Await([&] { return table->mUiProgressBar->enabled(); }, 0.02));
  // The bar runs for 2000 ms. After 1.5 s the table must still be open, and only the wait that
  // follows may see it close.
  RunFor(1.5, 0.1);
  EXPECT_TRUE(closed->empty());
  ASSERT_TRUE(Await([&] { return !closed->empty(); }, 0.1));
  EXPECT_EQ(std::get<0>(closed->front()).reason.value_or(""), "END_OF_HANDLING");
  EXPECT_EQ(std::get<0>(closed->front()).tableID, kTableA);
}

TEST_F(TableLifecycleTest, EveryGreetingOfTheServerEmptiesTheTableButOnlyTheFirstSetsItUp) {
  FakeGameServer server;
  UiTable* table = Open(kTableA, server);
  ASSERT_NE(table, nullptr);
  // Listening starts after Open, so the state change of the first set-up is not recorded and an
  // empty list means that the second greeting caused none.
  auto states = Hear<SigChangeGameState, int64_t, GameStateEnum>();
  UiCard* card = table->TableCard(5);
  ASSERT_NE(card, nullptr);
  // The card is put in the hand and made visible first; otherwise it would already look reset and
  // the checks below would prove nothing.
  card->SetState(CardState::GameDeck);
  card->SetVisibility(true);
  // A second greeting on the same connection: no second set-up, but the table is reset.
  server.Greet(0);
  ASSERT_TRUE(Await([&] { return card->State == CardState::CloseDeck; }));
  EXPECT_TRUE(states->empty());
  EXPECT_FALSE(card->gameObject()->activeSelf());
}

TEST_F(TableLifecycleTest, OnlyTheTablesOwnCardIdsAreLookedUp) {
  FakeGameServer server;
  UiTable* table = Open(kTableA, server);
  ASSERT_NE(table, nullptr);
  struct Case {
    int32_t id;
    bool found;
  };
  // Valid ids run from 0 to 105, two decks of 53 with a printed joker each, although the table
  // holds 108 card objects. An id is therefore not to be checked against the size of that list:
  // 106 would pass.
  for (const Case& c : {Case{0, true}, Case{105, true}, Case{52, true}, Case{-1, false}, Case{106, false},
                        Case{2704, false}, Case{11025, false}}) {
    SCOPED_TRACE(c.id);
    UiCard* card = table->TableCard(c.id);
    EXPECT_EQ(card != nullptr, c.found);
    if (card != nullptr) {
      EXPECT_EQ(card->mCardId, c.id);
    }
  }
  // An unknown id gives null and leaves a log line naming it, so callers have to test the result
  // before using it.
  EXPECT_TRUE(mLogs.Contains("card id 2704 is not one of the table's cards"));
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest
