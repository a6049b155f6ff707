#pragma once
// Random integers, and lists of distinct random integers, from the half-open range [min, max),
// drawn with the engine's global generator.
//
// A range with min not below max is written to the engine log as the error "min has to be less
// than max"; the list operations then give nothing and the single draws give min. The operations
// that exclude values never draw without end: when the range holds too few admissible values they
// log that and give nothing.
#include <cstdint>
#include <optional>
#include <vector>

namespace VantrelGames {

class RandomSequence {
public:
  // Every integer of the range once, in random order.
  static std::optional<std::vector<int32_t>> GetList(int32_t min, int32_t max);
  // At most count distinct integers, in the order drawn, from at most 1001 draws (so fewer when the
  // range is small or the draws repeat); empty for a count of 0 or less.
  static std::optional<std::vector<int32_t>> GetList(int32_t min, int32_t max, int count);
  // Exactly count distinct integers none of which is in excludeList, in the order drawn.
  static std::optional<std::vector<int32_t>> GetList(int32_t min, int32_t max, int count,
                                                     const std::vector<int32_t>& excludeList);
  // One integer that is not in excludeList.
  static std::optional<int32_t> Get(int32_t min, int32_t max, const std::vector<int32_t>& excludeList);
  // One integer other than excluding.
  static std::optional<int32_t> Get(int32_t min, int32_t max, int32_t excluding);
};

}  // namespace VantrelGames
