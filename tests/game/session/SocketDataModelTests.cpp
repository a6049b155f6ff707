// The sessions of the open tables: their starting state, their order, and the look-ups over them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/protocol/records/DealRecords.h"
#include "game/session/SocketDataModel.h"
#include "support/EngineFixture.h"

namespace PelorinGames::Networking {
namespace {

using Rummy::AppType;

// Every test gets a fresh model and calls its look-ups directly, so no signal, command or socket
// takes part and the results depend only on the fields the test sets.
class SocketDataModelTest : public testsupport::EngineFixture {
protected:
  // Set on an id that is already there replaces its session with a fresh one, so adding twice also
  // resets every flag. The reference returned is the stored session itself, so writes through it
  // reach the model.
  SocketModelBase& Add(int64_t id) { return model._socketValue.Set(id, SocketModelBase{}); }

  SocketDataModel model;
};

TEST_F(SocketDataModelTest, ANewSessionStartsAtItsZeroValuesButTheBuyInFee) {
  const SocketModelBase& s = Add(7);
  EXPECT_FLOAT_EQ(s._buyInFee, -1.0f);
  EXPECT_FALSE(s._tableName.has_value());
  EXPECT_EQ(s._webSocket, nullptr);
  EXPECT_FALSE(s._parentTransform);
  EXPECT_FALSE(s._TableDetail.has_value());
  EXPECT_TRUE(s.savedPlayerStatus.empty());
  EXPECT_TRUE(s._packetList.empty());
  EXPECT_EQ(s._localPlayerStatus, Rummy::PlayerStatus::Active);
  EXPECT_EQ(s._tournamentStatus, Rummy::TournamentStatus::NONE);
  EXPECT_EQ(s._GameStateEnum, Rummy::GameStateEnum::NONE);
  EXPECT_EQ(s._GameLogGameStates, Rummy::GameLogGameStates::WAITING_TO_JOIN_GAME);
  EXPECT_FALSE(s._connectionEstablished || s._isReconnecting || s._isSocketDestroyed || s._isActiveTable);
  EXPECT_EQ(s._HandId, 0);
  EXPECT_EQ(s._WinnerID, 0);
  EXPECT_EQ(model._tableCount, 0);
  EXPECT_FALSE(model.isFTUEDisplaying);
}

TEST_F(SocketDataModelTest, TableIdsAndTheActiveTableFollowTheOrderOfAdding) {
  // Each id is written with a space before it, so no sessions give an empty string and three give
  // a string that starts with a space.
  EXPECT_EQ(model.GetTableIDS(), "");
  EXPECT_EQ(model.GetActiveTableID(), 0);

  Add(303);
  Add(101);
  Add(202);
  EXPECT_EQ(model.GetTableIDS(), " 303 101 202");
  EXPECT_EQ(model.GetActiveTableID(), 0);  // sessions, but none on screen

  // 202 is marked before 101, so the answer 101 shows that the time of marking does not count. The
  // later answer 303 shows that the lowest id does not win either.
  model._socketValue.At(202)._isActiveTable = true;
  model._socketValue.At(101)._isActiveTable = true;
  EXPECT_EQ(model.GetActiveTableID(), 101);  // the first added of the two

  // A replaced leftover session keeps its place.
  Add(303)._isActiveTable = true;
  EXPECT_EQ(model.GetTableIDS(), " 303 101 202");
  EXPECT_EQ(model.GetActiveTableID(), 303);
}

TEST_F(SocketDataModelTest, RemovedSessionsLeaveTheIdListButStayActiveWhileMarkedSo) {
  Add(101)._isTableRemoved = true;
  Add(202);
  EXPECT_EQ(model.GetTableIDS(), " 202");
  // The removed flag filters the id list only; the look-up of the active table goes by
  // _isActiveTable alone.
  model._socketValue.At(101)._isActiveTable = true;
  EXPECT_EQ(model.GetActiveTableID(), 101);

  model._socketValue.At(202)._isTableRemoved = true;
  EXPECT_EQ(model.GetTableIDS(), "");
}

TEST_F(SocketDataModelTest, PracticeTablesOfTheCashApplicationAndTheWinnersCongratulations) {
  Rummy::PlayerModel players;
  // The player's data is optional and has to be created before its fields are set; the last check
  // of this test covers a player without it.
  players.initData.emplace();
  players.initData->playerId = 55;

  struct Case {
    const char* what;
    AppType app;
    bool cashTable;
    int64_t winner;
    int32_t tableCount;
    bool multiTable;
    bool practice;
    bool congratulate;
  };
  // A practice table needs the cash application and a table that is not a cash table. The
  // congratulation also needs the local player (55) as winner, and is held back only when more
  // than one table is open and multi-table play is on: 2 tables with it give false, 2 without it
  // or 1 with it give true.
  const Case cases[] = {
      {"the free application has no practice tables", AppType::Free, false, 55, 1, false, false, false},
      {"a cash table is no practice table", AppType::Cash, true, 55, 1, false, false, false},
      {"the local player won a practice table", AppType::Cash, false, 55, 1, false, true, true},
      {"another player won", AppType::Cash, false, 56, 1, false, true, false},
      {"several tables open with multi-table play", AppType::Cash, false, 55, 2, true, true, false},
      {"several tables open without multi-table play", AppType::Cash, false, 55, 2, false, true, true},
      {"one table open with multi-table play", AppType::Cash, false, 55, 1, true, true, true},
  };
  for (const Case& c : cases) {
    // Adding table 9 again clears what the previous row left in the session. The table count and
    // the multi-table flag live outside it, so each row sets them itself.
    SocketModelBase& s = Add(9);
    s._isCashGame = c.cashTable;
    s._WinnerID = c.winner;
    model._tableCount = c.tableCount;
    players.initData->isMultiTableEnabled = c.multiTable;
    EXPECT_EQ(model.IsCashApp_PracticeGame(9, c.app), c.practice) << c.what;
    EXPECT_EQ(model.IsShowCongratulationPopupToWinner(players, 9, c.app), c.congratulate) << c.what;
  }
  // The running application is the free one.
  EXPECT_FALSE(model.IsCashApp_PracticeGame(9));

  // Table 9 would still congratulate player 55; without the player's data the look-up answers
  // false instead of reading it.
  Rummy::PlayerModel noPlayerYet;
  EXPECT_FALSE(model.IsShowCongratulationPopupToWinner(noPlayerYet, 9, AppType::Cash));
}

TEST_F(SocketDataModelTest, APendingRequestCanBeSentAgainWithoutKnowingItsRecordType) {
  SocketModelBase& s = Add(4);
  auto request = std::make_shared<Rummy::SM_DISCARD_TO_FACE_UP>();
  request->tableID = 4;
  // The list keeps the record through a common base next to the exact text to send, so a repeat
  // needs neither the concrete type nor a new serialisation.
  s._packetList.Set("p111", PendingRequest{request, R"({"_id":"p111","socketid":4})"});
  s._packetList.Set("p113", PendingRequest{std::make_shared<Rummy::SM_DREW_FROM_OPEN>(), "{}"});

  const PendingRequest* pending = s._packetList.Find("p111");
  ASSERT_NE(pending, nullptr);
  // The test never sets _id; it comes with the record type.
  EXPECT_EQ(pending->record->_id, "p111");
  EXPECT_EQ(pending->record->tableID, 4);
  EXPECT_EQ(pending->text, R"({"_id":"p111","socketid":4})");
  EXPECT_EQ(s._packetList.begin()->first, "p111");  // in the order sent

  // Remove tells whether the entry was there, so a second removal of the same id is harmless and
  // returns false. The pointer from Find is not used after this.
  EXPECT_TRUE(s._packetList.Remove("p111"));
  EXPECT_FALSE(s._packetList.Remove("p111"));
  EXPECT_EQ(s._packetList.size(), 1u);
}

}  // namespace
}  // namespace PelorinGames::Networking
