#pragma once
// The game-server record types by name (the readable message name, e.g. "SM_DISCARD_TO_FACE_UP"), with
// the members that readable log text shows by name instead of by key. Built once, on first use, from the
// record lists that the record headers end with.
#include <string>
#include <string_view>
#include <vector>

namespace PelorinGames::Networking {

struct RecordMemberName {
  std::string key;   // JSON key, e.g. "f1"
  std::string name;  // member name, e.g. "userId"
};

struct RecordCatalogue {
  // Members of the named record, base members first; null when no record has that name.
  static const std::vector<RecordMemberName>* FindMembers(std::string_view recordName);
  // Names of every catalogued record.
  static std::vector<std::string> RecordNames();
};

}  // namespace PelorinGames::Networking
