/*
 * Turns a flat hand listing into groups in two steps: the distinct group ids are listed first,
 * then Collect scans the entries once per id. The two public functions differ only in whether that
 * id list is sorted before collecting.
 */
#include "game/table/resync/ServerHandGroups.h"

#include <algorithm>

namespace PelorinGames::Rummy::ServerHandGroups {

namespace {

Groups Collect(const std::vector<CARD_GROUP_PD>& entries, const std::vector<int32_t>& ids) {
  Groups groups;
  groups.reserve(ids.size());
  for (const int32_t id : ids) {
    std::vector<CARD_GROUP_PD>& group = groups.emplace_back();
    for (const CARD_GROUP_PD& entry : entries)
      if (entry.groupId == id) group.push_back(entry);
    std::stable_sort(group.begin(), group.end(),
                     [](const CARD_GROUP_PD& a, const CARD_GROUP_PD& b) { return a.orderId < b.orderId; });
  }
  return groups;
}

std::vector<int32_t> IdsInOrderOfAppearance(const std::vector<CARD_GROUP_PD>& entries) {
  std::vector<int32_t> ids;
  for (const CARD_GROUP_PD& entry : entries)
    if (std::find(ids.begin(), ids.end(), entry.groupId) == ids.end()) ids.push_back(entry.groupId);
  return ids;
}

}  // namespace

Groups ByAscendingId(const std::vector<CARD_GROUP_PD>& entries) {
  std::vector<int32_t> ids = IdsInOrderOfAppearance(entries);
  // Ids first seen as 3, 0, 2 become 0, 2, 3 and give three groups; the unused id 1 leaves no
  // empty group behind.
  std::sort(ids.begin(), ids.end());
  return Collect(entries, ids);
}

Groups ByFirstAppearance(const std::vector<CARD_GROUP_PD>& entries) {
  return Collect(entries, IdsInOrderOfAppearance(entries));
}

}  // namespace PelorinGames::Rummy::ServerHandGroups
