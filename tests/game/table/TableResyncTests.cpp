// A table rebuilt from the fake game server's word: the hand in the server's groups (ids with gaps
// lose no card; a mismatch keeps the order of first appearance), the open deck and the joker
// marks, drop points by the first round, an unknown state taken as NONE, and hostile records
// refused whole with a fresh request, a bounded number of times in a row.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "game/cards/UiCard.h"
#include "game/table/decks/UiOpenDeck.h"
#include "game/table/overlays/UiRefreshTable.h"
#include "game/table/hand/UiGroupElements.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using testsupport::FakeGameServer;

constexpr int64_t kTable = 9200000000501;

// One hand record as the server sends it: the card id, the id of its group, and its place within
// that group. Group ids need not be consecutive, and the order in which records are listed need
// not match the order ids.
struct Entry {
  int card, group, order;
};

std::string HandJson(const std::vector<Entry>& hand) {
  std::string json = "[";
  for (const Entry& e : hand) {
    // The length is 1 only while the opening bracket stands alone, so the first record gets no
    // comma and an empty hand gives "[]".
    if (json.size() > 1) json += ",";
    json += fmt::format(R"({{"f1":{0},"f2":{1},"f4":{2}}})", e.card, e.group, e.order);
  }
  return json + "]";
}

// 13 cards: group ids 0, 0, 1, 1, 1 with order ids 1, 0, 2, 0, 1, then two groups of four.
std::vector<Entry> Hand13() {
  std::vector<Entry> hand{{10, 0, 1}, {11, 0, 0}, {12, 1, 2}, {13, 1, 0}, {14, 1, 1}};
  // Index i gives card 20 + i: i = 5 becomes card 25 in group 3 at order 1.
  for (int i = 0; i < 8; ++i) hand.push_back({20 + i, 2 + i / 4, i % 4});
  return hand;
}

class TableResyncTest : public TableScreenFixture {
protected:
  // The listeners are added once the table is open, so the records hold nothing from the opening
  // itself. A failed open is a fatal failure here, and googletest then skips the test body.
  void SetUp() override {
    TableScreenFixture::SetUp();
    table = Open(kTable, server);
    ASSERT_NE(table, nullptr);
    states = Hear<SigChangeGameState, int64_t, GameStateEnum>();
    fullStates = Hear<Net::SigFullGameState, SM_FULL_GAME_STATE>();
    Session()._TableDetail.emplace();
    // The two scores differ so that the drop points tell which one the table picked.
    Session()._TableDetail->firstDropScore = 20;
    Session()._TableDetail->midDropScore = 40;
  }
  // Dereferences the lookup directly, so it may be called only once the table has opened and its
  // session is in the map.
  Net::SocketModelBase& Session() { return *sockets->_socketValue.Find(kTable); }

  // Sends a full state and runs frames until the table has heard it.
  void FullState(const std::string& members) {
    // Counted before sending, so a state heard earlier cannot satisfy the wait.
    const size_t heard = fullStates->size();
    server.Send(0, {FakeGameServer::Frame("p118", members)});
    ASSERT_TRUE(Await([&] { return fullStates->size() > heard; }));
  }
  // A running state with open card 40, joker card 3, no finish card and the turn with player 7,
  // who is not the local player. `more` goes in after the hand, so it must begin with a comma; it
  // may name a member a second time to override the value given here.
  static std::string Running(const std::vector<Entry>& hand, const std::string& more = {}) {
    return R"("f15":"RUNNING","f5":40,"f6":3,"f25":-1,"f9":7,"f10":20000,"f11":30000,"f13":)" + HandJson(hand) + more;
  }
  // Card ids as the table holds them, group by group, so a comparison checks the order of the
  // groups as well as the order inside each.
  std::vector<std::vector<int>> Groups() const {
    std::vector<std::vector<int>> groups;
    for (const auto& group : table->mGroupElements) {
      auto& ids = groups.emplace_back();
      for (UiCard* card : group->GetCards()) ids.push_back(card->mCardId);
    }
    return groups;
  }

  FakeGameServer server;
  UiTable* table = nullptr;
  // Shared with the listener that fills it, so a later dispatch still has a live vector to write
  // to.
  std::shared_ptr<std::vector<std::tuple<int64_t, GameStateEnum>>> states;
  std::shared_ptr<std::vector<std::tuple<SM_FULL_GAME_STATE>>> fullStates;
};

