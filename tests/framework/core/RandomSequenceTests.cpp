/*
 * Checks the drawing of distinct random integers from a half-open range, where min can be drawn
 * and max cannot, with an optional count and an optional list of excluded values. GetList gives a
 * list and Get a single value. A request that cannot be met is logged, and LogCapture collects
 * those lines for the assertions. The order of a draw is random, so the tests compare sets, sizes
 * and bounds instead of sequences.
 */
#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "framework/core/RandomSequence.h"
#include "support/LogCapture.h"

namespace {

using VantrelGames::RandomSequence;

std::set<int32_t> AsSet(const std::vector<int32_t>& v) { return {v.begin(), v.end()}; }

TEST(RandomSequence, EmptyRangesAreLoggedAndGiveNothingOrMin) {
  testsupport::LogCapture logs;
  EXPECT_EQ(RandomSequence::GetList(3, 3), std::nullopt);
  EXPECT_EQ(RandomSequence::GetList(5, 3, 2), std::nullopt);
  EXPECT_EQ(RandomSequence::GetList(3, 3, 1, {}), std::nullopt);
  // Unlike GetList, Get answers an empty or reversed range with min itself, so a caller still
  // receives a number: 3 for [3, 3) and 4 for [4, 1).
  EXPECT_EQ(RandomSequence::Get(3, 3, 7), 3);
  EXPECT_EQ(RandomSequence::Get(4, 1, std::vector<int32_t>{}), 4);
  EXPECT_EQ(logs.Count("min has to be less than max"), 5u);
}

TEST(RandomSequence, WholeRangeInRandomOrder) {
  const auto list = RandomSequence::GetList(0, 5);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->size(), 5u);
  EXPECT_EQ(AsSet(*list), (std::set<int32_t>{0, 1, 2, 3, 4}));
}

TEST(RandomSequence, CountedListsAreDistinctAndBounded) {
  engine::Random::InitState(5);
  // Asking for 10 of 3 values without exclusions is cut down to all 3. With an exclusion list a
  // shortfall gives nullopt instead, as the last test shows.
  const auto small = RandomSequence::GetList(0, 3, 10);
  ASSERT_TRUE(small);
  EXPECT_EQ(AsSet(*small), (std::set<int32_t>{0, 1, 2}));
  EXPECT_EQ(small->size(), 3u);

  const auto some = RandomSequence::GetList(-50, 50, 20);
  ASSERT_TRUE(some);
  EXPECT_EQ(AsSet(*some).size(), 20u);
  for (int32_t v : *some) EXPECT_TRUE(v >= -50 && v < 50);

  // A count of zero or less on a valid range is an empty list, not nullopt.
  EXPECT_EQ(RandomSequence::GetList(0, 3, 0), std::vector<int32_t>{});
  EXPECT_EQ(RandomSequence::GetList(0, 3, -2), std::vector<int32_t>{});
}

TEST(RandomSequence, ExclusionsAreHonoured) {
  engine::Random::InitState(9);
  for (int round = 0; round < 20; ++round) {
    // The repeated 2 and the out-of-range 40 must do no harm: 0 and 3 to 9 remain, 8 values for 3
    // draws.
    const auto list = RandomSequence::GetList(0, 10, 3, {1, 2, 2, 40});
    ASSERT_TRUE(list);
    EXPECT_EQ(AsSet(*list).size(), 3u);
    for (int32_t v : *list) EXPECT_TRUE(v != 1 && v != 2 && v >= 0 && v < 10);
    // With 0 excluded from [0, 2) just one value is left, so the result is certain whatever the
    // seed.
    EXPECT_EQ(RandomSequence::Get(0, 2, std::vector<int32_t>{0}), 1);
    const auto other = RandomSequence::Get(0, 3, 1);
    ASSERT_TRUE(other);
    EXPECT_NE(*other, 1);
  }

  // Nearly every value excluded: the draw still ends, with exactly the values left.
  std::vector<int32_t> excluded;
  for (int32_t v = 0; v < 990; ++v) excluded.push_back(v);
  const auto rest = RandomSequence::GetList(0, 1000, 10, excluded);
  ASSERT_TRUE(rest);
  EXPECT_EQ(AsSet(*rest), (std::set<int32_t>{990, 991, 992, 993, 994, 995, 996, 997, 998, 999}));
}

TEST(RandomSequence, TooFewAdmissibleValuesAreLoggedInsteadOfDrawingForever) {
  testsupport::LogCapture logs;
  EXPECT_EQ(RandomSequence::GetList(0, 3, 3, {1}), std::nullopt);
  EXPECT_TRUE(logs.Contains("Cannot draw 3 distinct values from [0, 3): only 2 are not excluded", engine::LogKind::Error));
  EXPECT_EQ(RandomSequence::Get(0, 1, 0), std::nullopt);
  EXPECT_EQ(RandomSequence::Get(5, 7, std::vector<int32_t>{5, 6}), std::nullopt);
  EXPECT_EQ(logs.Count("Cannot draw 1 distinct values"), 2u);
}

}  // namespace
