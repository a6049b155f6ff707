// The whole-record checks of the server's word before the table changes anything, and the groups
// of a hand as the server lists them (ascending ids for a full state, so gaps lose no card; first
// appearance for a hand mismatch).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/table/resync/ServerHandGroups.h"
#include "game/table/resync/ServerStateCheck.h"

namespace PelorinGames::Rummy {
namespace {

// 13 cards in groups of 3, 3, 3, 4.
std::vector<CARD_GROUP_PD> Hand(size_t cards = 13) {
  std::vector<CARD_GROUP_PD> hand;
  // Card ids are the even numbers 0, 2, 4 and so on, which leaves the odd ids free for the face
  // card, joker and finish card of the states below. The group index stops at 3, so a 14th or 15th
  // card joins the last group instead of opening a fifth.
  for (size_t i = 0; i < cards; ++i) hand.push_back({int32_t(i * 2), int32_t(std::min<size_t>(i / 3, 3)), int32_t(i % 3)});
  return hand;
}

// A state that passes the check, with no card in two places. Each case below alters a copy of it,
// so a refusal can be put down to that change; keep it valid when adding fields.
SM_FULL_GAME_STATE Running() {
  SM_FULL_GAME_STATE state;
  state.gameState = "RUNNING";
  state.handCards = Hand();
  state.faceCard = 1;
  state.joker = 3;
  // -1 stands for no card. It is accepted here and for the face card, but not as an id within the
  // hand.
  state.finishCardId = -1;
  state.timeLeft = 20000;
  state.totalTime = 30000;
  return state;
}

TEST(ServerStateCheckTest, AFullStatePassesOrIsRefusedWhole) {
  struct Case {
    const char* what;
    std::function<void(SM_FULL_GAME_STATE&)> change;
    bool passes;
  };
  // The cases mark the edges of the check. At most 14 cards pass, and 12 are too few while
  // running, though an unknown state passes with 4. Eight groups are too many. The same card may
  // not be in two of the hand, the face-up place and the finish slot. Finish card 106 is refused
  // even though that case does not set the finish slot flag.
  const Case cases[] = {
      {"a running game", [](SM_FULL_GAME_STATE&) {}, true},
      {"14 cards in the own turn", [](SM_FULL_GAME_STATE& s) { s.handCards = Hand(14); }, true},
      {"no hand (watching)", [](SM_FULL_GAME_STATE& s) { s.handCards.reset(); }, true},
      {"no face card", [](SM_FULL_GAME_STATE& s) { s.faceCard = -1; }, true},
      {"a finish card elsewhere", [](SM_FULL_GAME_STATE& s) { s.isCardInFinishSlot = true; s.finishCardId = 5; }, true},
      {"an unknown state", [](SM_FULL_GAME_STATE& s) { s.gameState = "WHATEVER"; s.handCards = Hand(4); }, true},
      {"card id 999", [](SM_FULL_GAME_STATE& s) { (*s.handCards)[2].cardId = 999; }, false},
      {"card id 2704", [](SM_FULL_GAME_STATE& s) { (*s.handCards)[0].cardId = 2704; }, false},
      {"card id -1 in the hand", [](SM_FULL_GAME_STATE& s) { (*s.handCards)[0].cardId = -1; }, false},
      {"a card twice", [](SM_FULL_GAME_STATE& s) { (*s.handCards)[1].cardId = (*s.handCards)[0].cardId; }, false},
      {"eight groups", [](SM_FULL_GAME_STATE& s) { for (size_t i = 0; i < 8; ++i) (*s.handCards)[i].groupId = int32_t(i); }, false},
      {"a negative group", [](SM_FULL_GAME_STATE& s) { (*s.handCards)[0].groupId = -2; }, false},
      {"15 cards", [](SM_FULL_GAME_STATE& s) { s.handCards = Hand(15); }, false},
      {"12 cards while running", [](SM_FULL_GAME_STATE& s) { s.handCards = Hand(12); }, false},
      {"face card 999", [](SM_FULL_GAME_STATE& s) { s.faceCard = 999; }, false},
      {"joker 2704", [](SM_FULL_GAME_STATE& s) { s.joker = 2704; }, false},
      {"finish card 106", [](SM_FULL_GAME_STATE& s) { s.finishCardId = 106; }, false},
      {"face card in the hand", [](SM_FULL_GAME_STATE& s) { s.faceCard = (*s.handCards)[4].cardId; }, false},
      {"finish card in the hand",
       [](SM_FULL_GAME_STATE& s) { s.isCardInFinishSlot = true; s.finishCardId = (*s.handCards)[4].cardId; }, false},
      {"finish card face up", [](SM_FULL_GAME_STATE& s) { s.isCardInFinishSlot = true; s.finishCardId = s.faceCard; }, false},
      {"negative time left", [](SM_FULL_GAME_STATE& s) { s.timeLeft = -1; }, false},
      {"negative total time", [](SM_FULL_GAME_STATE& s) { s.totalTime = -5; }, false},
  };
  for (const Case& c : cases) {
    // The state is built anew in each round, so one case's change cannot leak into the next.
    SM_FULL_GAME_STATE state = Running();
    c.change(state);
    // FaultOf returns an optional that holds a value only when something is wrong, hence the
    // negation before comparing with passes.
    EXPECT_EQ(!ServerStateCheck::FaultOf(state).has_value(), c.passes) << c.what;
  }
}

TEST(ServerStateCheckTest, MismatchesAreCheckedLikeTheFullState) {
  SM_HAND_MISMATCH hand;
  // A mismatch record without a hand has nothing to check and passes.
  EXPECT_FALSE(ServerStateCheck::FaultOf(hand)) << "no hand";
  hand.handCards = Hand(14);
  EXPECT_FALSE(ServerStateCheck::FaultOf(hand));
  (*hand.handCards)[3].cardId = 2704;
  EXPECT_TRUE(ServerStateCheck::FaultOf(hand));
  // The whole hand is replaced, so the bad id set above is gone and only the count of 15 can cause
  // the refusal.
  hand.handCards = Hand(15);
  EXPECT_TRUE(ServerStateCheck::FaultOf(hand));

  // The accepted range is tested on both sides of its ends: -1 for no card and 0 to 105 for cards
  // pass, while -2 and 106 do not.
  for (const auto& [card, passes] : std::vector<std::pair<int32_t, bool>>{{-1, true}, {0, true}, {105, true}, {106, false}, {2704, false}, {-2, false}}) {
    SM_FACE_UP_MISMATCH faceUp;
    faceUp.cardId = card;
    EXPECT_EQ(!ServerStateCheck::FaultOf(faceUp).has_value(), passes) << card;
  }
}

// Reduces groups to their card ids but keeps the order of the groups and of the cards in them, so
// a comparison with nested lists checks both orders at once.
std::vector<std::vector<int32_t>> Ids(const ServerHandGroups::Groups& groups) {
  std::vector<std::vector<int32_t>> ids;
  for (const auto& group : groups) {
    auto& row = ids.emplace_back();
    for (const CARD_GROUP_PD& entry : group) row.push_back(entry.cardId);
  }
  return ids;
}

TEST(ServerHandGroupsTest, GroupsFollowTheirIdsAndEachGroupItsOrder) {
  // Group ids 0, 0, 1, 1, 1 with order ids 1, 0, 2, 0, 1.
  const std::vector<CARD_GROUP_PD> hand{{10, 0, 1}, {11, 0, 0}, {12, 1, 2}, {13, 1, 0}, {14, 1, 1}};
  // The entries are card id, group id, order id. In group 0 card 11 has order 0 and card 10 order
  // 1, giving 11, 10; in group 1 the orders 0, 1, 2 give 13, 14, 12. Group 0 also appears first,
  // so both ways of listing agree.
  const std::vector<std::vector<int32_t>> expected{{11, 10}, {13, 14, 12}};
  EXPECT_EQ(Ids(ServerHandGroups::ByAscendingId(hand)), expected);
  EXPECT_EQ(Ids(ServerHandGroups::ByFirstAppearance(hand)), expected);

  // Ids with gaps and out of order: a full state's follow their ids, a mismatch's their first appearance.
  const std::vector<CARD_GROUP_PD> gaps{{20, 7, 0}, {21, 3, 1}, {22, 3, 0}, {23, 7, 1}};
  // Two groups with the ids 3 and 7: a loop over the indexes 0 and 1 would find neither. Group 3
  // comes first here, and its cards turn round because 22 has order 0 and 21 order 1.
  EXPECT_EQ(Ids(ServerHandGroups::ByAscendingId(gaps)), (std::vector<std::vector<int32_t>>{{22, 21}, {20, 23}}))
      << "no card is left out of every group";
  // Card 20 opens the hand, so its group 7 leads although its id is larger. Within a group the
  // order ids still decide.
  EXPECT_EQ(Ids(ServerHandGroups::ByFirstAppearance(gaps)), (std::vector<std::vector<int32_t>>{{20, 23}, {22, 21}}));

  // The mismatch 3, 3, 7 gives two groups in that order.
  const std::vector<CARD_GROUP_PD> mismatch{{30, 3, 0}, {31, 3, 1}, {32, 7, 0}};
  EXPECT_EQ(Ids(ServerHandGroups::ByFirstAppearance(mismatch)), (std::vector<std::vector<int32_t>>{{30, 31}, {32}}));
  // An empty hand gives no groups, rather than one empty group.
  EXPECT_TRUE(ServerHandGroups::ByAscendingId({}).empty());
}

}  // namespace
}  // namespace PelorinGames::Rummy
