/*
 * Counts the fewest edits between two texts with a full table over code points, where d[i][j] is
 * the cost of turning the first i characters of one into the first j of the other.
 */
#include "framework/text/LevenshteinDistanceExtensions.h"

#include <algorithm>
#include <vector>
#include <string>

#include "framework/text/Unicode.h"

namespace VantrelGames::FuzzyStrings {

int32_t LevenshteinDistanceExtensions::LevenshteinDistance(std::string_view input, std::string_view comparedTo,
                                                           bool caseSensitive) {
  if (Unicode::IsBlank(input) || Unicode::IsBlank(comparedTo)) return -1;
  const std::u32string a = Unicode::ToCodePoints(caseSensitive ? std::string(input) : Unicode::ToLower(input));
  const std::u32string b =
      Unicode::ToCodePoints(caseSensitive ? std::string(comparedTo) : Unicode::ToLower(comparedTo));
  const size_t n = a.size(), m = b.size();
  // Row 0 and column 0 stand for an empty prefix, hence the extra row and column.
  std::vector<std::vector<int32_t>> d(n + 1, std::vector<int32_t>(m + 1, 0));
  for (size_t i = 0; i <= n; ++i) d[i][0] = int32_t(i);
  for (size_t j = 0; j <= m; ++j) d[0][j] = int32_t(j);
  for (size_t i = 1; i <= n; ++i) {
    for (size_t j = 1; j <= m; ++j) {
      const int32_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      if (i > 1 && j > 1) {
        // For "ab" and "ba" the swap costs 0 + 1 = 1 against 2 from the steps above. A mismatched
        // pair costs at least 2, no better than two substitutions, so it cannot lower the result.
        const int32_t swap = d[i - 2][j - 2] + 1 + (a[i - 2] != b[j - 1] ? 1 : 0) + (a[i - 1] != b[j - 2] ? 1 : 0);
        d[i][j] = std::min(d[i][j], swap);
      }
    }
  }
  return d[n][m];
}

}  // namespace VantrelGames::FuzzyStrings
