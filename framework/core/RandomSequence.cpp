#include "framework/core/RandomSequence.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/CollectionExtensions.h"

namespace VantrelGames {
namespace {

constexpr int kDrawBudget = 1001;
// Failed draws in a row after which the admissible values are listed and one is picked among them
// (as uniform as drawing again, and bounded however few values are left).
constexpr int kRejectionsBeforeListing = 64;

bool CheckRange(int32_t min, int32_t max) {
  if (min < max) return true;
  engine::Log::Error("min has to be less than max");
  return false;
}

int64_t Width(int32_t min, int32_t max) { return int64_t(max) - int64_t(min); }

// A uniform draw from [min, max) outside `excluded`, which must leave at least one value.
int32_t DrawOutside(int32_t min, int32_t max, const std::unordered_set<int32_t>& excluded) {
  for (int attempt = 0; attempt < kRejectionsBeforeListing; ++attempt) {
    const int32_t v = engine::Random::Range(min, max);
    if (!excluded.count(v)) return v;
  }
  // So many rejections mean the excluded values fill almost the whole range, so the range is
  // no wider than a little more than the excluded set.
  std::vector<int32_t> admissible;
  for (int64_t v = min; v < max; ++v)
    if (!excluded.count(int32_t(v))) admissible.push_back(int32_t(v));
  return admissible[size_t(engine::Random::Range(0, int32_t(admissible.size())))];
}

// The excluded values inside the range, or nothing (logged) when fewer than `needed` remain.
std::optional<std::unordered_set<int32_t>> Excluded(int32_t min, int32_t max, int64_t needed,
                                                    const std::vector<int32_t>& excludeList) {
  std::unordered_set<int32_t> excluded;
  for (int32_t v : excludeList)
    if (v >= min && v < max) excluded.insert(v);
  const int64_t admissible = Width(min, max) - int64_t(excluded.size());
  if (admissible < needed) {
    engine::Log::Error("Cannot draw " + std::to_string(needed) + " distinct values from [" + std::to_string(min) +
                       ", " + std::to_string(max) + "): only " + std::to_string(admissible) + " are not excluded");
    return std::nullopt;
  }
  return excluded;
}

}  // namespace

std::optional<std::vector<int32_t>> RandomSequence::GetList(int32_t min, int32_t max) {
  if (!CheckRange(min, max)) return std::nullopt;
  std::vector<int32_t> list;
  list.reserve(size_t(Width(min, max)));
  for (int64_t v = min; v < max; ++v) list.push_back(int32_t(v));
  ListExtensionMethods::Shuffle(list);
  return list;
}

std::optional<std::vector<int32_t>> RandomSequence::GetList(int32_t min, int32_t max, int count) {
  if (!CheckRange(min, max)) return std::nullopt;
  std::vector<int32_t> list;
  for (int draws = 0; int(list.size()) < count && draws < kDrawBudget; ++draws) {
    const int32_t v = engine::Random::Range(min, max);
    if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
  }
  return list;
}

std::optional<std::vector<int32_t>> RandomSequence::GetList(int32_t min, int32_t max, int count,
                                                            const std::vector<int32_t>& excludeList) {
  if (!CheckRange(min, max)) return std::nullopt;
  auto excluded = Excluded(min, max, std::max(count, 0), excludeList);
  if (!excluded) return std::nullopt;
  std::vector<int32_t> list;
  while (int(list.size()) < count) {
    const int32_t v = DrawOutside(min, max, *excluded);
    excluded->insert(v);  // drawn values are not drawn again
    list.push_back(v);
  }
  return list;
}

std::optional<int32_t> RandomSequence::Get(int32_t min, int32_t max, const std::vector<int32_t>& excludeList) {
  if (!CheckRange(min, max)) return min;
  const auto excluded = Excluded(min, max, 1, excludeList);
  if (!excluded) return std::nullopt;
  return DrawOutside(min, max, *excluded);
}

std::optional<int32_t> RandomSequence::Get(int32_t min, int32_t max, int32_t excluding) {
  return Get(min, max, std::vector<int32_t>{excluding});
}

}  // namespace VantrelGames
