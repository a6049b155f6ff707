/*
 * Checks the mapping between C++ records and JSON text in both directions. A record lists its
 * members in a static Fields() function, and ToJson, ToLogString and FromJson follow that list. A
 * failed read writes one log entry with the path of the bad value and throws JsonException, while
 * TryFromJson returns false and leaves its target alone. The second half covers dates and
 * converters, which give a member its own format or choose a concrete class from the content. The
 * test records sit in the named namespace jsontest because the log entries contain their type
 * names.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/DateTime.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/data/JsonConverters.h"
#include "support/LogCapture.h"
#include "support/ScopedTimeZone.h"

using VantrelGames::ExtensionMethods;
using VantrelGames::JsonException;
namespace Json = VantrelGames::Json;

namespace jsontest {

enum class Platform { Android = 0, IOS = 1, WebGL = 7 };
// The unnamed parameter only ties this table to Platform. Members marked StringEnum are written
// with these names; the numbers need not be consecutive, as WebGL = 7 shows.
constexpr auto JsonEnumNames(Platform) {
  return std::array{std::pair{Platform::Android, std::string_view("Android")},
                    std::pair{Platform::IOS, std::string_view("IOS")},
                    std::pair{Platform::WebGL, std::string_view("WebGL")}};
}
// Has no name table and no StringEnum mark, so it travels as its number, for example 100 for High.
enum class Level : int16_t { Low = 10, High = 100 };

struct Card {
  int32_t cardId = 0;
  // Optional, so a missing list can be told from an empty one: nullopt leaves the key out, an
  // empty vector is written as [].
  std::optional<std::vector<int32_t>> marks;

  static constexpr auto Fields() {
    // A field takes the JSON key first, then the member's name, then the pointer to it. Failure
    // paths use the key, so a bad cardId is reported as f1.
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

// Gathers the kinds of member the mapping handles: integers of several widths, floating point,
// optional and plain text, both enumeration styles, nested records, lists and a dictionary.
// Optional members start empty and the rest have definite starting values.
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
  std::optional<int32_t> maybe;
  std::map<std::string, int32_t> counts;

  // A starting value that is not empty shows that the reader keeps what the constructor set when
  // the key is missing.
  Sample() { _id = "p900"; }

  static constexpr auto Fields() {
    using S = Sample;
    // Extend puts the fields of Base in front, so _id and socketid come before f1. The remaining
    // order is the order of this list, and the writer tests compare whole texts, so moving an
    // entry changes their expected output.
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

struct Holder {
  std::optional<std::vector<Sample>> samples;
  // Kept as parsed JSON with no record type behind it, for content whose shape is not known in
  // advance.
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

// The text of an untouched Sample. The optional members f8, at, f12, f13 and f14 are absent,
// whereas zero, false, the empty plain text and the empty dictionary are written. Floating point
// values keep a ".0" so that they still read as fractions.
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
  // This is 2^53 + 1, which a double cannot hold. Passing it through floating point would write
  // ...992.
  s.big = 9007199254740993;
  // Above the int32 maximum of 2147483647, so it would come out negative if it were treated as
  // signed.
  s.unsignedCount = 4000000000u;
  // Must come out as 0.1. Widened to double first, the same float would print as
  // 0.10000000149011612.
  s.ratio = 0.1f;
  s.amount = 5;
  s.flag = true;
  // Present but empty, which is not null: the key f8 is written with an empty text.
  s.name = "";
  s.plainText = "x";
  s.level = jsontest::Level::High;
  s.platform = Platform::WebGL;
  // The second card has no marks, so its object is just {"f1":4}. The card in first has an empty
  // list and keeps "f2":[].
  s.cards = std::vector<Card>{{1, std::vector<int32_t>{2, 3}}, {4, std::nullopt}};
  s.first = Card{5, std::vector<int32_t>{}};
  s.maybe = 0;
  // std::map sorts its keys, so a is written before b although b is inserted first.
  s.counts = {{"b", 2}, {"a", 1}};
  EXPECT_EQ(ExtensionMethods::ToJson(s),
            R"({"_id":"p900","socketid":42,"f1":-3,"f2":7,"f3":9007199254740993,"f4":4000000000,"f5":0.1,)"
            R"("f6":5.0,"f7":true,"f8":"","f9":"x","f10":100,"f11":"WebGL",)"
            R"("f12":[{"f1":1,"f2":[2,3]},{"f1":4}],"f13":{"f1":5,"f2":[]},"f14":0,"f15":{"a":1,"b":2}})");
}

TEST(JsonWriter, EscapesTextsAndReplacesInvalidUtf8) {
  Sample s;
  s.name = std::string("q\"b\\s\n\t\x01 \xC3\xA9 \xFF end");
  const std::string text = ExtensionMethods::ToJson(s);
  EXPECT_NE(text.find(R"("f8":"q\"b\\s\n\t\u0001 é � end")"), std::string::npos) << text;
  // The replacement cannot be undone: reading back gives the three bytes EF BF BD where the single
  // FF was.
  EXPECT_EQ(ExtensionMethods::FromJson<Sample>(text).name, "q\"b\\s\n\t\x01 \xC3\xA9 \xEF\xBF\xBD end");
}

TEST(JsonWriter, NonFiniteNumbersBecomeNull) {
  Sample s;
  // JSON has no notation for infinity or NaN, so both are written as null. On reading, null keeps
  // the starting value, so such a number does not survive a round trip.
  s.amount = std::numeric_limits<double>::infinity();
  s.ratio = std::numeric_limits<float>::quiet_NaN();
  const std::string text = ExtensionMethods::ToJson(s);
  EXPECT_NE(text.find(R"("f5":null,"f6":null)"), std::string::npos) << text;
}

TEST(JsonWriter, WritesTopLevelValuesListsAndDictionaries) {
  EXPECT_EQ(ExtensionMethods::ToJson(std::vector<std::string>{"a", "b"}), R"(["a","b"])");
  // An empty optional is left out only as a member of a record. At the top level there is no key
  // to drop, so it has to be written as null.
  EXPECT_EQ(ExtensionMethods::ToJson(std::optional<Card>{}), "null");
  EXPECT_EQ(ExtensionMethods::ToJson(int64_t{-5}), "-5");
  // ordered_map keeps insertion order, so z stays in front of a; a std::map here would hide a
  // writer that sorts keys.
  nlohmann::ordered_map<std::string, std::optional<std::string>> pairs;
  pairs.emplace("z", "1");
  pairs.emplace("a", std::nullopt);
  // A dictionary keeps its own order, and its null values are written.
  EXPECT_EQ(ExtensionMethods::ToJson(pairs), R"({"z":"1","a":null})");
}

TEST(JsonWriter, LogFormHidesSecretsAndOnlySecrets) {
  Sample s;
  s.token = "tok-123";
  s.name = "Asha";
  const std::string wire = ExtensionMethods::ToJson(s);
  // The log form differs from the wire form only in members marked Secret, whose value is replaced
  // by a fixed ***. Other personal values such as f8 stay readable, so a member that must not
  // appear in logs needs the mark.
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
  // The token sits two levels down, in a record inside a list. The writer has to carry the log
  // form into nested values, not just apply it to the outermost record.
  h.samples = std::vector<Sample>{s};
  EXPECT_NE(ExtensionMethods::ToJson(h).find("nested-secret"), std::string::npos);
  EXPECT_EQ(ExtensionMethods::ToLogString(h).find("nested-secret"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// Reading

TEST(JsonReader, RoundTripsEveryMemberKind) {
  Sample s;
  s.tableID = -1;
  // The numeric members sit at the limits of their types where possible, so a bound that is off by
  // one, or a narrower type on the way, breaks the round trip.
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
  // Sample has no equality operator, so the comparison is made on the text: writing, reading and
  // writing again must give the same string.
  EXPECT_EQ(ExtensionMethods::ToJson(ExtensionMethods::FromJson<Sample>(text)), text);
}

TEST(JsonReader, MissingMembersAndJsonNullKeepStartingValuesAndUnknownKeysAreSkipped) {
  testsupport::LogCapture logs;
  // null is accepted even for f3, a plain int64 that cannot be null, and leaves its starting
  // value. Unknown keys are skipped together with all they contain, and nothing is logged about
  // them.
  const Sample s = ExtensionMethods::FromJson<Sample>(
      R"({"f2":5,"f8":null,"f3":null,"f12":null,"unknown":{"deep":[1,2,{"x":"y"}]},"f99":"z"})");
  EXPECT_EQ(s._id, "p900");  // from the constructor
  EXPECT_EQ(s.count, 5);
  EXPECT_EQ(s.big, 0);
  EXPECT_FALSE(s.name.has_value());
  EXPECT_FALSE(s.cards.has_value());
  EXPECT_TRUE(logs.Entries().empty());
}

TEST(JsonReader, BlankTextAndNullGiveStartingValues) {
  // Text of white space alone is treated like null and is no error; the result is a fresh Sample,
  // including the _id set by its constructor.
  for (const char* text : {"", "  \n", "null"}) {
    const Sample s = ExtensionMethods::FromJson<Sample>(text);
    EXPECT_EQ(ExtensionMethods::ToJson(s), kDefaultSample) << text;
  }
}

TEST(JsonReader, StringEnumReadsNameInAnyCaseOrNumber) {
  // The same member accepts the exact name, the name in another case, and the number, where 1
  // means IOS. Unknown names and fractions are rejected, as the bad value table below shows.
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
  // In a dictionary a null value is kept: the key b exists and holds an empty optional. A record
  // member would simply keep its starting value.
  EXPECT_EQ(pairs.at("a"), "x");
  EXPECT_FALSE(pairs.at("b").has_value());
}

// path is the full route to the bad value and member its last step. For a list element the last
// step is the index, so "f12[1]" goes with "1", and for a dictionary entry it is the key, so
// "f15.a" goes with "a".
struct BadValueCase {
  const char* text;
  const char* path;
  const char* member;
};

TEST(JsonReader, WrongTypesAndNumbersOutOfRangeFailWithOneLogNamingTheTypeOnly) {
  // Numbers are never clipped or converted: 32768 is one above the int16 maximum and fails instead
  // of wrapping to -32768. There is also no conversion between text, numbers and booleans. null,
  // accepted for a whole member, fails as an element of a list of records or integers, because
  // such an element has no starting value to fall back on.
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
    testsupport::LogCapture logs;
    Sample s;
    EXPECT_THROW(s = ExtensionMethods::FromJson<Sample>(c.text), JsonException) << c.text;
    const auto entries = logs.Entries();
    // Exactly one entry, even for errors deep inside a list: the failure must not be logged again
    // at each level it passes on its way out.
    ASSERT_EQ(entries.size(), 1u) << c.text;
    const std::string& line = entries[0].text;
    EXPECT_EQ(entries[0].kind, engine::LogKind::Exception);
    EXPECT_NE(line.find("JSON Deserialize Exception : Message : "), std::string::npos) << line;
    EXPECT_NE(line.find("\n Source : "), std::string::npos) << line;
    EXPECT_NE(line.find(std::string("\n Path : ") + c.path + "\n Member : " + c.member +
                        "\n OriginalObject : jsontest::Sample"),
              std::string::npos)
        << c.text << "\n" << line;
  }
}

TEST(JsonReader, FailureLogNeverQuotesTheTextsValues) {
  // The token appears in a text with a wrong type, one cut off inside the string, one with a
  // trailing comma and one with a broken literal. The parse errors of nlohmann::json quote the
  // last token read, so passing their message on unchanged could put a member's value into the
  // log.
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
    EXPECT_EQ(entries[0].text.find("secret-token"), std::string::npos) << entries[0].text;
  }
}

TEST(JsonReader, MalformedTextsFailWithOneLogAndTryFromJsonLeavesTheTargetUnchanged) {
  // The string with the zero byte is built with an explicit length, since a plain C string would
  // end at that byte and count as blank, which is valid input.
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
    // A marker that appears in none of the texts. Several of them hold a valid "f2":5 before the
    // error, so a reader that filled the target as it went would leave 5 here instead of 77.
    s.count = 77;
    // Prints 40 characters at most, because one of the texts is 100000 braces long.
    EXPECT_FALSE(ExtensionMethods::TryFromJson(text, s)) << text.substr(0, 40);
    EXPECT_EQ(s.count, 77);
    const auto entries = logs.Entries();
    ASSERT_EQ(entries.size(), 1u) << text.substr(0, 40);
    EXPECT_NE(entries[0].text.find("JSON Deserialize Exception : Message : "), std::string::npos);
    EXPECT_NE(entries[0].text.find("\n OriginalObject : jsontest::Sample"), std::string::npos);
  }
}

TEST(JsonReader, NestingIsBoundedBeforeParsingButBracketsInTextsDoNotCount) {
  // Exactly at the bound, so it is accepted; the next check wraps it in one more pair of brackets
  // and must be refused.
  const std::string deep = std::string(Json::kMaxDepth, '[') + std::string(Json::kMaxDepth, ']');
  EXPECT_TRUE(Json::DepthWithin(deep));
  EXPECT_FALSE(Json::DepthWithin("[" + deep + "]"));
  // Brackets inside a JSON string are not nesting. The escaped quote checks that the scan does not
  // take \" for the end of the string and start counting the brackets after it.
  EXPECT_TRUE(Json::DepthWithin(R"({"s":")" + std::string(1000, '[') + R"(\"[[["})"));
  // Deep nesting inside an unknown member is refused too: nothing of that depth is ever built.
  testsupport::LogCapture logs;
  EXPECT_THROW(ExtensionMethods::FromJson<Sample>(R"({"x":)" + std::string(10000, '[') + std::string(10000, ']') + "}"),
               JsonException);
  EXPECT_TRUE(logs.Contains("nests deeper than 64 levels"));
  // Within the bound it reads.
  const std::string inner = std::string(Json::kMaxDepth - 1, '[') + std::string(Json::kMaxDepth - 1, ']');
  const Sample s = ExtensionMethods::FromJson<Sample>(R"({"x":)" + inner + R"(,"f2":3})");
  EXPECT_EQ(s.count, 3);
}

TEST(JsonReader, FailureIsThrownWithMessageAndPath) {
  testsupport::LogCapture logs;
  try {
    (void)ExtensionMethods::FromJson<Sample>(R"({"f12":[{"f1":"x"}]})");
    FAIL() << "no failure";
  } catch (const JsonException& e) {
    // The message names the JSON kind found, the kind expected and the path, but not the text "x"
    // itself.
    EXPECT_STREQ(e.what(), "Unexpected JSON string where a 32-bit integer was expected. Path 'f12[0].f1'.");
  }
}

TEST(JsonReader, TopLevelListsAndValues) {
  EXPECT_EQ(ExtensionMethods::FromJson<std::vector<std::string>>(R"(["a","b"])"),
            (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(ExtensionMethods::FromJson<int32_t>("17"), 17);
  // std::vector<bool> stores packed bits and cannot hand out a plain bool reference to an element,
  // so it needs its own check beside the other lists.
  EXPECT_EQ(ExtensionMethods::FromJson<std::vector<bool>>("[true,false,true]"), (std::vector<bool>{true, false, true}));
  testsupport::LogCapture logs;
  std::vector<int32_t> list{1};
  EXPECT_FALSE(ExtensionMethods::TryFromJson(R"({"a":1})", list));
  EXPECT_EQ(list, std::vector<int32_t>{1});
  // For a target that is not a record the log holds the full C++ type name, with int32_t shown as
  // int and the default allocator spelled out.
  EXPECT_TRUE(logs.Contains("\n OriginalObject : std::vector<int, std::allocator<int> >"));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Dates and converters

namespace jsontest {

using VantrelGames::DateTime;
using VantrelGames::DateTimeKind;

// Holds dates in the forms the mapping has to deal with: plain, optional, in a list, and with a
// format of the member's own. created and birthDay are not optional, so they are written even when
// never set.
struct Diary {
  DateTime created;
  std::optional<DateTime> closed;
  std::optional<std::vector<DateTime>> reminders;
  DateTime birthDay;
  std::optional<DateTime> meeting;

  static constexpr auto Fields() {
    using S = Diary;
    // The fourth argument is a converter that replaces the ISO form for that member alone. The
    // other three members use the default form.
    return Json::Fields(Json::Field("c", "created", &S::created), Json::Field("x", "closed", &S::closed),
                        Json::Field("r", "reminders", &S::reminders),
                        Json::Field("b", "birthDay", &S::birthDay, Json::DateFormatConverter("dd/MM/yyyy")),
                        Json::Field("m", "meeting", &S::meeting, Json::DateFormatConverter("yyyyMMdd hh:mm tt")));
  }
};

// The quote in this format is opened and never closed, so no date can be written with it.
struct BadFormat {
  DateTime when;
  static constexpr auto Fields() {
    return Json::Fields(Json::Field("w", "when", &BadFormat::when, Json::DateFormatConverter("yyyy 'open")));
  }
};

struct Point {
  int32_t x = 0;
  int32_t y = 0;
  static constexpr auto Fields() { return Json::Fields(Json::Field("x", "x", &Point::x), Json::Field("y", "y", &Point::y)); }
};

// The virtual destructor lets a unique_ptr<Shape> delete the derived object correctly, and it
// makes the class polymorphic, which the dynamic_casts in the tests need.
struct Shape {
  virtual ~Shape() = default;
  std::string kind;
  std::optional<std::string> label;
  static constexpr auto Fields() {
    return Json::Fields(Json::Field("k", "kind", &Shape::kind), Json::Field("l", "label", &Shape::label));
  }
};

struct Circle : Shape {
  int32_t radius = 0;
  std::optional<Point> centre;
  // Fields() is static and so cannot be reached virtually through a Shape pointer. The concrete
  // type has to be known before its own list can be used, which is why the converter names Circle
  // and Polygon.
  static constexpr auto Fields() {
    return Json::Extend<Shape>(Json::Field("r", "radius", &Circle::radius), Json::Field("o", "centre", &Circle::centre));
  }
};

struct Polygon : Shape {
  std::vector<Point> corners;
  static constexpr auto Fields() { return Json::Extend<Shape>(Json::Field("c", "corners", &Polygon::corners)); }
};

// Created for its own kind, but not one of the converter's types.
struct Blob : Shape {};

// Picks the concrete type by "k"; an unknown kind gives null.
class ShapeConverter final : public Json::JsonCreationConverter<Shape, Circle, Polygon> {
public:
  // Counts calls over the whole process. It is static because Create is const and the converter is
  // passed around by value or created on the spot, so a test has to set it to zero first.
  static inline int createCalls = 0;

protected:
  // Only chooses and constructs the object; the converter fills in its members afterwards from the
  // same JSON. A missing "k" reads as an empty text, matches no kind and gives null.
  std::unique_ptr<Shape> Create(const nlohmann::json& jObject) const override {
    ++createCalls;
    const std::string kind = jObject.value("k", "");
    if (kind == "circle") return std::make_unique<Circle>();
    if (kind == "polygon") return std::make_unique<Polygon>();
    if (kind == "blob") return std::make_unique<Blob>();
    return nullptr;
  }
};

// Owns its shapes through unique_ptr, so it can be moved but not copied. Both use the same
// converter, and extra is also marked Secret to show that the two work together.
struct Drawing {
  std::string title;
  std::unique_ptr<Shape> main;
  std::unique_ptr<Shape> extra;

  static constexpr auto Fields() {
    using S = Drawing;
    return Json::Fields(Json::Field("t", "title", &S::title), Json::Field("m", "main", &S::main, ShapeConverter{}),
                        Json::Field<Json::Secret>("e", "extra", &S::extra, ShapeConverter{}));
  }
};

}  // namespace jsontest

namespace {

using jsontest::Diary;
using jsontest::Drawing;
using jsontest::ShapeConverter;
using VantrelGames::DateTime;
using VantrelGames::DateTimeKind;

// Friday 5 January 2024, 09:07:03.042.
const DateTime kUtcMorning(2024, 1, 5, 9, 7, 3, 42, DateTimeKind::Utc);

// The one failure log line of a read that must fail.
std::string FailedReadLog(const std::string& text, auto read) {
  testsupport::LogCapture logs;
  // read is passed in because the callers read different types and use different entry points.
  EXPECT_THROW(read(text), JsonException) << text;
  const auto entries = logs.Entries();
  EXPECT_EQ(entries.size(), 1u) << text;
  // The size check above does not stop the function, so an empty list is possible here and must
  // not be indexed. GoogleTest's ASSERT macros cannot be used in a function that returns a value.
  return entries.empty() ? std::string() : entries[0].text;
}

TEST(JsonDates, WrittenAsIso8601WithTheZoneOfTheirKindAndReadBack) {
  // POSIX zone strings count the other way round: IST-5:30 means five and a half hours ahead of
  // UTC, hence +05:30 in the expected text. A fixed zone keeps the result independent of the
  // machine.
  testsupport::ScopedTimeZone zone("IST-5:30");
  Diary d;
  d.created = kUtcMorning;
  d.closed = DateTime(2024, 2, 29, 23, 59, 59, 0, DateTimeKind::Unspecified);
  d.reminders = std::vector<DateTime>{DateTime(2024, 1, 6, 8, 0, 0, 500, DateTimeKind::Local)};
  const std::string text = ExtensionMethods::ToJson(d);
  // The kind decides the ending: Z for UTC, nothing for Unspecified, the zone's offset for Local.
  // The fraction drops trailing zeros, so 42 ms gives .042, 500 ms gives .5 and 0 ms gives no
  // fraction. The birthday that was never set appears as 01/01/0001.
  EXPECT_EQ(text, R"({"c":"2024-01-05T09:07:03.042Z","x":"2024-02-29T23:59:59",)"
                  R"("r":["2024-01-06T08:00:00.5+05:30"],"b":"01/01/0001"})");

  const Diary back = ExtensionMethods::FromJson<Diary>(text);
  EXPECT_EQ(back.created, d.created);
  // Comparing two DateTime values does not cover their kind, as the UTC rows of the next test
  // show, so the kind needs a check of its own.
  EXPECT_EQ(back.created.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(back.closed, d.closed);
  EXPECT_EQ(back.closed->Kind(), DateTimeKind::Unspecified);
  ASSERT_TRUE(back.reminders.has_value());
  EXPECT_EQ(back.reminders->at(0), d.reminders->at(0));
  EXPECT_EQ(back.reminders->at(0).Kind(), DateTimeKind::Local);
  EXPECT_EQ(ExtensionMethods::ToJson(back), text);
}

TEST(JsonDates, ReadsTheShorterIsoFormsAndOffsets) {
  // With local time equal to UTC the expected values can be worked out by hand: 09:07:03+02:00 is
  // 07:07:03, and 23:30 at -01:30 is 01:00 on the next day.
  testsupport::ScopedTimeZone zone("UTC0");
  const struct {
    const char* text;
    DateTime expected;
    DateTimeKind kind;
  } cases[] = {
      {"2024-01-05T09:07:03.0420000Z", kUtcMorning, DateTimeKind::Utc},
      {"2024-01-05T09:07:03.042", DateTime(2024, 1, 5, 9, 7, 3, 42), DateTimeKind::Unspecified},
      {"2024-01-05T09:07:03", DateTime(2024, 1, 5, 9, 7, 3), DateTimeKind::Unspecified},
      {"2024-01-05T09:07", DateTime(2024, 1, 5, 9, 7), DateTimeKind::Unspecified},
      {"2024-01-05", DateTime(2024, 1, 5), DateTimeKind::Unspecified},
      {"2024-01-05Z", DateTime(2024, 1, 5), DateTimeKind::Utc},
      // An offset gives the same instant in local time (UTC here).
      {"2024-01-05T09:07:03+02:00", DateTime(2024, 1, 5, 7, 7, 3), DateTimeKind::Local},
      {"2024-01-05T23:30:00-01:30", DateTime(2024, 1, 6, 1, 0, 0), DateTimeKind::Local},
  };
  for (const auto& c : cases) {
    // Reads into the optional member, so a date that was silently skipped shows up as a missing
    // value instead of the default date.
    const auto d = ExtensionMethods::FromJson<Diary>(std::string(R"({"x":")") + c.text + "\"}");
    ASSERT_TRUE(d.closed.has_value()) << c.text;
    EXPECT_EQ(*d.closed, c.expected) << c.text;
    EXPECT_EQ(d.closed->Kind(), c.kind) << c.text;
  }
}

TEST(JsonDates, MalformedDatesFailTheReadWithOneLogWithoutTheirText) {
  const struct {
    const char* text;
    const char* path;
  } cases[] = {
      {R"({"c":"2024-13-05T00:00:00"})", "c"},   // month 13
      {R"({"c":"2023-02-29"})", "c"},            // not a leap year
      {R"({"c":"2024-01-05T24:00:00"})", "c"},
      {R"({"c":"2024-01-05 09:07:03"})", "c"},   // space for T
      {R"({"c":"05/01/2024"})", "c"},
      {R"({"c":"2024-01-05T09:07:03+2"})", "c"},
      {R"({"c":"2024-01-05T09:07:03+25:00"})", "c"},
      {R"({"c":"2024-01-05T09:07:03.12345678Z"})", "c"},  // more than 7 fraction digits
      {R"({"c":"0001-01-01T00:00:00+01:00"})", "c"},     // before the calendar in UTC
      {R"({"c":""})", "c"},
      {R"({"c":20240105})", "c"},
      {R"({"r":["2024-01-05",null]})", "r[1]"},
      {R"({"r":["2024-01-05","Jan 5"]})", "r[1]"},
      {R"({"b":"2024-01-05"})", "b"},        // not in the member's format
      {R"({"b":"31/02/2024"})", "b"},
      {R"({"m":"20240105 09:07"})", "m"},
      {R"({"b":5})", "b"},
  };
  for (const auto& c : cases) {
    const std::string line = FailedReadLog(c.text, [](const std::string& t) { (void)ExtensionMethods::FromJson<Diary>(t); });
    EXPECT_NE(line.find("JSON Deserialize Exception : Message : "), std::string::npos) << line;
    EXPECT_NE(line.find(std::string("\n Path : ") + c.path + "\n"), std::string::npos) << c.text << "\n" << line;
    EXPECT_NE(line.find("\n OriginalObject : jsontest::Diary"), std::string::npos) << line;
    // The member's value, without its quotes, is not in the log.
    std::string value = std::string(c.text).substr(std::string(c.text).find(':') + 1);
    // Drops the closing brace of the record, then the quotes if the value is a text:
    // {"b":"31/02/2024"} leaves 31/02/2024. For a list the whole bracketed text remains.
    value = value.substr(0, value.size() - 1);
    if (value.front() == '"') value = value.substr(1, value.size() - 2);
    // Skips values too short to mean anything. The empty text would be found in any line, and a
    // single digit such as 5 could occur in the message by chance.
    if (value.size() > 2) {
      EXPECT_EQ(line.find(value), std::string::npos) << line;
    }
  }
}

TEST(JsonDates, DateFormatConverterWritesAndReadsItsOwnFormat) {
  Diary d;
  // 4 July keeps day and month apart: a swap would write 07/04/1990.
  d.birthDay = DateTime(1990, 7, 4);
  // The seconds are zero because this member's format has none; other seconds would be lost and
  // the comparison below would fail. 21:07 is written as 09:07 PM, so the marker is needed to get
  // the evening hour back.
  d.meeting = DateTime(2024, 1, 5, 21, 7, 0);
  const std::string text = ExtensionMethods::ToJson(d);
  EXPECT_NE(text.find(R"("b":"04/07/1990","m":"20240105 09:07 PM")"), std::string::npos) << text;
  const Diary back = ExtensionMethods::FromJson<Diary>(text);
  EXPECT_EQ(back.birthDay, d.birthDay);
  EXPECT_EQ(back.meeting, d.meeting);
  // A null meeting is left out and leaves the member as it is on reading.
  d.meeting.reset();
  EXPECT_EQ(ExtensionMethods::ToJson(d).find(R"("m")"), std::string::npos);
  // Reads null for a member with a converter: the converter's date format is not applied to it and
  // the optional stays empty.
  EXPECT_FALSE(ExtensionMethods::FromJson<Diary>(R"({"m":null})").meeting.has_value());

  // The converter on its own, with a standard pattern of the program's culture.
  constexpr Json::DateFormatConverter shortDate("d");
  static_assert(shortDate.Format() == "d");
  // The converter object is passed in because it carries the format. In this pattern the month
  // comes first, so 7/4/1990 is the same 4 July as above.
  EXPECT_EQ(Json::ReadWith(R"("7/4/1990")", shortDate), d.birthDay);
}

TEST(JsonDates, UnusableDateFormatFailsTheWriteWithOneLog) {
  testsupport::LogCapture logs;
  // A bad format fails on writing too, even for a date that was never set. The log entry carries
  // the same "Deserialize" prefix as a failed read, so the prefix does not tell the direction.
  EXPECT_THROW((void)ExtensionMethods::ToJson(jsontest::BadFormat{}), JsonException);
  ASSERT_EQ(logs.Entries().size(), 1u);
  EXPECT_NE(logs.Entries()[0].text.find("JSON Deserialize Exception : Message : "), std::string::npos);
  EXPECT_TRUE(logs.Contains("(date format 'yyyy 'open')"));
}

// ---------------------------------------------------------------------------------------------
// Concrete types chosen from the content

constexpr const char* kDrawing =
    R"({"t":"plan","m":{"k":"circle","l":"sun","r":5,"o":{"x":1,"y":-2}},)"
    R"("e":{"k":"polygon","c":[{"x":0,"y":0},{"x":3,"y":4}]}})";

TEST(JsonCreationConverter, CreatesTheConcreteTypeAndFillsItByItsOwnKeys) {
  const Drawing d = ExtensionMethods::FromJson<Drawing>(kDrawing);
  EXPECT_EQ(d.title, "plan");
  // The cast succeeds only if the object really is a Circle, so this tests the choice of type and
  // not just the members copied into it.
  const auto* circle = dynamic_cast<const jsontest::Circle*>(d.main.get());
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->kind, "circle");
  EXPECT_EQ(circle->label, "sun");
  EXPECT_EQ(circle->radius, 5);
  ASSERT_TRUE(circle->centre.has_value());
  EXPECT_EQ(circle->centre->y, -2);
  const auto* polygon = dynamic_cast<const jsontest::Polygon*>(d.extra.get());
  ASSERT_NE(polygon, nullptr);
  ASSERT_EQ(polygon->corners.size(), 2u);
  EXPECT_EQ(polygon->corners[1].x, 3);
  EXPECT_EQ(polygon->corners[1].y, 4);
  // Polygon inherits the optional label from Shape, and the text has no "l" for it, so it stays
  // empty.
  EXPECT_FALSE(polygon->label.has_value());

  // Written back without the converter, by each value's concrete mapping; Secret still applies.
  EXPECT_EQ(ExtensionMethods::ToJson(d), kDrawing);
  // Secret covers the whole value: the polygon is replaced by a single ***, so not even its kind
  // or the number of its corners shows. The main shape is written in full.
  EXPECT_EQ(ExtensionMethods::ToLogString(d), R"({"t":"plan","m":{"k":"circle","l":"sun","r":5,"o":{"x":1,"y":-2}},"e":"***"})");
  // Empty shape pointers behave like empty optionals and are left out.
  EXPECT_EQ(ExtensionMethods::ToJson(Drawing{}), R"({"t":""})");
}

TEST(JsonCreationConverter, NullNeverReachesCreateAndCreateReturningNullGivesNull) {
  ShapeConverter::createCalls = 0;
  // ReadWith constructs the converter itself when given only the type, which suits one without
  // settings.
  EXPECT_EQ(Json::ReadWith<ShapeConverter>("null"), nullptr);
  EXPECT_EQ(Json::ReadWith<ShapeConverter>(""), nullptr);
  const Drawing d = ExtensionMethods::FromJson<Drawing>(R"({"m":null,"e":null})");
  EXPECT_EQ(d.main, nullptr);
  EXPECT_EQ(ShapeConverter::createCalls, 0);

  testsupport::LogCapture logs;
  // An unknown kind is a normal result, not a failure: null comes back, and the check at the end
  // confirms that nothing was logged.
  EXPECT_EQ(Json::ReadWith<ShapeConverter>(R"({"k":"star","r":1})"), nullptr);
  const Drawing unknown = ExtensionMethods::FromJson<Drawing>(R"({"m":{"k":"star"},"e":{"k":"circle"}})");
  EXPECT_EQ(unknown.main, nullptr);
  EXPECT_NE(dynamic_cast<const jsontest::Circle*>(unknown.extra.get()), nullptr);
  // One call for the star read on its own, one for the star in main and one for the circle in
  // extra. An unknown kind in one member does not keep the next from being read.
  EXPECT_EQ(ShapeConverter::createCalls, 3);
  EXPECT_TRUE(logs.Entries().empty());
}

TEST(JsonCreationConverter, ReadsAWholeTextAsTheConcreteType) {
  const std::unique_ptr<jsontest::Shape> shape = Json::ReadWith<ShapeConverter>(R"({"k":"polygon","c":[{"x":7}]})");
  const auto* polygon = dynamic_cast<const jsontest::Polygon*>(shape.get());
  ASSERT_NE(polygon, nullptr);
  ASSERT_EQ(polygon->corners.size(), 1u);
  EXPECT_EQ(polygon->corners[0].x, 7);
  // Written from the Polygon itself with no converter involved. y was missing in the input, kept
  // its starting value 0 and is therefore written.
  EXPECT_EQ(ExtensionMethods::ToJson(*polygon), R"({"k":"polygon","c":[{"x":7,"y":0}]})");
}

TEST(JsonCreationConverter, BadContentFailsWithOneLogAndTheMembersPath) {
  const struct {
    const char* text;
    const char* path;
    const char* member;
  } cases[] = {
      {R"({"m":[1]})", "m", "m"},                                          // not an object
      {R"({"m":"circle"})", "m", "m"},
      {R"({"m":{"k":"circle","r":"big"}})", "m.r", "r"},                   // the concrete type's member
      {R"({"e":{"k":"polygon","c":[{"x":1},{"y":true}]}})", "e.c[1].y", "y"},
      {R"({"m":{"k":"blob"}})", "m", "m"},                                 // not one of the converter's types
  };
  for (const auto& c : cases) {
    const std::string line = FailedReadLog(c.text, [](const std::string& t) { (void)ExtensionMethods::FromJson<Drawing>(t); });
    // The path runs on through the converter into the created object, as in "e.c[1].y", while
    // OriginalObject stays the type the caller asked for, here Drawing.
    EXPECT_NE(line.find(std::string("\n Path : ") + c.path + "\n Member : " + c.member +
                        "\n OriginalObject : jsontest::Drawing"),
              std::string::npos)
        << c.text << "\n" << line;
  }
  // At the top level there is no outer record, so the log names the converter's base type Shape,
  // whichever concrete type was meant.
  const std::string top = FailedReadLog("[]", [](const std::string& t) { (void)Json::ReadWith<ShapeConverter>(t); });
  EXPECT_NE(top.find("\n OriginalObject : jsontest::Shape"), std::string::npos) << top;
  // Create does return an object here, but Blob is not in the converter's list, so there is no
  // mapping to fill it with. That is a failure, unlike a null from Create.
  EXPECT_NE(FailedReadLog(R"({"k":"blob"})", [](const std::string& t) { (void)Json::ReadWith<ShapeConverter>(t); })
                .find("Create returned a jsontest::Blob"),
            std::string::npos);
}

TEST(JsonCreationConverter, OnlyReads) {
  // Decided at compile time: the converter accepts its base type and the types listed with it, and
  // nothing unrelated such as Point.
  static_assert(ShapeConverter::CanRead() && !ShapeConverter::CanWrite());
  static_assert(ShapeConverter::CanConvert<jsontest::Shape>() && ShapeConverter::CanConvert<jsontest::Circle>());
  static_assert(!ShapeConverter::CanConvert<jsontest::Point>());

  testsupport::LogCapture logs;
  Json::JsonWriter w(Json::WriteMode::Wire);
  // Calling the converter to write fails by design. ToJson can still write shapes because it goes
  // by the concrete type's own Fields() and does not use this method.
  EXPECT_THROW(ShapeConverter{}.WriteJson(w, jsontest::Circle{}), JsonException);
  EXPECT_TRUE(logs.Contains("Message : The method or operation is not implemented"));

  // A value of a type the converter does not list cannot be written by a concrete mapping.
  logs.Clear();
  Drawing d;
  // Reading could not produce this state, so the Blob is put in by hand. Writing it must fail with
  // the type's name instead of falling back to the fields of Shape and losing what the object
  // really is.
  d.main = std::make_unique<jsontest::Blob>();
  EXPECT_THROW((void)ExtensionMethods::ToJson(d), JsonException);
  EXPECT_TRUE(logs.Contains("The type jsontest::Blob is not one of the converter's types."));
}

}  // namespace