TEST_F(TableResyncTest, ARunningFullStateLaysOutTheHandInTheServersGroupsWithTheOpenDeckAndJokers) {
  // Raised by hand so that the check further down proves the full state lowers it.
  table->mRequestedFullGameState = true;
  FullState(Running(Hand13(), R"(,"f24":true)"));
  // Cards are placed by order id, not by listing: 12, 13, 14 carry orders 2, 0, 1 and come out as
  // 13, 14, 12.
  EXPECT_EQ(Groups(), (std::vector<std::vector<int>>{{11, 10}, {13, 14, 12}, {20, 21, 22, 23}, {24, 25, 26, 27}}));
  EXPECT_EQ(table->mHandCards.size(), 13u);
  for (const auto& card : table->mHandCards) EXPECT_EQ(card->State, CardState::GameDeck);
  ASSERT_TRUE(table->mUiOpenDeckCard);
  EXPECT_EQ(table->mUiOpenDeckCard->mCardId, 40);
  EXPECT_EQ(table->mOpenDeck->mCurrentCard(), table->mUiOpenDeckCard.Get());
  EXPECT_EQ(table->mJokerCardId, 3);
  const CardSequence wildRank = table->TableCard(3)->Sequence;
  for (const auto& card : table->mTotalCards) {
    // The table's card list can hold ids outside the playing range, for which the joker rule is
    // not checked.
    if (!CardModel::IsTableCardId(card->mCardId)) continue;
    EXPECT_EQ(card->mIsJocker, card->Sequence == wildRank || card->Sequence == CardSequence::Joker) << card->mCardId;
  }
  EXPECT_EQ(table->mDropPoints, 20) << "first round";
  EXPECT_TRUE(table->mIsFirstTurn);
  EXPECT_FALSE(table->mRequestedFullGameState) << "the hand-size guard is armed again";
  ASSERT_FALSE(states->empty());
  EXPECT_EQ(std::get<1>(states->back()), GameStateEnum::RUNNING);

  FullState(Running(Hand13(), R"(,"f24":false)"));
  EXPECT_EQ(table->mDropPoints, 40) << "later rounds";
  // Four groups and not eight: the old groups are gone before the new ones count.
  EXPECT_EQ(Groups().size(), 4u) << "a second full state replaces the first";
}

TEST_F(TableResyncTest, GroupIdsWithGapsLoseNoCardAndAMismatchKeepsItsFirstAppearance) {
  std::vector<Entry> gaps;
  // Cards 0 to 2 go to group 5, 3 to 7 to group 0 and 8 to 12 to group 9. Order ids run on across
  // the hand, so group 0 starts at order 3: both ids serve for ranking, not as indexes.
  for (int i = 0; i < 13; ++i) gaps.push_back({i, i < 3 ? 5 : (i < 8 ? 0 : 9), i});
  FullState(Running(gaps));
  const auto groups = Groups();
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0], (std::vector<int>{3, 4, 5, 6, 7})) << "id 0 first";
  EXPECT_EQ(groups[1], (std::vector<int>{0, 1, 2})) << "then 5";
  EXPECT_EQ(groups[2].size(), 5u) << "then 9";

  const auto mismatches = Hear<Net::SigHandMismatch, SM_HAND_MISMATCH>();
  // Three cards replace the thirteen, so a mismatch is taken at the size the server gives.
  server.Send(0, {FakeGameServer::Frame("p125", R"("f1":)" + HandJson({{60, 3, 0}, {61, 3, 1}, {62, 7, 0}}))});
  ASSERT_TRUE(Await([&] { return !mismatches->empty(); }));
  EXPECT_EQ(Groups(), (std::vector<std::vector<int>>{{60, 61}, {62}}));
  EXPECT_EQ(table->mHandCards.size(), 3u);
}

