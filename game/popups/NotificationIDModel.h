#pragma once
// The banners each table has asked for and that are still shown or queued, by table: one entry per
// table from its first banner until its hide-all request. Shared by the banner controllers of every
// table. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/ioc/VGModel.h"

namespace PelorinGames::Rummy {

struct TableNotificationIDList {
  int64_t TableID = 0;
  std::vector<std::string> NotificationIDList;
};

class NotificationIDModel : public VantrelGames::VGModel {
public:
  std::vector<TableNotificationIDList> _TableNotificationIDLists;

  // The table's entry, or null.
  TableNotificationIDList* Find(int64_t tableId);
  // Appends the id to the table's entry, making the entry when there is none.
  void Add(int64_t tableId, const std::string& id);
  // Takes the first element equal to the id out of the table's entry; nothing else changes.
  void RemoveID(int64_t tableId, const std::string& id);
  // Takes the table's entry out.
  void RemoveTable(int64_t tableId);
};

}  // namespace PelorinGames::Rummy
