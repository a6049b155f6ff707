// The player and seat functions of GameExtensions on seat views: finding players, the turn order
// from the dealer, and placing opponents in the seat slots round the local player.
#include <gtest/gtest.h>

#include <map>

#include "engine/ui/RectTransform.h"
#include "game/table/GameExtensions.h"
#include "game/table/UiOpponentPlayerSeat.h"
#include "game/table/UiPlayer.h"
#include "support/EngineFixture.h"

namespace PelorinGames::Rummy {
namespace {

// Builds views and slots as bare game objects with only the fields GameExtensions is tested on, so
// no test here needs a table, a session or a seat record. The raw pointers are not the tests' to
// delete.
class SeatTest : public testsupport::EngineFixture {
protected:
  UiPlayer* Player(int64_t userId, int32_t seat, bool local = false, const std::string& name = {}) {
    engine::GameObject* node = engine::GameObject::Create("Player" + std::to_string(userId));
    node->AddComponent<engine::RectTransform>();
    UiPlayer* player = node->AddComponent<UiPlayer>();
    player->UserId(userId);
    player->SeatId(seat);
    player->mIsLocalPlayer = local;
    // An unnamed player gets its name from its id: Player(20, 2) becomes "p20".
    player->mPlayerName = name.empty() ? "p" + std::to_string(userId) : name;
    return player;
  }
  // Slots 1 to 5, as the table's layout has them.
  std::vector<UiOpponentPlayerSeat*> Slots(std::vector<int32_t> ids = {1, 2, 3, 4, 5}) {
    std::vector<UiOpponentPlayerSeat*> slots;
    for (int32_t id : ids) {
      engine::GameObject* node = engine::GameObject::Create("Slot" + std::to_string(id));
      node->AddComponent<engine::RectTransform>();
      slots.push_back(node->AddComponent<UiOpponentPlayerSeat>());
      slots.back()->seatSequenceId = id;
    }
    return slots;
  }
  // Slot id -> the user id of its occupant, for the occupied slots.
  static std::map<int32_t, int64_t> Occupants(const std::vector<UiOpponentPlayerSeat*>& slots) {
    // Empty slots get no entry, so comparing the whole map also proves that every slot it does not
    // list is empty.
    std::map<int32_t, int64_t> out;
    for (const UiOpponentPlayerSeat* slot : slots)
      if (!slot->IsEmptySeat()) out[slot->SeatID()] = slot->uiplayer()->UserId();
    return out;
  }
  static std::vector<IPlayerSeat*> Seats(const std::vector<UiPlayer*>& players) {
    // A vector of UiPlayer* does not convert to one of IPlayerSeat*; the range constructor
    // converts pointer by pointer.
    return std::vector<IPlayerSeat*>(players.begin(), players.end());
  }
};

// Opponents are taken in rising seat order from the one after the local player, wrapping past the
// highest seat, and fill the slots downwards. With five players and the local one on seat 3, seats
// 4, 5, 1, 2 go to slots 4, 3, 2, 1.
TEST_F(SeatTest, OpponentsTakeTheSlotsRoundTheLocalPlayerBySeatOrder) {
  struct Case {
    const char* what;
    std::vector<int32_t> seats;  // user id = seat id x 10; the local player on seat `local`
    int32_t local;
    std::map<int32_t, int64_t> occupants;
  };
  // Seat ids start at 1, so local = 0 marks nobody as local.
  const Case cases[] = {
      {"two players", {1, 2}, 1, {{3, 20}}},
      {"three, local in the middle", {1, 2, 3}, 2, {{4, 30}, {2, 10}}},
      {"four", {1, 2, 3, 4}, 1, {{4, 20}, {3, 30}, {2, 40}}},
      {"five, listed out of seat order", {5, 3, 1, 4, 2}, 3, {{4, 40}, {3, 50}, {2, 10}, {1, 20}}},
      {"six", {1, 2, 3, 4, 5, 6}, 4, {{5, 50}, {4, 60}, {3, 10}, {2, 20}, {1, 30}}},
      {"seven: only the next one, in slot 3", {1, 2, 3, 4, 5, 6, 7}, 1, {{3, 20}}},
      {"two without a local player: all emptied", {1, 2}, 0, {}},
      {"one opponent alone: slot 3, the others left as they were", {2}, 0, {{1, 99}, {3, 20}}},
      {"the local player alone: slots left as they were", {1}, 1, {{1, 99}}},
  };
  for (const Case& c : cases) {
    std::vector<UiPlayer*> players;
    for (int32_t seat : c.seats) players.push_back(Player(seat * 10, seat, seat == c.local));
    std::vector<UiOpponentPlayerSeat*> slots = Slots();
    // Shows whether the call empties slots: user 99 must be gone from slot 1 after every list of
    // two or more players, and stays only when the list holds a single one.
    slots[0]->AddPlayer(Player(99, 9));  // an earlier occupant
    GameExtensions::ArrangeSeatsOfOpponent(Seats(players), slots);
    EXPECT_EQ(Occupants(slots), c.occupants) << c.what;
    // User 99 was put in by AddPlayer directly, so the checks of parent and user id cover only
    // occupants the arranging placed.
    for (const UiOpponentPlayerSeat* slot : slots)
      if (!slot->IsEmptySeat() && slot->uiplayer()->UserId() != 99) {
        auto* view = dynamic_cast<UiPlayer*>(slot->uiplayer());
        EXPECT_EQ(view->gameObject()->GetParent(), slot->gameObject()) << c.what << ": the view moves under its slot";
        EXPECT_EQ(slot->mUserID(), view->UserId());
      }
  }
}

TEST_F(SeatTest, AMissingSlotIsSkippedOrLogged) {
  std::vector<UiOpponentPlayerSeat*> slots = Slots({1, 2, 4, 5});
  // Four players use slots 4, 3 and 2 in turn. User 30 falls on the absent slot 3 and is passed
  // over, while user 40 still gets slot 2 rather than moving up.
  GameExtensions::ArrangeSeatsOfOpponent(Seats({Player(10, 1, true), Player(20, 2), Player(30, 3), Player(40, 4)}), slots);
  EXPECT_EQ(Occupants(slots), (std::map<int32_t, int64_t>{{4, 20}, {2, 40}})) << "no slot 3: that opponent stays out";
  // Cleared so that the entry found below can only come from the next call.
  mLogs.Clear();
  // A lone opponent can go only to slot 3. Without it the failure ends up in the log, and the call
  // still returns normally.
  GameExtensions::ArrangeSeatsOfOpponent(Seats({Player(50, 2)}), slots);
  EXPECT_TRUE(mLogs.Contains("ArrangeSeats: ", engine::LogKind::Exception));
}

TEST_F(SeatTest, ASlotWhoseOccupantsViewIsDestroyedIsEmpty) {
  std::vector<UiOpponentPlayerSeat*> slots = Slots({3});
  UiPlayer* opponent = Player(20, 2);
  slots[0]->AddPlayer(opponent);
  // Proves the slot was filled first, so the null below comes from the destruction.
  ASSERT_EQ(slots[0]->uiplayer(), opponent);
  E().DestroyImmediate(opponent->gameObject());
  EXPECT_TRUE(slots[0]->IsEmptySeat());
  EXPECT_EQ(slots[0]->uiplayer(), nullptr);
  // The id outlives the view, so only IsEmptySeat tells whether the slot is taken.
  EXPECT_EQ(slots[0]->mUserID(), 20) << "the user id stays";
}

// The players are listed by seat as 2, 4, 1, 3, so numbering by list position would fail here.
TEST_F(SeatTest, TurnNumbersStartAtTheDealerAndGoRoundTheSeats) {
  std::vector<UiPlayer*> players{Player(1, 2), Player(2, 4), Player(3, 1), Player(4, 3)};
  GameExtensions::SetTurnSequenceId(players);
  for (const UiPlayer* p : players) EXPECT_EQ(p->mTurnSeqCounter(), 0) << "no dealer: nothing changes";
  players[3]->IsDealer = true;  // seat 3
  GameExtensions::SetTurnSequenceId(players);
  std::map<int32_t, int32_t> bySeat;
  for (const UiPlayer* p : players) bySeat[p->SeatId()] = p->mTurnSeqCounter();
  EXPECT_EQ(bySeat, (std::map<int32_t, int32_t>{{3, 0}, {4, 1}, {1, 2}, {2, 3}}));
  // players[0] sits on seat 2, the last one reached from the dealer on seat 3; the exposed data
  // must carry the same number as the counter.
  EXPECT_EQ(players[0]->ExposeData().TurnSequenceNumber, 3);
}

TEST_F(SeatTest, PlayersAreFoundByIdNameAndOrder) {
  // The negative id and the two names differing only in case are there for the sign and
  // exact-match checks below.
  std::vector<UiPlayer*> players{Player(-7, 1, false, "Asha"), Player(20, 2, true, "Bala"), Player(30, 3, false, "asha")};
  EXPECT_EQ(GameExtensions::GetPlayer(players, 20), players[1]);
  EXPECT_EQ(GameExtensions::GetPlayer(players, 21), nullptr);
  EXPECT_EQ(GameExtensions::GetPlayerByName(players, "asha"), players[2]) << "exact comparison";
  EXPECT_EQ(GameExtensions::GetPlayerByName(players, "Chitra"), nullptr);
  EXPECT_EQ(GameExtensions::GetPlayerNames(players), (std::vector<std::string>{"Asha", "Bala", "asha"}));
  EXPECT_EQ(GameExtensions::GetNextPlayer(players, players[0]), players[1]);
  EXPECT_EQ(GameExtensions::GetNextPlayer(players, players[2]), players[0]) << "after the last comes the first";
  EXPECT_EQ(GameExtensions::GetNextPlayer(players, Player(40, 4)), players[0]) << "one not in the list";
  EXPECT_EQ(GameExtensions::GetNextPlayer({}, players[0]), nullptr);
  // Read as unsigned 32-bit, -7 would become 4294967289 and match nobody.
  EXPECT_TRUE(GameExtensions::IsActivePlayer(players, -7)) << "widened with its sign";
  // User 30 is in the list but the local flag is on user 20, so this result does not depend on the
  // flag.
  EXPECT_TRUE(GameExtensions::IsLocalPlayerPlayer(players, 30));
  EXPECT_FALSE(GameExtensions::IsActivePlayer(players, 31));
}

}  // namespace
}  // namespace PelorinGames::Rummy
