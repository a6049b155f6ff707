#pragma once
// The 52 card codes (suit letter, then rank: "SA", "S2" .. "S10", "SJ", "SQ", "SK", then the same
// for "C", "H" and "D"), and random draws of them.
#include <array>
#include <string>
#include <vector>

namespace PelorinGames {

class CardUtilities {
public:
  static const std::array<std::string, 52> mCards;

  // Up to `count` distinct codes, drawn at random.
  static std::vector<std::string> GetRandomCards(int count);
  // Up to `count` distinct codes that are not in `excludeList`, drawn at random.
  static std::vector<std::string> GetRandomCards(int count, const std::vector<std::string>& excludeList);
};

}  // namespace PelorinGames
