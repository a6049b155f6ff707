// Seating at a table screen as the fake game server reports it: the opponents in the numbered slots
// round the local player, a refused seat closing the table, a full table, hostile player lists, and
// seat views reused when players come back.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/table/UiOpponentPlayerSeat.h"
#include "game/table/UiPlayer.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using testsupport::FakeGameServer;

// Each test opens a table against a fake server, sends it frames, waits until a condition on the
// table or on a heard signal holds, and then inspects slots, views and signals. The frame builders
// feed one another: Entry makes one player's record, Combined wraps records into a list, and
// TableDetail gives the seat count, which goes out ahead of the list. Tests that listen for
// signals register before sending, since the frames are what sets the signals off. Where a test
// opens more than one table, the ids count up from this base.
constexpr int64_t kTable = 9100000000001;

// {"f1":name,"f2":user id,"f3":seat}.
std::string Entry(int64_t userId, int32_t seat) {
  // The name is derived from the id, so user 101 in seat 1 becomes {"f1":"P101","f2":101,"f3":1}.
  return R"({"f1":"P)" + std::to_string(userId) + R"(","f2":)" + std::to_string(userId) + R"(,"f3":)" +
         std::to_string(seat) + "}";
}
// A comma goes in only once the list has text, so a single entry gets no separator and an empty
// vector gives "f1":[].
std::string Combined(const std::vector<std::string>& entries) {
  std::string list;
  for (const std::string& e : entries) list += (list.empty() ? "" : ",") + e;
  return FakeGameServer::Frame("p238", R"("f1":[)" + list + "]");
}
std::string TableDetail(int64_t tableId, int32_t seats) {
  return FakeGameServer::Frame("p240", R"("f2":)" + std::to_string(tableId) + R"(,"f4":)" + std::to_string(seats));
}

class TableSeatingTest : public TableScreenFixture {
protected:
  // Null and empty slots are left out, so comparing the whole map with an expected one also
  // catches an opponent in a slot that should be free.
  static std::map<int32_t, int64_t> Occupants(UiTable* table) {
    std::map<int32_t, int64_t> out;
    for (const auto& slot : table->mUiOpponentPlayerSeats)
      if (slot && !slot->IsEmptySeat()) out[slot->SeatID()] = slot->uiplayer()->UserId();
    return out;
  }
  static size_t Seated(UiTable* table) { return table->mActivePlayers.size(); }
};

TEST_F(TableSeatingTest, OpponentsTakeTheSlotsRoundTheLocalPlayer) {
  struct Case {
    int32_t players;
    int32_t localSeat;
    std::map<int32_t, int64_t> occupants;  // slot -> user id (100 + seat)
  };
  // Seats are counted onward from the local player with wrap-around while the slots run downwards:
  // with four players and the local one in seat 2, seats 3, 0 and 1 land in slots 4, 3 and 2. The
  // slots used depend on how many sit, not on the table's size, which is 6 in each case: two
  // players use slot 3 alone, and slot 5 is taken only with six.
  const Case cases[] = {
      {2, 0, {{3, 101}}},
      {3, 0, {{4, 101}, {2, 102}}},
      {4, 2, {{4, 103}, {3, 100}, {2, 101}}},
      {5, 0, {{4, 101}, {3, 102}, {2, 103}, {1, 104}}},
      {6, 5, {{5, 100}, {4, 101}, {3, 102}, {2, 103}, {1, 104}}},
  };
  int64_t id = kTable;
  // Held by pointer to the end of the test, so earlier servers outlive their case and the
  // reference taken below stays valid when the vector grows.
  std::vector<std::unique_ptr<FakeGameServer>> servers;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.players);
    servers.push_back(std::make_unique<FakeGameServer>());
    FakeGameServer& server = *servers.back();
    ++id;
    // The id was raised just before, so the first table is kTable + 1, and the last argument is
    // false for it and true for the four that follow.
    UiTable* table = Open(id, server, 0, id > kTable + 1);
    ASSERT_NE(table, nullptr);
    auto reported = Hear<SigOnTotalPlayersIntheTable, std::vector<engine::Handle<UiPlayer>>, int64_t>();
    std::vector<std::string> entries;
    for (int32_t seat = 0; seat < c.players; ++seat)
      entries.push_back(Entry(seat == c.localSeat ? kLocalPlayer : 100 + seat, seat));
    ASSERT_TRUE(Server(server, {TableDetail(id, 6), Combined(entries)}, [&] { return Seated(table) == size_t(c.players); }));
    EXPECT_EQ(Occupants(table), c.occupants);
    EXPECT_TRUE(table->mLocalPlayer->gameObject()->activeSelf());
    // Only the latest report is compared, so earlier ones with fewer players would not matter.
    ASSERT_FALSE(reported->empty());
    EXPECT_EQ(std::get<0>(reported->back()).size(), size_t(c.players));
    EXPECT_EQ(std::get<1>(reported->back()), id);
  }
}

