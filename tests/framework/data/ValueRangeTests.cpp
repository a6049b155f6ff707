/*
 * Checks the integer and float ranges for bounds, random draws, text form and reading from JSON.
 * Seeding the engine's shared random generator before the draws makes each run repeatable.
 */
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/data/ValueRange.h"

namespace {

using VantrelGames::FloatRange;
using VantrelGames::IntRange;

TEST(IntRange, BoundsAndDraws) {
  const IntRange range(2, 5);
  // Both bounds count as inside. NaN does too, as it compares neither below the minimum nor above
  // the maximum.
  const std::pair<float, bool> cases[] = {{5.0f, true}, {5.1f, false}, {2.0f, true}, {1.9f, false}, {NAN, true}};
  for (const auto& [value, inside] : cases) EXPECT_EQ(range.IsInRange(value), inside) << value;

  engine::Random::InitState(21);
  // With three possible values, 300 draws make a missing one practically impossible.
  std::set<int32_t> seen;
  for (int i = 0; i < 300; ++i) seen.insert(range.GetRandomValue());
  EXPECT_EQ(seen, (std::set<int32_t>{2, 3, 4}));  // never the upper bound
  EXPECT_EQ(range.ToString(), "Min : 2, Max : 5");
  EXPECT_EQ(IntRange().ToString(), "Min : 0, Max : 0");
}

TEST(FloatRange, BoundsAndDraws) {
  const FloatRange range(0.5f, 2.0f);
  EXPECT_TRUE(range.IsInRange(2.0f));
  EXPECT_TRUE(range.IsInRange(0.5f));
  EXPECT_FALSE(range.IsInRange(2.01f));
  EXPECT_TRUE(range.IsInRange(NAN));
  engine::Random::InitState(4);
  for (int i = 0; i < 300; ++i) {
    const float v = range.GetRandomValue();
    // Unlike the integer draw, a float draw may equal the upper bound.
    EXPECT_TRUE(v >= 0.5f && v <= 2.0f) << v;
  }
  EXPECT_EQ(range.ToString(), "Min : 0.5, Max : 2");
}

TEST(ValueRange, ReadFromSettingsText) {
  const auto ints = VantrelGames::ExtensionMethods::FromJson<IntRange>(R"({"_Min":3,"_Max":8})");
  EXPECT_EQ(ints._Min, 3);
  EXPECT_EQ(ints._Max, 8);
  // The maximum is written as a JSON integer and must still load as a float.
  const auto floats = VantrelGames::ExtensionMethods::FromJson<FloatRange>(R"({"_Min":0.25,"_Max":1})");
  EXPECT_FLOAT_EQ(floats._Max, 1.0f);
}

}  // namespace
