#include "game/session/OutgoingRecords.h"

#include <nlohmann/json.hpp>

#include <unordered_map>
#include <unordered_set>

#include "framework/data/ExtensionMethods.h"
#include "game/protocol/NetworkCommands.h"
#include "game/protocol/records/AllRecords.h"

namespace PelorinGames::Networking {
namespace {

namespace Json = VantrelGames::Json;
using VantrelGames::ExtensionMethods;

// Members that identify the player or the device: masked in the log form whatever their key.
bool IsIdentifying(std::string_view memberName) {
  return memberName == "playerId" || memberName == "machineUID" || memberName == "latitude" ||
         memberName == "longitude";
}

using Writer = void (*)(const Rummy::QelPacket&, WrittenRecord&);

template <class R>
void WriteAs(const Rummy::QelPacket& base, WrittenRecord& out) {
  const R& record = static_cast<const R&>(base);
  out.wire = ExtensionMethods::ToJson(record);
  out.log = ExtensionMethods::ToLogString(record);
  bool identifying = false;
  Json::ForEachField<R>([&](std::string_view, std::string_view name, unsigned) { identifying |= IsIdentifying(name); });
  if (!identifying) return;
  nlohmann::json log = nlohmann::json::parse(out.log, nullptr, false);
  if (!log.is_object()) return;
  Json::ForEachField<R>([&](std::string_view key, std::string_view name, unsigned) {
    if (IsIdentifying(name) && log.contains(key)) log[std::string(key)] = "***";
  });
  out.log = log.dump();
}

struct Table {
  std::unordered_map<std::string, Writer> writers;
  std::unordered_set<std::string> shared;  // ids two types claim: refused
};

template <class R>
void Add(Table& table) {
  const std::string id = R{}._id;
  if (table.shared.contains(id)) return;
  if (!table.writers.emplace(id, &WriteAs<R>).second) {
    table.writers.erase(id);
    table.shared.insert(id);
  }
}

template <class... R>
void AddList(Table& table, Rummy::RecordTypes<R...>) {
  (Add<R>(table), ...);
}

const Table& Writers() {
  static const Table table = [] {
    Table t;
    Rummy::ForEachRecordFamily(Rummy::AllRecordFamilies{}, [&](auto family) { AddList(t, family); });
    return t;
  }();
  return table;
}

}  // namespace

bool OutgoingRecords::Write(const Rummy::QelPacket& record, WrittenRecord& out) {
  const Table& table = Writers();
  const auto it = table.writers.find(record._id);
  if (it == table.writers.end()) return false;
  it->second(record, out);
  return true;
}

std::string OutgoingRecords::WireText(const Rummy::QelPacket& record) {
  WrittenRecord written;
  return Write(record, written) ? written.wire : std::string();
}

bool OutgoingRecords::IsServerMessageId(std::string_view id) {
  for (const NetworkCommands::Entry& e : NetworkCommands::kAll)
    if (e.id == id) return e.name.starts_with("SM_");
  return false;
}

}  // namespace PelorinGames::Networking
