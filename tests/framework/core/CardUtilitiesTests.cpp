// The card codes and the random draws from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "framework/core/CardUtilities.h"

namespace {

using PelorinGames::CardUtilities;

// A code's index is suit * 13 + rank, with the suits in the order S, C, H, D and the ace as rank
// 0. Index 51 is 3 * 13 + 12, the king of D. The set of 52 shows that no code occurs twice.
TEST(CardUtilitiesTest, CodesRunSuitBySuitFromAceToKing) {
  const auto& codes = CardUtilities::mCards;
  EXPECT_EQ(codes[0], "SA");
  EXPECT_EQ(codes[9], "S10");
  EXPECT_EQ(codes[12], "SK");
  EXPECT_EQ(codes[13], "CA");
  EXPECT_EQ(codes[26], "HA");
  EXPECT_EQ(codes[51], "DK");
  EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), 52u);
}

TEST(CardUtilitiesTest, DrawsAreDistinctCodesAndLeaveTheExcludedOnesOut) {
  struct Case {
    int count;
    std::vector<std::string> exclude;
    size_t drawn;
  };
  std::vector<std::string> all(CardUtilities::mCards.begin(), CardUtilities::mCards.end());
  std::vector<std::string> allButTwo(all.begin() + 2, all.end());
  // A count above the deck is capped, so 60 gives 52. With all but two codes excluded, a request
  // for 5 gives 2. "XX" is no code and takes nothing away.
  const Case cases[] = {{5, {}, 5}, {60, {}, 52}, {0, {}, 0}, {5, all, 0}, {5, allButTwo, 2}, {3, {"SA", "XX"}, 3}};
  for (const Case& c : cases) {
    const auto drawn = CardUtilities::GetRandomCards(c.count, c.exclude);
    EXPECT_EQ(drawn.size(), c.drawn) << c.count << " minus " << c.exclude.size();
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), drawn.size()) << "distinct";
    for (const std::string& code : drawn) {
      EXPECT_NE(std::find(all.begin(), all.end(), code), all.end()) << code;
      EXPECT_EQ(std::find(c.exclude.begin(), c.exclude.end(), code), c.exclude.end()) << code << " was excluded";
    }
  }
  // Leaves out the second argument, so nothing is excluded.
  const auto plain = CardUtilities::GetRandomCards(13);
  EXPECT_EQ(std::set<std::string>(plain.begin(), plain.end()).size(), 13u);
}

}  // namespace
