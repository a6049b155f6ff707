/*
 * Keeps a linear list of tables with their banner ids, in which the mutating calls except
 * RemoveTable go through Find, and a table without an entry is simply left alone on removal.
 */
#include "game/popups/NotificationIDModel.h"

#include <algorithm>

namespace PelorinGames::Rummy {

// The pointer goes into the vector itself, so an Add that makes a new entry or a RemoveTable can
// invalidate it; use it at once and don't keep it.
TableNotificationIDList* NotificationIDModel::Find(int64_t tableId) {
  auto it = std::find_if(_TableNotificationIDLists.begin(), _TableNotificationIDLists.end(),
                         [tableId](const TableNotificationIDList& entry) { return entry.TableID == tableId; });
  return it == _TableNotificationIDLists.end() ? nullptr : &*it;
}

void NotificationIDModel::Add(int64_t tableId, const std::string& id) {
  if (TableNotificationIDList* entry = Find(tableId))
    entry->NotificationIDList.push_back(id);
  else
    _TableNotificationIDLists.push_back({tableId, {id}});
}

// An entry whose last id goes stays in the list, empty. With ids "a", "b", "a", removing "a"
// leaves "b", "a".
void NotificationIDModel::RemoveID(int64_t tableId, const std::string& id) {
  TableNotificationIDList* entry = Find(tableId);
  if (!entry) return;
  auto& ids = entry->NotificationIDList;
  if (auto it = std::find(ids.begin(), ids.end(), id); it != ids.end()) ids.erase(it);
}

void NotificationIDModel::RemoveTable(int64_t tableId) {
  std::erase_if(_TableNotificationIDLists, [tableId](const TableNotificationIDList& entry) { return entry.TableID == tableId; });
}

}  // namespace PelorinGames::Rummy
