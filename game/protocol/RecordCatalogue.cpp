/*
 * Walks the lists in AllRecordFamilies on first use and builds one map from short record name to
 * member names, which both lookups read.
 */
#include "game/protocol/RecordCatalogue.h"

#include <unordered_map>

#include "game/protocol/records/AllRecords.h"

namespace PelorinGames::Networking {
namespace {

namespace Json = VantrelGames::Json;
using Rummy::RecordTypes;

using Catalogue = std::unordered_map<std::string, std::vector<RecordMemberName>>;

// Keeps what follows the last "::", so "A::B" gives "B"; an unqualified name comes back whole.
std::string ShortName(const std::string& qualified) {
  const size_t colon = qualified.rfind("::");
  return colon == std::string::npos ? qualified : qualified.substr(colon + 2);
}

template <class R>
void AddRecord(Catalogue& catalogue) {
  std::vector<RecordMemberName> members;
  Json::ForEachField<R>([&](std::string_view key, std::string_view name, unsigned marks) {
    if ((marks & Json::KeepKeyInLogs) == 0) members.push_back({std::string(key), std::string(name)});
  });
  // emplace keeps the first entry for a name, so short names must differ across all families.
  catalogue.emplace(ShortName(Json::TypeName<R>()), std::move(members));
}

template <class... R>
void AddList(Catalogue& catalogue, RecordTypes<R...>) {
  (AddRecord<R>(catalogue), ...);
}

const Catalogue& Get() {
  static const Catalogue catalogue = [] {
    Catalogue c;
    Rummy::ForEachRecordFamily(Rummy::AllRecordFamilies{}, [&](auto family) { AddList(c, family); });
    return c;
  }();
  return catalogue;
}

}  // namespace

// The pointer stays valid until the program's statics are destroyed, since the map doesn't change
// once built.
const std::vector<RecordMemberName>* RecordCatalogue::FindMembers(std::string_view recordName) {
  const Catalogue& c = Get();
  const auto it = c.find(std::string(recordName));
  return it == c.end() ? nullptr : &it->second;
}

std::vector<std::string> RecordCatalogue::RecordNames() {
  std::vector<std::string> names;
  for (const auto& [name, members] : Get()) names.push_back(name);
  return names;
}

}  // namespace PelorinGames::Networking
