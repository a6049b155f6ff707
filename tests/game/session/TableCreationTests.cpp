// A table made by its creation sequence (cards, template, socket object) against the fake game server
// on 127.0.0.1, with no table screen layer installed: the table's own connection monitor takes it
// through a dropped connection, a quit while reconnecting stays final, and the purge of the removed
// table takes its cards, its socket object and its monitor along.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/content/AssetConfigData.h"
#include "framework/content/ContentFixture.h"
#include "framework/ui/UiEngineComponents.h"
#include "game/cards/CardModel.h"
#include "game/cards/UiCard.h"
#include "game/session/RummyServerConnectionMonitor.h"
#include "support/FakeGameServer.h"
#include "tests/game/session/SessionTestKit.h"

namespace PelorinGames::Networking {
namespace {

using testsupport::FakeGameServer;
namespace R = Rummy;

constexpr int64_t kTable = 12;

class TableCreationTest : public testkit::SessionFixtureOn<contenttest::ContentFixture> {
protected:
  void SetUp() override {
    VantrelGames::RegisterEngineUiComponents();
    R::RegisterCardComponents();
    // The shipped card template stands in for the table template: what counts here is that it loads.
    auto mapping = std::make_shared<VantrelGames::AssetLoading::AssetConfigData>();
    mapping->Configs = std::vector<VantrelGames::AssetLoading::AssetConfig>{{"card", "cards1/PfCard"},
                                                                            {"tablepoints", "cards1/PfCard"}};
    VantrelGames::AssetLoading::AssetConfigData::mInstance = mapping;
    StartReady();
    cards = Bound<R::CardModel>();
    Bound<R::PlayerModel>()->initData = R::InitData{};
  }

  // The host's start of a points table on `server`, then its creation sequence; waits for the join.
  void Create(FakeGameServer& server) {
    R::GameStartData start;
    start.tableInstanceId = kTable;
    start.serverURL = "ws://";
    start.gameIP = server.Url().substr(5);  // "127.0.0.1:<port>/table"
    start.gameVariant = R::GameVariant::Points;
    start.numPlayers = 2;
    games->gameStartData[kTable] = start;
    sockets->_socketValue.Set(kTable, SocketModelBase{})._isActiveTable = true;
    Bound<R::SigCreateTable>()->Dispatch(kTable, std::string("cards1/CardAtlas"), int32_t(2));
    ASSERT_TRUE(RunUntil([&] { return Session() && Session()->_isLoggedIn; }));
  }
  SocketModelBase* Session() { return sockets->_socketValue.Find(kTable); }

  std::shared_ptr<R::CardModel> cards;
};

TEST_F(TableCreationTest, TheTablesMonitorReconnectsADroppedConnectionAndAQuitWhileReconnectingIsFinal) {
  FakeGameServer server;
  Create(server);
  RummyServerConnectionMonitor* monitor = MonitorOf(kTable);
  ASSERT_NE(monitor, nullptr);
  EXPECT_EQ(monitor->mTableid, kTable);
  EXPECT_EQ(monitor->gameObject()->GetComponents<RummyServerConnectionMonitor>().size(), 1u);
  ASSERT_TRUE(RunUntil([&] { return server.Count(0, "ping") >= 1; }));

  // Dropped without a close: the monitor hears the abnormal close and the table joins again.
  server.Drop(0);
  ASSERT_TRUE(RunUntil([&] { return server.ConnectionCount() >= 2 && Session()->_isLoggedIn; }));
  EXPECT_EQ(server.Count(1, "p194"), 1u);
  EXPECT_FALSE(Session()->_isReconnecting);

  // Dropped again, never greeted again: the player leaves while the table is reconnecting.
  server.GreetOnOpen(false);
  server.Drop(1);
  ASSERT_TRUE(RunUntil([&] { return Session()->_isReconnecting && server.ConnectionCount() >= 3; }));
  Bound<SigInitiateLeaveTable>()->Dispatch(false, std::tuple<int64_t, int64_t>{1, kTable});
  Step();
  EXPECT_TRUE(Session()->_isSocketDestroyed);
  EXPECT_EQ(MonitorOf(kTable), nullptr);  // gone with the socket object
  const size_t connections = server.ConnectionCount();
  RunFor(40.0, 0.5);
  EXPECT_EQ(server.ConnectionCount(), connections);  // never rejoined
}

TEST_F(TableCreationTest, ThePurgeOfARemovedTableDropsItsCardsSocketAndMonitor) {
  FakeGameServer server;
  Create(server);
  ASSERT_EQ(cards->GetCards(kTable).size(), 108u);
  const engine::Handle<engine::GameObject> root = cards->cardsRoot.at(kTable);
  const engine::Handle<RummyServerConnectionMonitor> monitor(MonitorOf(kTable));
  ASSERT_TRUE(root);
  ASSERT_TRUE(monitor);
  // Another table that is still in play keeps everything.
  sockets->_socketValue.Set(3, SocketModelBase{});
  const engine::Handle<engine::GameObject> otherRoot(engine::GameObject::Create("CardsRoot"));
  cards->cardsRoot[3] = otherRoot;
  cards->cards[3] = {};

  Session()->_isTableRemoved = true;
  Bound<R::SigRemoveUnusedKey>()->Dispatch();
  Step();
  EXPECT_FALSE(cards->cards.contains(kTable));
  EXPECT_FALSE(cards->cardsRoot.contains(kTable));
  EXPECT_FALSE(root);
  EXPECT_FALSE(monitor);
  EXPECT_TRUE(cards->cards.contains(3));
  EXPECT_TRUE(otherRoot);
  ASSERT_TRUE(RunUntil([&] { return server.Raw().Connections()[0].ended; }));
}

}  // namespace
}  // namespace PelorinGames::Networking