TEST_F(TableResyncTest, HostileRecordsAreRefusedWholeWithAFreshRequestABoundedNumberOfTimes) {
  FullState(Running(Hand13()));
  const auto before = Groups();
  const size_t requests = server.Count(0, "p209");
  // Takes the hand by value, so each record below differs from a good hand in one entry only.
  auto replace = [](std::vector<Entry> hand, size_t at, Entry e) {
    hand[at] = e;
    return hand;
  };
  std::vector<Entry> eight = Hand13();
  // The first eight entries get groups 0 to 7 and the other five stay in 2 and 3, which makes
  // eight distinct groups with still thirteen cards.
  for (int i = 0; i < 8; ++i) eight[size_t(i)].group = i;
  std::vector<Entry> fifteen = Hand13();
  fifteen.push_back({90, 4, 0});
  fifteen.push_back({91, 4, 1});
  // In order: card id 999, card id 2704, card 10 twice, eight groups, fifteen cards, and a finish
  // card 22 that the hand also holds.
  const std::string hostile[] = {
      Running(replace(Hand13(), 2, {999, 1, 2})),
      Running(replace(Hand13(), 0, {2704, 0, 1})),
      Running(replace(Hand13(), 1, {10, 0, 0})),
      Running(eight),
      Running(fifteen),
      Running(Hand13(), R"(,"f4":true,"f25":22,"f16":7)"),
  };
  size_t sent = requests;
  // Mirrors the table's own count of refusals, which stands at zero after the good state above.
  int inARow = 0;
  for (const std::string& members : hostile) {
    FullState(members);
    EXPECT_EQ(Groups(), before) << members << ": nothing changed";
    // Past the bound no request is expected, and an absence cannot be waited for; the exact count
    // after the loop covers it.
    if (inARow < UiTable::kMaxRefusedServerStates) {
      ++inARow;
      ++sent;
      EXPECT_TRUE(server.WaitForText(0, "p209", sent)) << members << ": asks again";
    }
  }
  // Holds only while the list has at least as many records as the bound, so raising the bound past
  // six needs more records.
  EXPECT_EQ(table->RefusedServerStates(), UiTable::kMaxRefusedServerStates);
  // One more request of the client's own, after which any stray one would have arrived (one socket,
  // in order).
  table->mUiRefreshTable->OnRefreshGameClicked();
  ASSERT_TRUE(server.WaitForText(0, "p209", sent + 1));
  EXPECT_EQ(server.Count(0, "p209"), sent + 1) << "no more than the bound in a row";

  // A good state resets the count; a hostile face-up mismatch changes nothing.
  FullState(Running(Hand13()));
  EXPECT_EQ(table->RefusedServerStates(), 0);
  const auto faceUps = Hear<Net::SigFaceUpMismatch, SM_FACE_UP_MISMATCH>();
  server.Send(0, {FakeGameServer::Frame("p116", R"("f1":2704,"f2":true)")});
  ASSERT_TRUE(Await([&] { return !faceUps->empty(); }));
  EXPECT_EQ(table->mUiOpenDeckCard->mCardId, 40);
}

TEST_F(TableResyncTest, AnUnknownStateIsTakenAsNoneAndAnEmptyOpenDeckMarksTheAcesForAPrintedJoker) {
  FullState(R"("f15":"SOMETHING_NEW","f5":-1,"f6":52,"f25":-1)");
  ASSERT_FALSE(states->empty());
  EXPECT_EQ(std::get<1>(states->back()), GameStateEnum::NONE);
  EXPECT_TRUE(table->mGroupElements.empty());

  // The second "f6" has to win over the 3 that Running already wrote, or the aces would not be the
  // wild rank below.
  FullState(Running(Hand13(), R"(,"f6":52)"));
  const auto faceUps = Hear<Net::SigFaceUpMismatch, SM_FACE_UP_MISMATCH>();
  // An id of -1 means no open card, so the 40 laid out by the full state goes away.
  server.Send(0, {FakeGameServer::Frame("p116", R"("f1":-1,"f2":false)")});
  ASSERT_TRUE(Await([&] { return !faceUps->empty(); }));
  EXPECT_FALSE(table->mUiOpenDeckCard);
  for (const auto& card : table->mTotalCards) {
    if (!CardModel::IsTableCardId(card->mCardId)) continue;
    const bool wild = card->Sequence == CardSequence::Ace || card->Sequence == CardSequence::Joker;
    EXPECT_EQ(card->mIsJocker, wild) << card->mCardId;
  }
  server.Send(0, {FakeGameServer::Frame("p116", R"("f1":41,"f2":true)")});
  // The first mismatch is already in the record, so the second one brings the size to 2.
  ASSERT_TRUE(Await([&] { return faceUps->size() == 2; }));
  ASSERT_TRUE(table->mUiOpenDeckCard);
  EXPECT_EQ(table->mUiOpenDeckCard->mCardId, 41);
  EXPECT_TRUE(table->mCanDrawCardFromOpen);
  EXPECT_TRUE(table->mOpenDeck->mCanPickTheCard());
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest
