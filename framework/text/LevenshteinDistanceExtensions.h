#pragma once
// Edit distance between two short texts (names, commands), the ground of the fuzzy comparisons of
// StringExtensions.
#include <cstdint>
#include <string_view>

namespace VantrelGames::FuzzyStrings {

class LevenshteinDistanceExtensions {
public:
  // The optimal-string-alignment distance: insertions, deletions, substitutions and swaps of two
  // neighbouring characters cost 1 each, and no part is edited twice. Without caseSensitive both
  // texts are compared in lower case. -1 when either text is empty or only white space.
  static int32_t LevenshteinDistance(std::string_view input, std::string_view comparedTo, bool caseSensitive = false);
};

}  // namespace VantrelGames::FuzzyStrings