TEST_F(TableSeatingTest, ARefusedSeatClosesTheTableAndTooManySeatedReportsItFull) {
  // Two seats, three players: the local player's record reports the table full.
  FakeGameServer fullServer;
  ASSERT_NE(Open(kTable, fullServer), nullptr);
  auto failed = Hear<Net::SigLoginFailed, SM_LOGIN_FAILED>();
  auto full = Hear<Net::SigTableFull, SM_TABLE_FULL>();
  auto closed = Hear<Net::SigConnectionClosed, SM_CONNECTION_CLOSED>();
  // The order of the entries matters: 101 and 102 come first and use up both seats, leaving none
  // when the local player's record is read.
  ASSERT_TRUE(Server(fullServer, {TableDetail(kTable, 2), Combined({Entry(101, 1), Entry(102, 2), Entry(kLocalPlayer, 0)})},
                     [&] { return !full->empty(); }));
  EXPECT_EQ(std::get<0>(full->front()).tableID, kTable);
  ASSERT_FALSE(failed->empty());
  EXPECT_EQ(std::get<0>(failed->front()).reason.value_or(""), "COULDNT_JOIN_TABLE");
  // A full table is reported without a closed connection. This also shows the listener is still
  // empty, so front() further down is the refused table's signal.
  EXPECT_TRUE(closed->empty());

  // Seat -1 for the local player: the table closes as a server close would.
  FakeGameServer refusedServer;
  ASSERT_NE(Open(kTable + 1, refusedServer, 0, true), nullptr);
  ASSERT_TRUE(Server(refusedServer, {FakeGameServer::Frame("p237", R"("f1":"Asha","f2":8000000000042,"f3":-1)")},
                     [&] { return !closed->empty(); }));
  EXPECT_EQ(std::get<0>(closed->front()).reason.value_or(""), "END_OF_HANDLING");
  EXPECT_EQ(std::get<0>(closed->front()).tableID, kTable + 1);
}

TEST_F(TableSeatingTest, AHostileListMakesNoMoreThanSixSeatViews) {
  FakeGameServer server;
  UiTable* table = Open(kTable, server);
  ASSERT_NE(table, nullptr);
  std::vector<std::string> entries{Entry(kLocalPlayer, 0)};
  // Ids 1001 to 1049 make a list of 50 with the local player, against the 6 seats announced.
  for (int32_t i = 1; i < 50; ++i) entries.push_back(Entry(1000 + i, i));
  ASSERT_TRUE(Server(server, {TableDetail(kTable, 6), Combined(entries)}, [&] { return Seated(table) >= 6; }));
  // The wait above ends as soon as six are seated; the extra time gives a seventh view the chance
  // to appear before the counts are checked.
  RunFor(0.2);
  EXPECT_EQ(table->mUiPlayers.size(), 6u);
  EXPECT_EQ(Seated(table), 6u);
  EXPECT_TRUE(mLogs.Contains("seat views is taken"));
}

TEST_F(TableSeatingTest, PlayersWhoLeaveFreeTheirViewsForThoseWhoCome) {
  FakeGameServer server;
  UiTable* table = Open(kTable, server);
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(Server(server, {TableDetail(kTable, 6), Combined({Entry(kLocalPlayer, 0), Entry(101, 1), Entry(102, 2)})},
                     [&] { return Seated(table) == 3; }));
  // Taken while three sit. The count must be the same after the newcomer arrives, which shows that
  // a view was reused and not added.
  const size_t views = table->mUiPlayers.size();
  // Kept by pointer so that the same object can be followed after its player has gone: first as
  // removed, later as the view of user 103.
  UiPlayer* leaving = nullptr;
  for (const auto& p : table->mActivePlayers)
    if (p->UserId() == 101) leaving = p.Get();
  ASSERT_NE(leaving, nullptr);

  // Not for good, then for good: off the table only the second time.
  server.Send(0, {FakeGameServer::Frame("p149", R"("f1":101,"f2":false)"), FakeGameServer::Frame("p149", R"("f1":101,"f2":true)")});
  ASSERT_TRUE(Await([&] { return Seated(table) == 2; }));
  EXPECT_FALSE(leaving->gameObject()->activeSelf());
  EXPECT_EQ(leaving->mPlayerStatus(), PlayerStatus::Removed);
  // A newcomer gets the freed view.
  ASSERT_TRUE(Server(server, {FakeGameServer::Frame("p237", R"("f1":"Meera","f2":103,"f3":3)")},
                     [&] { return Seated(table) == 3; }));
  EXPECT_EQ(table->mUiPlayers.size(), views);
  EXPECT_EQ(leaving->UserId(), 103);

  // A list without the opponents takes every one of them off; the local player stays.
  ASSERT_TRUE(Server(server, {Combined({Entry(kLocalPlayer, 0)})}, [&] { return Seated(table) == 1; }));
  // Views outlast their players: 102 and 103 are off the table by now, yet the views stay in
  // mUiPlayers with the status Removed.
  for (const auto& view : table->mUiPlayers)
    if (view.Get() != table->mLocalPlayer.Get()) {
      EXPECT_EQ(view->mPlayerStatus(), PlayerStatus::Removed);
    }
  EXPECT_EQ(table->mActivePlayers.front().Get(), table->mLocalPlayer.Get());
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest
