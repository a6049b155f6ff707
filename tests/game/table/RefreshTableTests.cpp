// The refresh button on a table talking to the fake game server: one outstanding request, the end
// of a refresh on the update that follows its full state (cursor off 0.25 s later, the button
// 0.2 s after that), an earlier update ending nothing, the 10 s time-out of a lost answer, and the
// eliminated player's refresh closing the table as a kick.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "framework/content/UiLoadingScreen.h"
#include "game/table/overlays/UiRefreshTable.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using testsupport::FakeGameServer;
using VantrelGames::AssetLoading::UiLoadingCursor;

constexpr int64_t kTable = 9200000000401;

class RefreshTableTest : public TableScreenFixture {
protected:
  void SetUp() override {
    TableScreenFixture::SetUp();
    table = Open(kTable, server);
    ASSERT_NE(table, nullptr);
    refresh = table->mUiRefreshTable.Get();
    ASSERT_NE(refresh, nullptr);
    ASSERT_TRUE(Session()._connectionEstablished);
    statuses = Hear<SigRefreshStatus, RefreshStatus, int64_t>();
    updates = Hear<Net::SigUpdateTable, SM_UPDATE_TABLE>();
    fullStates = Hear<Net::SigFullGameState, SM_FULL_GAME_STATE>();
  }
  Net::SocketModelBase& Session() { return *sockets->_socketValue.Find(kTable); }
  bool Loading() { return Session()._isLoadingActive; }
  RefreshStatus LastStatus() const { return statuses->empty() ? RefreshStatus::None : std::get<0>(statuses->back()); }
  // Sends frames and runs frames of no length until `count` updates have come: the clock stands
  // still while the server answers.
  void Deliver(std::vector<std::string> frames, size_t fullStateCount, size_t updateCount) {
    server.Send(0, std::move(frames));
    ASSERT_TRUE(Await([&] { return fullStates->size() >= fullStateCount && updates->size() >= updateCount; }, 0.0));
  }
  static std::string Update() { return FakeGameServer::Frame("p240", R"("f2":9200000000401,"f4":6)"); }

  FakeGameServer server;
  UiTable* table = nullptr;
  UiRefreshTable* refresh = nullptr;
  std::shared_ptr<std::vector<std::tuple<RefreshStatus, int64_t>>> statuses;
  std::shared_ptr<std::vector<std::tuple<SM_UPDATE_TABLE>>> updates;
  std::shared_ptr<std::vector<std::tuple<SM_FULL_GAME_STATE>>> fullStates;
};

TEST_F(RefreshTableTest, ARefreshEndsOnTheUpdateAfterItsFullStateWithTheCursorFirstAndTheButtonLater) {
  const int cursors = UiLoadingCursor::ShowCount();
  refresh->OnRefreshGameClicked();
  ASSERT_TRUE(server.WaitForText(0, "p209"));
  EXPECT_TRUE(Loading());
  EXPECT_EQ(UiLoadingCursor::ShowCount(), cursors + 1);
  EXPECT_FALSE(refresh->mRefreshBtn->IsInteractive());
  EXPECT_EQ(LastStatus(), RefreshStatus::Processing);

  // A second request while one is awaited sends nothing but blocks the cards again.
  const size_t heard = statuses->size();
  Bound<SigGetFullGameState>()->Dispatch(kTable);
  EXPECT_EQ(statuses->size(), heard + 1);
  EXPECT_EQ(LastStatus(), RefreshStatus::Processing);

  // An update that was on its way before the full state ends nothing.
  Deliver({Update()}, 0, 1);
  RunFor(1.0);
  EXPECT_TRUE(Loading());

  Deliver({FakeGameServer::Frame("p118", R"("f15":"INITIALIZED","f5":-1,"f25":-1)"), Update()}, 1, 2);
  Step(0.24);
  EXPECT_TRUE(Loading()) << "the cursor stays a quarter second";
  Step(0.02);
  EXPECT_FALSE(Loading());
  EXPECT_EQ(UiLoadingCursor::ShowCount(), cursors);
  EXPECT_EQ(LastStatus(), RefreshStatus::Completed);
  EXPECT_FALSE(refresh->mRefreshBtn->IsInteractive());
  Step(0.18);
  EXPECT_FALSE(refresh->mRefreshBtn->IsInteractive()) << "the button waits 0.2 s more";
  Step(0.03);
  EXPECT_TRUE(refresh->mRefreshBtn->IsInteractive());
  EXPECT_EQ(server.Count(0, "p209"), 1u) << "one request for the two asks";

  // The next refresh sends a new request.
  refresh->OnRefreshGameClicked();
  EXPECT_TRUE(server.WaitForText(0, "p209", 2));
}

TEST_F(RefreshTableTest, ALostAnswerEndsTheRefreshAfterTenSeconds) {
  const int cursors = UiLoadingCursor::ShowCount();
  refresh->OnRefreshGameClicked();
  ASSERT_TRUE(server.WaitForText(0, "p209"));
  RunFor(9.9);
  EXPECT_TRUE(Loading());
  EXPECT_EQ(LastStatus(), RefreshStatus::Processing);
  Step(0.2);
  EXPECT_FALSE(Loading());
  EXPECT_EQ(UiLoadingCursor::ShowCount(), cursors);
  EXPECT_NE(LastStatus(), RefreshStatus::Processing) << "the cards take input again";
  EXPECT_TRUE(refresh->mRefreshBtn->IsInteractive());

  // A refresh that ended in time is not ended again by the time-out.
  refresh->OnRefreshGameClicked();
  ASSERT_TRUE(server.WaitForText(0, "p209", 2));
  Deliver({FakeGameServer::Frame("p118", R"("f15":"INITIALIZED","f5":-1,"f25":-1)"), Update()}, 1, 1);
  RunFor(0.5);
  const size_t heard = statuses->size();
  RunFor(10.0);
  EXPECT_EQ(statuses->size(), heard);
}

TEST_F(RefreshTableTest, WhileDisconnectedOnlyAnEliminatedPlayersRefreshClosesTheTableAsAKick) {
  const auto closes = Hear<Net::SigConnectionClosed, SM_CONNECTION_CLOSED>();
  Session()._connectionEstablished = false;
  refresh->OnRefreshGameClicked();
  RunFor(1.0);
  EXPECT_FALSE(Loading());
  EXPECT_TRUE(closes->empty());
  EXPECT_EQ(server.Count(0, "p209"), 0u);

  Session()._tournamentStatus = TournamentStatus::ROUND_LOOSE;
  refresh->OnRefreshGameClicked();
  EXPECT_TRUE(Loading());
  Step(0.15);
  EXPECT_TRUE(closes->empty());
  Step(0.1);
  ASSERT_EQ(closes->size(), 1u);
  EXPECT_EQ(std::get<0>(closes->back()).reason, std::optional<std::string>("KICK"));
  EXPECT_EQ(std::get<0>(closes->back()).tableID, kTable);
  EXPECT_EQ(server.Count(0, "p209"), 0u);
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest
