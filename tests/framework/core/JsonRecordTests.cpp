/*
 * Pins down the JSON text that ExtensionMethods writes for records and what it accepts when
 * reading them back. The jsontest records list their keys in a static Fields() function, and
 * Sample mixes numbers, texts, enumerations, lists, nested records and a dictionary so that one
 * type can serve many tests. Writer tests compare the resulting text, while reader tests parse
 * small fragments into a Sample and look at its members. Tests that examine logging create a
 * LogCapture before the call and read its entries afterwards. kDefaultSample, the text of an
 * untouched Sample, serves both halves, so a changed default, key or field order shows up in
 * several tests at once.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/ExtensionMethods.h"
#include "support/LogCapture.h"

using VantrelGames::ExtensionMethods;
using VantrelGames::JsonException;
namespace Json = VantrelGames::Json;

namespace jsontest {

// The values have a gap on purpose of lookup: WebGL is 7 but third in the name table, so a writer
// that indexed the table by value would not find it.
enum class Platform { Android = 0, IOS = 1, WebGL = 7 };
// The unnamed parameter carries only a type, so overload resolution picks the table for Platform.
// It lives in the same namespace as the enumeration, where argument-dependent lookup can find it.
constexpr auto JsonEnumNames(Platform) {
  return std::array{std::pair{Platform::Android, std::string_view("Android")},
                    std::pair{Platform::IOS, std::string_view("IOS")},
                    std::pair{Platform::WebGL, std::string_view("WebGL")}};
}
// Has no name table and is written as its number. Low is 10, so a default Sample shows "f10":10
// and a lost default would be visible as 0.
enum class Level : int16_t { Low = 10, High = 100 };

// Stays an aggregate because the tests build it as {1, marks}, so the order of the two members
// matters. Unset marks drop the key, giving {"f1":4}, while an empty list is kept, giving
// {"f1":5,"f2":[]}.
struct Card {
  int32_t cardId = 0;
  std::optional<std::vector<int32_t>> marks;

  static constexpr auto Fields() {
    // The first string is the key used in the text and the second is the member's name. The two
    // differ here, and the tests look for the first.
    return Json::Fields(Json::Field("f1", "cardId", &Card::cardId), Json::Field("f2", "marks", &Card::marks));
  }
};

struct Base {
  std::string _id;
  int64_t tableID = 0;

  static constexpr auto Fields() {
    return Json::Fields(Json::Field<Json::KeepKeyInLogs>("_id", "_id", &Base::_id),
                        Json::Field("socketid", "tableID", &Base::tableID));
  }
};

// Declares a constructor, so it is no aggregate and the tests assign its members one by one. The
// optional members disappear from the text when unset; the plain ones are written even when zero,
// false or empty.
struct Sample : Base {
  int16_t small = 0;
  int32_t count = 0;
  int64_t big = 0;
  uint32_t unsignedCount = 0;
  float ratio = 0;
  double amount = 0;
  bool flag = false;
  std::optional<std::string> name;
  std::optional<std::string> token;
  std::string plainText;
  Level level = Level::Low;
  Platform platform = Platform::Android;
  std::optional<std::vector<Card>> cards;
  std::optional<Card> first;
  // Optional so that an unset number and a stored 0 can be told apart: only the latter produces
  // "f14":0.
  std::optional<int32_t> maybe;
  std::map<std::string, int32_t> counts;

  // Gives an inherited member a value that is not empty, so the reader tests can tell a value kept
  // from construction from one that was cleared.
  Sample() { _id = "p900"; }

  static constexpr auto Fields() {
    using S = Sample;
    // Extend puts the keys of Base in front, and the expected texts follow the order of this list.
    // Moving an entry changes the written text and breaks the exact comparisons.
    return Json::Extend<Base>(Json::Field("f1", "small", &S::small),
                              Json::Field("f2", "count", &S::count),
                              Json::Field("f3", "big", &S::big),
                              Json::Field("f4", "unsignedCount", &S::unsignedCount),
                              Json::Field("f5", "ratio", &S::ratio),
                              Json::Field("f6", "amount", &S::amount),
                              Json::Field("f7", "flag", &S::flag),
                              Json::Field("f8", "name", &S::name),
                              Json::Field<Json::Secret>("at", "token", &S::token),
                              Json::Field("f9", "plainText", &S::plainText),
                              Json::Field("f10", "level", &S::level),
                              Json::Field<Json::StringEnum>("f11", "platform", &S::platform),
                              Json::Field("f12", "cards", &S::cards),
                              Json::Field("f13", "first", &S::first),
                              Json::Field("f14", "maybe", &S::maybe),
                              Json::Field("f15", "counts", &S::counts));
  }
};

// Puts Sample one level down inside a list, which the nested secret test needs, and carries a
// member of free-form JSON next to it.
struct Holder {
  std::optional<std::vector<Sample>> samples;
  nlohmann::json raw;

  static constexpr auto Fields() {
    return Json::Fields(Json::Field("list", "samples", &Holder::samples), Json::Field("raw", "raw", &Holder::raw));
  }
};

}  // namespace jsontest

using jsontest::Card;
using jsontest::Platform;
using jsontest::Sample;

namespace {

// The keys f8, at, f12, f13 and f14 are missing because their optional members are unset. The
// empty dictionary is still written as {}, and the two floating-point zeros keep their decimal as
// 0.0.
constexpr const char* kDefaultSample =
    R"({"_id":"p900","socketid":0,"f1":0,"f2":0,"f3":0,"f4":0,"f5":0.0,"f6":0.0,"f7":false,"f9":"",)"
    R"("f10":10,"f11":"Android","f15":{}})";

// ---------------------------------------------------------------------------------------------
// Writing

TEST(JsonWriter, LeavesNullMembersOutAndWritesZeroFalseAndEmptyPlainValues) {
  EXPECT_EQ(ExtensionMethods::ToJson(Sample{}), kDefaultSample);
}

TEST(JsonWriter, WritesMembersInDeclarationOrderWithBaseMembersFirst) {
  Sample s;
  s.tableID = 42;
  s.small = -3;
  s.count = 7;
  // This is 2^53 + 1, which a double cannot hold. A writer that went through double would print
  // 9007199254740992.
  s.big = 9007199254740993;
  // Above the int32 maximum of 2147483647, so a signed 32-bit conversion would turn it negative.
  s.unsignedCount = 4000000000u;
  // Must be written with the digits of a float. Widened to double first, it would come out as
  // 0.10000000149011612.
  s.ratio = 0.1f;
  s.amount = 5;
  s.flag = true;
  // Empty but set, so "f8":"" has to appear, unlike the unset token, whose key is left out.
  s.name = "";
  s.plainText = "x";
  s.level = jsontest::Level::High;
  s.platform = Platform::WebGL;
  s.cards = std::vector<Card>{{1, std::vector<int32_t>{2, 3}}, {4, std::nullopt}};
  s.first = Card{5, std::vector<int32_t>{}};
  s.maybe = 0;
  // Filled in the order b, a, but std::map sorts its keys, so the text has a first.
  s.counts = {{"b", 2}, {"a", 1}};
  EXPECT_EQ(ExtensionMethods::ToJson(s),
            R"({"_id":"p900","socketid":42,"f1":-3,"f2":7,"f3":9007199254740993,"f4":4000000000,"f5":0.1,)"
            R"("f6":5.0,"f7":true,"f8":"","f9":"x","f10":100,"f11":"WebGL",)"
            R"("f12":[{"f1":1,"f2":[2,3]},{"f1":4}],"f13":{"f1":5,"f2":[]},"f14":0,"f15":{"a":1,"b":2}})");
}

TEST(JsonWriter, EscapesTextsAndReplacesInvalidUtf8) {
  Sample s;
  // The space before "end" also closes the hex escape; without it the e would be read as a further
  // hex digit of \xFF. The byte 0xFF cannot occur in valid UTF-8.
  s.name = std::string("q\"b\\s\n\t\x01 \xC3\xA9 \xFF end");
  const std::string text = ExtensionMethods::ToJson(s);
  EXPECT_NE(text.find(R"("f8":"q\"b\\s\n\t\u0001 é � end")"), std::string::npos) << text;
  // The replacement is lossy: the bad byte returns as the three bytes of U+FFFD, not as 0xFF. The
  // valid two-byte character and the control character survive unchanged.
  EXPECT_EQ(ExtensionMethods::FromJson<Sample>(text).name, "q\"b\\s\n\t\x01 \xC3\xA9 \xEF\xBF\xBD end");
}

// JSON has no notation for infinity or NaN. The key stays in place with null, in contrast to an
// unset optional member, whose key is dropped.
TEST(JsonWriter, NonFiniteNumbersBecomeNull) {
  Sample s;
  s.amount = std::numeric_limits<double>::infinity();
  s.ratio = std::numeric_limits<float>::quiet_NaN();
  const std::string text = ExtensionMethods::ToJson(s);
  EXPECT_NE(text.find(R"("f5":null,"f6":null)"), std::string::npos) << text;
}

TEST(JsonWriter, WritesTopLevelValuesListsAndDictionaries) {
  EXPECT_EQ(ExtensionMethods::ToJson(std::vector<std::string>{"a", "b"}), R"(["a","b"])");
  // With no enclosing record there is no key to leave out, so an empty optional at the top level
  // has to become the word null.
  EXPECT_EQ(ExtensionMethods::ToJson(std::optional<Card>{}), "null");
  EXPECT_EQ(ExtensionMethods::ToJson(int64_t{-5}), "-5");
  nlohmann::ordered_map<std::string, std::optional<std::string>> pairs;
  pairs.emplace("z", "1");
  pairs.emplace("a", std::nullopt);
  // A dictionary keeps its own order, and its null values are written.
  EXPECT_EQ(ExtensionMethods::ToJson(pairs), R"({"z":"1","a":null})");
}

// Masking depends on the Json::Secret mark in Fields(), not on the content: the marked token turns
// into a fixed "***", while the unmarked name stays readable. A new confidential member therefore
// needs that mark to be masked.
TEST(JsonWriter, LogFormHidesSecretsAndOnlySecrets) {
  Sample s;
  s.token = "tok-123";
  s.name = "Asha";
  const std::string wire = ExtensionMethods::ToJson(s);
  const std::string log = ExtensionMethods::ToLogString(s);
  EXPECT_NE(wire.find(R"("at":"tok-123")"), std::string::npos);
  EXPECT_EQ(log.find("tok-123"), std::string::npos);
  EXPECT_NE(log.find(R"("at":"***")"), std::string::npos);
  EXPECT_NE(log.find(R"("f8":"Asha")"), std::string::npos);
  // A null secret stays left out.
  EXPECT_EQ(ExtensionMethods::ToLogString(Sample{}), kDefaultSample);
}

TEST(JsonWriter, LogFormHidesSecretsOfNestedRecords) {
  jsontest::Holder h;
  Sample s;
  s.token = "nested-secret";
  h.samples = std::vector<Sample>{s};
  // Confirms that the value reaches the wire text first; otherwise its absence from the log text
  // would prove nothing.
  EXPECT_NE(ExtensionMethods::ToJson(h).find("nested-secret"), std::string::npos);
  EXPECT_EQ(ExtensionMethods::ToLogString(h).find("nested-secret"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// Reading

TEST(JsonReader, RoundTripsEveryMemberKind) {
  // Integers sit at the limits of their types and every optional member of Sample is set, so a
  // narrowing or a dropped key would alter the text.
  Sample s;
  s.tableID = -1;
  s.small = std::numeric_limits<int16_t>::min();
  s.count = std::numeric_limits<int32_t>::max();
  s.big = std::numeric_limits<int64_t>::min();
  s.unsignedCount = std::numeric_limits<uint32_t>::max();
  s.ratio = 1.5f;
  s.amount = -0.25;
  s.flag = true;
  s.name = "n";
  s.token = "t";
  s.plainText = "p";
  s.level = jsontest::Level::High;
  s.platform = Platform::IOS;
  s.cards = std::vector<Card>{{9, std::vector<int32_t>{1}}};
  s.first = Card{3, std::nullopt};
  s.maybe = 12;
  s.counts = {{"k", 4}};
  const std::string text = ExtensionMethods::ToJson(s);
  // Sample defines no comparison, so writing the copy again and comparing the two texts takes its
  // place.
  EXPECT_EQ(ExtensionMethods::ToJson(ExtensionMethods::FromJson<Sample>(text)), text);
}

TEST(JsonReader, MissingMembersAndJsonNullKeepStartingValuesAndUnknownKeysAreSkipped) {
  testsupport::LogCapture logs;
  // The null for f3 hits a plain int64 and is still no error; the member just keeps its 0. The
  // nested unknown value must be skipped as a whole.
  const Sample s = ExtensionMethods::FromJson<Sample>(
      R"({"f2":5,"f8":null,"f3":null,"f12":null,"unknown":{"deep":[1,2,{"x":"y"}]},"f99":"z"})");
  EXPECT_EQ(s._id, "p900");  // from the constructor
  EXPECT_EQ(s.count, 5);
  EXPECT_EQ(s.big, 0);
  EXPECT_FALSE(s.name.has_value());
  EXPECT_FALSE(s.cards.has_value());
  // Unknown keys and nulls are normal input, so they must not leave a log entry.
  EXPECT_TRUE(logs.Entries().empty());
}

TEST(JsonReader, BlankTextAndNullGiveStartingValues) {
  // Text without any content counts as null rather than as malformed input, unlike text that
  // starts an object and breaks off.
  for (const char* text : {"", "  \n", "null"}) {
    const Sample s = ExtensionMethods::FromJson<Sample>(text);
    EXPECT_EQ(ExtensionMethods::ToJson(s), kDefaultSample) << text;
  }
}

TEST(JsonReader, StringEnumReadsNameInAnyCaseOrNumber) {
  EXPECT_EQ(ExtensionMethods::FromJson<Sample>(R"({"f11":"WebGL"})").platform, Platform::WebGL);
  EXPECT_EQ(ExtensionMethods::FromJson<Sample>(R"({"f11":"webgl"})").platform, Platform::WebGL);
  EXPECT_EQ(ExtensionMethods::FromJson<Sample>(R"({"f11":1})").platform, Platform::IOS);
  // A plain enumeration is a number.
  EXPECT_EQ(ExtensionMethods::FromJson<Sample>(R"({"f10":100})").level, jsontest::Level::High);
}

TEST(JsonReader, ReadsDictionariesAndKeepsRawJsonMembers) {
  const auto h = ExtensionMethods::FromJson<jsontest::Holder>(
      R"({"list":[{"f15":{"a":1,"b":2}}],"raw":{"k":[1,"two",null]}})");
  ASSERT_TRUE(h.samples.has_value());
  EXPECT_EQ((*h.samples)[0].counts, (std::map<std::string, int32_t>{{"a", 1}, {"b", 2}}));
  EXPECT_EQ(h.raw, nlohmann::json::parse(R"({"k":[1,"two",null]})"));
  const auto pairs =
      ExtensionMethods::FromJson<std::map<std::string, std::optional<std::string>>>(R"({"a":"x","b":null})");
  EXPECT_EQ(pairs.at("a"), "x");
  // The key with a null value must exist: at() would throw if the reader had skipped it.
  EXPECT_FALSE(pairs.at("b").has_value());
}

// path is the full route to the bad value and member is its last step. For "f12[1].f1" the member
// is "f1"; for a list element such as "f12[1]" it is the bare index "1".
struct BadValueCase {
  const char* text;
  const char* path;
  const char* member;
};

TEST(JsonReader, WrongTypesAndNumbersOutOfRangeFailWithOneLogNamingTheTypeOnly) {
  // Several integer cases lie exactly one past a limit, so an off-by-one check fails. Of the two
  // large f3 values, the first still fits an unsigned 64-bit number and the second does not, so
  // both need their own refusal.
  const BadValueCase cases[] = {
      {R"({"f1":32768})", "f1", "f1"},                   // above int16
      {R"({"f1":-32769})", "f1", "f1"},                  // below int16
      {R"({"f2":2147483648})", "f2", "f2"},              // above int32
      {R"({"f2":1.5})", "f2", "f2"},                     // a fraction for an integer
      {R"({"f2":"12"})", "f2", "f2"},                    // a text for a number
      {R"({"f2":true})", "f2", "f2"},                    // a boolean for a number
      {R"({"f3":9223372036854775808})", "f3", "f3"},     // above int64
      {R"({"f3":123456789012345678901234567890})", "f3", "f3"},  // beyond 64 bits
      {R"({"f4":-1})", "f4", "f4"},                      // negative for unsigned
      {R"({"f5":1e39})", "f5", "f5"},                    // above float
      {R"({"f7":1})", "f7", "f7"},                       // a number for a boolean
      {R"({"f7":"true"})", "f7", "f7"},                  // a text for a boolean
      {R"({"f8":5})", "f8", "f8"},                       // a number for a text
      {R"({"f8":["a"]})", "f8", "f8"},                   // a list for a text
      {R"({"f11":"Windows"})", "f11", "f11"},            // unknown enumeration name
      {R"({"f11":1.5})", "f11", "f11"},
      {R"({"f12":{"f1":1}})", "f12", "f12"},             // an object for a list
      {R"({"f12":[{"f1":1},{"f1":"x"}]})", "f12[1].f1", "f1"},
      {R"({"f12":[{"f1":1},null]})", "f12[1]", "1"},     // null element of a record list
      {R"({"f12":[{"f2":[1,null]}]})", "f12[0].f2[1]", "1"},
      {R"({"f13":[1]})", "f13", "f13"},                  // a list for a record
      {R"({"f15":{"a":"b"}})", "f15.a", "a"},
      {R"({"f15":[1]})", "f15", "f15"},
      {R"({"_id":7})", "_id", "_id"},
  };
  for (const auto& c : cases) {
    // A new capture for each case makes the count below refer to this text alone.
    testsupport::LogCapture logs;
    Sample s;
    EXPECT_THROW(s = ExtensionMethods::FromJson<Sample>(c.text), JsonException) << c.text;
    const auto entries = logs.Entries();
    // ASSERT rather than EXPECT, because entries[0] is read next and must exist.
    ASSERT_EQ(entries.size(), 1u) << c.text;
    const std::string& line = entries[0].text;
    EXPECT_EQ(entries[0].kind, engine::LogKind::Exception);
    EXPECT_NE(line.find("JSON Deserialize Exception : Message : "), std::string::npos) << line;
    EXPECT_NE(line.find("\n Source : "), std::string::npos) << line;
    // Joined into one string so that the three parts are checked as neighbours in this order. The
    // object appears by its type name, not by its contents.
    EXPECT_NE(line.find(std::string("\n Path : ") + c.path + "\n Member : " + c.member +
                        "\n OriginalObject : jsontest::Sample"),
              std::string::npos)
        << c.text << "\n" << line;
  }
}

TEST(JsonReader, FailureLogNeverQuotesTheTextsValues) {
  // The first text is valid JSON with a wrong type for f2; the others break the syntax in, right
  // after or some way behind the token. nlohmann's own parse messages quote what was last read, so
  // passing one on unchanged could fail here.
  const char* texts[] = {
      R"({"at":"secret-token-1","f2":"secret-token-1"})",
      R"({"at":"secret-token-1)",
      R"({"at":"secret-token-1",})",
      R"({"at":"secret-token-1","f8":tru})",
  };
  for (const char* text : texts) {
    testsupport::LogCapture logs;
    Sample s;
    EXPECT_FALSE(ExtensionMethods::TryFromJson(text, s)) << text;
    const auto entries = logs.Entries();
    ASSERT_EQ(entries.size(), 1u) << text;
    // Searches for a shortened form of the value, so a partial quotation is caught too.
    EXPECT_EQ(entries[0].text.find("secret-token"), std::string::npos) << entries[0].text;
  }
}

TEST(JsonReader, MalformedTextsFailWithOneLogAndTryFromJsonLeavesTheTargetUnchanged) {
  // Held as std::string rather than const char* because one entry starts with a NUL byte, which
  // needs an explicit length to survive.
  const std::string hostile[] = {
      R"({"f2":5)",             // truncated
      R"({"f2":)",
      R"({"f2":5,})",
      "{\"f8\":\"\xFF\"}",      // invalid UTF-8
      R"({"f2":5} trailing)",
      std::string("\0{}", 3),
      R"({"f6":1e400})",        // beyond double
      R"({"f6":-1e400})",
      R"({'f2':5})",
      R"(})",
      std::string(100, '[') + std::string(100, ']'),            // too deep
      std::string(100000, '{'),                                  // too deep and truncated
      R"({"f12":[)" + std::string(70, '[') + std::string(70, ']') + "]}",
  };
  for (const std::string& text : hostile) {
    testsupport::LogCapture logs;
    Sample s;
    // A marker for partial writes: in the first text f2 is complete before the missing brace is
    // noticed, so a reader that filled the target directly would leave 5 here.
    s.count = 77;
    // Cutting to 40 characters keeps a failure message readable for the text of 100000 braces.
    EXPECT_FALSE(ExtensionMethods::TryFromJson(text, s)) << text.substr(0, 40);
    EXPECT_EQ(s.count, 77);
    const auto entries = logs.Entries();
    ASSERT_EQ(entries.size(), 1u) << text.substr(0, 40);
    EXPECT_NE(entries[0].text.find("JSON Deserialize Exception : Message : "), std::string::npos);
    EXPECT_NE(entries[0].text.find("\n OriginalObject : jsontest::Sample"), std::string::npos);
  }
}

TEST(JsonReader, NestingIsBoundedBeforeParsingButBracketsInTextsDoNotCount) {
  // Exactly at the bound, which must pass; the next check adds one more pair of brackets and must
  // fail.
  const std::string deep = std::string(Json::kMaxDepth, '[') + std::string(Json::kMaxDepth, ']');
  EXPECT_TRUE(Json::DepthWithin(deep));
  EXPECT_FALSE(Json::DepthWithin("[" + deep + "]"));
  // Only the outer object counts, so the depth is 1 despite 1003 brackets inside the string.
  EXPECT_TRUE(Json::DepthWithin(R"({"s":")" + std::string(1000, '[') + R"(\"[[["})"));
  // Deep nesting inside an unknown member is refused too: nothing of that depth is ever built.
  testsupport::LogCapture logs;
  EXPECT_THROW(ExtensionMethods::FromJson<Sample>(R"({"x":)" + std::string(10000, '[') + std::string(10000, ']') + "}"),
               JsonException);
  // The number is spelled out here while the other lines use Json::kMaxDepth, so changing the
  // bound means checking this text as well.
  EXPECT_TRUE(logs.Contains("nests deeper than 64 levels"));
  // Within the bound it reads.
  const std::string inner = std::string(Json::kMaxDepth - 1, '[') + std::string(Json::kMaxDepth - 1, ']');
  // The enclosing object takes one level, so kMaxDepth - 1 lists inside it reach the bound
  // exactly. Having f2 after the unknown member shows that reading resumes at the right place.
  const Sample s = ExtensionMethods::FromJson<Sample>(R"({"x":)" + inner + R"(,"f2":3})");
  EXPECT_EQ(s.count, 3);
}

TEST(JsonReader, FailureIsThrownWithMessageAndPath) {
  testsupport::LogCapture logs;
  // Written as try and catch because the message itself is checked; FAIL covers the case where
  // nothing is thrown.
  try {
    (void)ExtensionMethods::FromJson<Sample>(R"({"f12":[{"f1":"x"}]})");
    FAIL() << "no failure";
  } catch (const JsonException& e) {
    EXPECT_STREQ(e.what(), "Unexpected JSON string where a 32-bit integer was expected. Path 'f12[0].f1'.");
  }
}

TEST(JsonReader, TopLevelListsAndValues) {
  EXPECT_EQ(ExtensionMethods::FromJson<std::vector<std::string>>(R"(["a","b"])"),
            (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(ExtensionMethods::FromJson<int32_t>("17"), 17);
  testsupport::LogCapture logs;
  std::vector<int32_t> list{1};
  EXPECT_FALSE(ExtensionMethods::TryFromJson(R"({"a":1})", list));
  EXPECT_EQ(list, std::vector<int32_t>{1});
  // The type is spelled out with its allocator, so this expectation depends on how the standard
  // library and its type names are rendered.
  EXPECT_TRUE(logs.Contains("\n OriginalObject : std::vector<int, std::allocator<int> >"));
}

}  // namespace
