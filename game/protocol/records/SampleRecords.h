#pragma once
// Two sample records with their companion records: they show how a record is declared (a nested record,
// a list of records, a record derived from another record). Nothing builds, sends or reads them. They have
// no message id of the id catalogue, so each carries its own name as its id (as CM_JOIN_BASE does), and
// the record catalogue of readable logs leaves them out: no text that arrives or leaves is one of them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/QelPacket.h"

namespace PelorinGames::Rummy {

// Companion of ExamplePacket: a number and a text.
struct BasePacketData {
  int32_t value = 0;
  std::optional<std::string> text;

  static constexpr auto Fields() {
    using S = BasePacketData;
    return Json::Fields(Json::Field("f1", "value", &S::value), Json::Field("f2", "text", &S::text));
  }
};

// Companion of ExamplePacket: a list of numbers.
struct AnotherPacketData {
  std::optional<std::vector<int32_t>> values;

  static constexpr auto Fields() { return Json::Fields(Json::Field("f1", "values", &AnotherPacketData::values)); }
};

// A record nesting one companion and a list of the other.
struct ExamplePacket : QelPacket {
  std::optional<BasePacketData> baseData;
  std::optional<std::vector<AnotherPacketData>> anotherData;

  ExamplePacket() { _id = "ExamplePacket"; }

  static constexpr auto Fields() {
    using S = ExamplePacket;
    return Json::Extend<QelPacket>(Json::Field("f1", "baseData", &S::baseData),
                                   Json::Field("f2", "anotherData", &S::anotherData));
  }
};

// Companion of TestPacket1: a 64-bit number and a flag.
struct TestPacketData {
  int64_t id = 0;
  bool flag = false;

  static constexpr auto Fields() {
    using S = TestPacketData;
    return Json::Fields(Json::Field("f1", "id", &S::id), Json::Field("f2", "flag", &S::flag));
  }
};

// Base of TestPacket1. A derived record's text holds these members under these keys beside its own.
struct TestPacketBase : QelPacket {
  int32_t count = 0;

  TestPacketBase() { _id = "TestPacketBase"; }

  static constexpr auto Fields() { return Json::Extend<QelPacket>(Json::Field("f1", "count", &TestPacketBase::count)); }
};

// A record derived from another record: the base's constructor runs first, then this one replaces the id.
struct TestPacket1 : TestPacketBase {
  std::optional<TestPacketData> data;

  TestPacket1() { _id = "TestPacket1"; }

  static constexpr auto Fields() { return Json::Extend<TestPacketBase>(Json::Field("f2", "data", &TestPacket1::data)); }
};

}  // namespace PelorinGames::Rummy
