/*
 * Builds the table of card codes once at start-up; both draws pick from it, the second after
 * filtering out the excluded codes.
 */
#include "framework/core/CardUtilities.h"

#include <algorithm>

#include "framework/core/CollectionExtensions.h"

namespace PelorinGames {

namespace {

std::array<std::string, 52> MakeCodes() {
  std::array<std::string, 52> codes;
  const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  size_t at = 0;
  // Four suits of 13 ranks fill the array exactly; "H3" lands at 2 * 13 + 2 = 28.
  for (const char* suit : {"S", "C", "H", "D"})
    for (const char* rank : ranks) codes[at++] = std::string(suit) + rank;
  return codes;
}

}  // namespace

const std::array<std::string, 52> CardUtilities::mCards = MakeCodes();

std::vector<std::string> CardUtilities::GetRandomCards(int count) {
  return VantrelGames::ArrayExtensionMethods::GetRandomItems(mCards, count);
}

std::vector<std::string> CardUtilities::GetRandomCards(int count, const std::vector<std::string>& excludeList) {
  std::vector<std::string> left;
  // Codes must match exactly, so "s10" excludes nothing. With 50 codes excluded, a count of 5
  // gives at most 2.
  for (const std::string& code : mCards)
    if (std::find(excludeList.begin(), excludeList.end(), code) == excludeList.end()) left.push_back(code);
  return VantrelGames::ListExtensionMethods::GetRandomItems(left, count);
}

}  // namespace PelorinGames
