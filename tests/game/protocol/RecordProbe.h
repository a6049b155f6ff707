#pragma once
// What the record tables of the protocol tests know about one record type, without naming the type: its
// name, the id a new record carries, its members as "key name type" (types spelled as the protocol's
// record tables spell them: int, long, short, float, double, bool, string, T[], a record's name), what a
// new record writes, and a read of a frame written back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/data/ExtensionMethods.h"
#include "game/protocol/FrameReader.h"
#include "game/protocol/NetworkCommands.h"
#include "game/protocol/QelPacket.h"
#include "support/LogCapture.h"

namespace recordtest {

namespace Json = VantrelGames::Json;
using VantrelGames::ExtensionMethods;

inline std::string ShortName(const std::string& qualified) {
  const size_t colon = qualified.rfind("::");
  return colon == std::string::npos ? qualified : qualified.substr(colon + 2);
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// The protocol's name for an element type of a list.
template <class T>
std::string ElementKind() {
  if constexpr (std::is_same_v<T, bool>) return "bool";
  else if constexpr (std::is_same_v<T, int16_t>) return "short";
  else if constexpr (std::is_same_v<T, int32_t>) return "int";
  else if constexpr (std::is_same_v<T, int64_t>) return "long";
  else if constexpr (std::is_same_v<T, float>) return "float";
  else if constexpr (std::is_same_v<T, double>) return "double";
  else if constexpr (Json::Record<T>) return ShortName(Json::TypeName<T>());
  else return "?" + Json::TypeName<T>();
}

// The protocol's name for a member type. Texts, lists and nested records can be null, so they must be
// optional; anything else shows up with a "?".
template <class T>
std::string MemberKind() {
  if constexpr (IsOptional<T>::value) {
    using V = typename T::value_type;
    if constexpr (std::is_same_v<V, std::string>) return "string";
    else if constexpr (IsVector<V>::value) return ElementKind<typename V::value_type>() + "[]";
    else if constexpr (Json::Record<V>) return ShortName(Json::TypeName<V>());
    else return "?optional " + ElementKind<V>();
  } else if constexpr (std::is_arithmetic_v<T>) {
    return ElementKind<T>();
  } else {
    return "?" + Json::TypeName<T>();
  }
}

// "key name type" per own member (the table id and message id of the base left out), ", " between them;
// a member whose log form is hidden ends in " secret".
template <class R>
std::string MemberList() {
  std::string out;
  std::apply(
      [&](const auto&... field) {
        auto one = [&](const auto& desc) {
          using D = std::decay_t<decltype(desc)>;
          if (desc.key == "_id" || desc.key == "socketid") return;
          if (!out.empty()) out += ", ";
          out += std::string(desc.key) + " " + std::string(desc.name) + " " + MemberKind<typename D::Member>();
          if ((D::marks & Json::Secret) != 0) out += " secret";
        };
        (one(field), ...);
      },
      Json::kFieldsOf<R>);
  return out;
}

struct RecordOps {
  std::string name;         // the record's type name
  bool isPacket = false;    // derives from QelPacket
  std::string id;           // the id a new record carries (game-server records)
  std::string members;      // MemberList
  std::string freshText;    // what a new record writes
  // Reads the text as the record the way the table connection does (stamped with tableId) and writes it
  // back; none when the read failed.
  std::optional<std::string> (*readBack)(std::string_view text, int64_t tableId) = nullptr;
};

template <class R>
std::optional<std::string> ReadBack(std::string_view text, int64_t tableId) {
  if constexpr (std::is_base_of_v<PelorinGames::Rummy::QelPacket, R>) {
    PelorinGames::Networking::ReceivedFrame frame;
    if (!PelorinGames::Networking::ReadFrame(text, frame)) return std::nullopt;
    R record;
    if (!PelorinGames::Networking::ReadRecord(frame, tableId, record)) return std::nullopt;
    return ExtensionMethods::ToJson(record);
  } else {
    R record;
    if (!ExtensionMethods::TryFromJson(text, record)) return std::nullopt;
    return ExtensionMethods::ToJson(record);
  }
}

template <class R>
RecordOps Ops() {
  RecordOps ops;
  ops.name = ShortName(Json::TypeName<R>());
  ops.isPacket = std::is_base_of_v<PelorinGames::Rummy::QelPacket, R>;
  if constexpr (std::is_base_of_v<PelorinGames::Rummy::QelPacket, R>) ops.id = R()._id;
  ops.members = MemberList<R>();
  ops.freshText = ExtensionMethods::ToJson(R());
  ops.readBack = &ReadBack<R>;
  return ops;
}

// The wire id that the id catalogue gives the name; empty when the catalogue has no such name.
inline std::string CatalogueId(std::string_view name) {
  for (const auto& e : PelorinGames::Networking::NetworkCommands::kAll)
    if (e.name == name) return std::string(e.id);
  return {};
}

// What a new record must write, given a frame that carries all its members: the message id, table id 0,
// every number 0 and every boolean false, and no text, list or nested record (they are null).
inline std::string FreshFrom(std::string_view frame) {
  const auto full = nlohmann::ordered_json::parse(frame);
  nlohmann::ordered_json fresh = nlohmann::ordered_json::object();
  for (const auto& [key, value] : full.items()) {
    if (key == "_id") fresh[key] = value;
    else if (key == "socketid") fresh[key] = 0;
    else if (value.is_boolean()) fresh[key] = false;
    else if (value.is_number_float()) fresh[key] = 0.0;
    else if (value.is_number()) fresh[key] = 0;
  }
  return fresh.dump();
}

// The frame with its top-level "socketid" replaced by tableId (what a read stamps on the record).
inline std::string Stamped(std::string_view frame, int64_t tableId) {
  auto full = nlohmann::ordered_json::parse(frame);
  if (full.contains("socketid")) full["socketid"] = tableId;
  return full.dump();
}

// A frame that carries every member, read as the record on table 42's connection and written back: the
// same text (every key landed in a member of its type, in declaration order), now naming table 42 when it
// is a game-server record, and nothing logged.
inline void ExpectReadsBackStamped(const RecordOps& ops, const std::string& frame) {
  testsupport::LogCapture logs;
  const auto written = ops.readBack(frame, 42);
  ASSERT_TRUE(written.has_value()) << frame;
  EXPECT_EQ(*written, Stamped(frame, 42));
  EXPECT_TRUE(logs.Entries().empty());
}

// Whether the text reads as the record, the way ReadBack reads it.
template <class R>
bool Reads(std::string_view text) {
  return ReadBack<R>(text, 1).has_value();
}

// A text with a member of the wrong type: the read fails with one log line that names the member (the
// last step of the path) and the record's type, and quotes no value (the text's values hold "zq-value").
inline void ExpectWrongTypeLogged(bool (*read)(std::string_view), std::string_view text, std::string_view member) {
  SCOPED_TRACE(text);
  testsupport::LogCapture logs;
  EXPECT_FALSE(read(text));
  const auto entries = logs.Entries();
  ASSERT_EQ(entries.size(), 1u);
  const std::string& line = entries[0].text;
  EXPECT_NE(line.find("JSON Deserialize Exception : "), std::string::npos) << line;
  EXPECT_NE(line.find("Member : " + std::string(member)), std::string::npos) << line;
  EXPECT_NE(line.find("PelorinGames::Rummy::"), std::string::npos) << line;
  EXPECT_EQ(line.find("zq-value"), std::string::npos) << line;
}

}  // namespace recordtest
