/*
 * Checks an edit distance that returns -1 when either text is empty or only whitespace.
 */
#include <gtest/gtest.h>

#include "framework/text/LevenshteinDistanceExtensions.h"

namespace {

using VantrelGames::FuzzyStrings::LevenshteinDistanceExtensions;

struct DistanceCase {
  const char* a;
  const char* b;
  bool caseSensitive;
  int expected;
};

// Turning kitten into sitting takes three edits: k to s, e to i, and an added g. Swapping ca to ac
// and then inserting b would take two, but the expected count is 3.
TEST(LevenshteinDistance, Distances) {
  const DistanceCase cases[] = {
      {"kitten", "sitting", false, 3},
      {"abc", "abd", false, 1},
      {"ab", "ba", false, 1},   // one swap of neighbours
      {"ca", "abc", false, 3},  // a swapped pair is not edited again
      {"Hello", "hello", false, 0},
      {"Hello", "hello", true, 1},
      {"abc", "abc", true, 0},
      {"", "x", false, -1},
      {"x", "", false, -1},
      {"  ", "x", false, -1},
      {"x", "\t\n", false, -1},
      {"caf\xC3\xA9", "cafe", false, 1},  // characters, not bytes
      {"\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9", false, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LevenshteinDistanceExtensions::LevenshteinDistance(c.a, c.b, c.caseSensitive), c.expected)
        << c.a << " / " << c.b;
}

}  // namespace
