// The sample records and their companions: each read from a frame that carries every member and written
// back, what a new one writes, its members, its own-name id, and that the record catalogue leaves them out.
// A frame's missing members keep their starting values, unknown keys are ignored and a wrong type fails.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/protocol/RecordCatalogue.h"
#include "game/protocol/records/SampleRecords.h"
#include "support/LogCapture.h"
#include "RecordProbe.h"

using namespace PelorinGames::Rummy;
using PelorinGames::Networking::RecordCatalogue;
using recordtest::ExtensionMethods;
using recordtest::Ops;
using recordtest::RecordOps;

namespace {

struct SampleCase {
  RecordOps ops;
  // Every member, in declaration order, with a value that only fits its declared type.
  std::string frame;
  // "key name type" per own member, in declaration order.
  std::string members;
};

const std::vector<SampleCase>& SampleCases() {
  static const std::vector<SampleCase> cases = {
      {Ops<BasePacketData>(), R"({"f1":11,"f2":"t2"})", "f1 value int, f2 text string"},
      {Ops<AnotherPacketData>(), R"({"f1":[11,12]})", "f1 values int[]"},
      {Ops<ExamplePacket>(),
       R"({"_id":"ExamplePacket","socketid":5,"f1":{"f1":11,"f2":"t2"},"f2":[{"f1":[13,14]},{"f1":[]}]})",
       "f1 baseData BasePacketData, f2 anotherData AnotherPacketData[]"},
      {Ops<TestPacketData>(), R"({"f1":5000000001,"f2":true})", "f1 id long, f2 flag bool"},
      {Ops<TestPacketBase>(), R"({"_id":"TestPacketBase","socketid":5,"f1":11})", "f1 count int"},
      {Ops<TestPacket1>(), R"({"_id":"TestPacket1","socketid":5,"f1":11,"f2":{"f1":5000000002,"f2":true}})",
       "f1 count int, f2 data TestPacketData"},
  };
  return cases;
}

void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.ops.name; }

class SampleRecordFrames : public testing::TestWithParam<SampleCase> {};

TEST_P(SampleRecordFrames, ReadsEveryMemberAndWritesItBackInOrder) {
  recordtest::ExpectReadsBackStamped(GetParam().ops, GetParam().frame);
}

TEST_P(SampleRecordFrames, NewRecordWritesOnlyItsIdNumbersAndFlags) {
  EXPECT_EQ(GetParam().ops.freshText, recordtest::FreshFrom(GetParam().frame));
}

TEST_P(SampleRecordFrames, DeclaresItsKeysNamesAndTypes) { EXPECT_EQ(GetParam().ops.members, GetParam().members); }

TEST_P(SampleRecordFrames, RecordsCarryTheirOwnNameAsIdAndStayOutOfTheCatalogues) {
  const SampleCase& c = GetParam();
  EXPECT_EQ(recordtest::CatalogueId(c.ops.name), "");
  EXPECT_EQ(RecordCatalogue::FindMembers(c.ops.name), nullptr);
  if (c.ops.isPacket) {
    EXPECT_EQ(c.ops.id, c.ops.name);
    EXPECT_EQ(nlohmann::json::parse(c.frame).value("_id", ""), c.ops.id);
  } else {
    EXPECT_EQ(c.ops.freshText.find("_id"), std::string::npos) << c.ops.freshText;
    EXPECT_EQ(c.ops.freshText.find("socketid"), std::string::npos) << c.ops.freshText;
  }
}

INSTANTIATE_TEST_SUITE_P(AllSamples, SampleRecordFrames, testing::ValuesIn(SampleCases()),
                         [](const testing::TestParamInfo<SampleCase>& p) { return p.param.ops.name; });

TEST(SampleRecords, MissingMembersKeepTheirStartAndUnknownKeysAreIgnored) {
  testsupport::LogCapture logs;
  TestPacket1 derived;
  ASSERT_TRUE(ExtensionMethods::TryFromJson(R"({"_id":"TestPacket1","f2":{"f2":true},"f9":"zq"})", derived));
  EXPECT_EQ(derived._id, "TestPacket1");
  EXPECT_EQ(derived.tableID, 0);
  EXPECT_EQ(derived.count, 0);
  ASSERT_TRUE(derived.data.has_value());
  EXPECT_EQ(derived.data->id, 0);
  EXPECT_TRUE(derived.data->flag);

  ExamplePacket example;
  ASSERT_TRUE(ExtensionMethods::TryFromJson(R"({"_id":"ExamplePacket","f1":null,"f3":[1]})", example));
  EXPECT_FALSE(example.baseData.has_value());
  EXPECT_FALSE(example.anotherData.has_value());
  EXPECT_EQ(ExtensionMethods::ToJson(example), R"({"_id":"ExamplePacket","socketid":0})");
  EXPECT_TRUE(logs.Entries().empty());
}

TEST(SampleRecords, WrongMemberTypesFailTheReadAndAreLogged) {
  using recordtest::ExpectWrongTypeLogged;
  using recordtest::Reads;
  // a 64-bit number in the companion's int
  ExpectWrongTypeLogged(&Reads<ExamplePacket>, R"({"_id":"ExamplePacket","f1":{"f1":5000000000}})", "f1");
  // a text inside a companion's list of numbers (the member named is the list's index)
  ExpectWrongTypeLogged(&Reads<ExamplePacket>, R"({"_id":"ExamplePacket","f2":[{"f1":["zq-value"]}]})", "0");
  // a text where the base's count is a number
  ExpectWrongTypeLogged(&Reads<TestPacket1>, R"({"_id":"TestPacket1","f1":"zq-value"})", "f1");
  // a number where the nested flag is a boolean
  ExpectWrongTypeLogged(&Reads<TestPacket1>, R"({"_id":"TestPacket1","f2":{"f2":1}})", "f2");
  // a text where the companion's number is
  ExpectWrongTypeLogged(&Reads<TestPacketData>, R"({"f1":"zq-value"})", "f1");
}

}  // namespace
