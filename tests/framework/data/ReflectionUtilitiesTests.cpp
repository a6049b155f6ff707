/*
 * Pins down, character by character, the text ReflectionUtilities builds from structs that list
 * their members in a constexpr Fields(). SeatRow inherits from Player and nests Chip, so one
 * object covers scalars, an enum, containers, optionals and inherited fields. The tests compare
 * literal strings, so a changed space or newline in the output breaks them.
 */
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/data/ReflectionUtilities.h"

namespace reflecttest {

enum class Seat { Empty = 0, Taken = 1 };
// The parameter has no name because only its type matters: it picks the overload for Seat.
constexpr auto JsonEnumNames(Seat) {
  return std::array{std::pair{Seat::Empty, std::string_view("Empty")}, std::pair{Seat::Taken, std::string_view("Taken")}};
}

struct Chip {
  int32_t value = 5;
  // Of the two strings, the second reaches the printed text: a default Chip prints as "value:5",
  // not "v:5".
  static constexpr auto Fields() { return VantrelGames::Json::Fields(VantrelGames::Json::Field("v", "value", &Chip::value)); }
};

struct Player {
  int64_t userId = 0;
  std::optional<std::string> name;
  static constexpr auto Fields() {
    using VantrelGames::Json::Field;
    return VantrelGames::Json::Fields(Field("f1", "userId", &Player::userId), Field("f2", "name", &Player::name));
  }
};

struct SeatRow : Player {
  bool ready = false;
  float ratio = 1.5f;
  Seat seat = Seat::Taken;
  std::string label = "row";
  std::vector<int32_t> cards{1, 2, 3};
  std::map<std::string, int32_t> scores{{"a", 1}, {"b", 2}};
  Chip chip;
  std::optional<Chip> spare;
  static constexpr auto Fields() {
    using VantrelGames::Json::Field;
    using S = SeatRow;
    // Extend puts the fields of Player first, so userId and name lead both the name list and the
    // printed text.
    return VantrelGames::Json::Extend<Player>(Field("f3", "ready", &S::ready), Field("f4", "ratio", &S::ratio),
                                              Field("f5", "seat", &S::seat), Field("f6", "label", &S::label),
                                              Field("f7", "cards", &S::cards), Field("f8", "scores", &S::scores),
                                              Field("f9", "chip", &S::chip), Field("f10", "spare", &S::spare));
  }
};

}  // namespace reflecttest

namespace {

using reflecttest::SeatRow;
using VantrelGames::ReflectionUtilities;

TEST(ReflectionUtilities, GetFieldsListsTheDeclaredNames) {
  EXPECT_EQ(ReflectionUtilities::GetFields<SeatRow>(),
            (std::vector<std::string>{"userId", "name", "ready", "ratio", "seat", "label", "cards", "scores", "chip",
                                      "spare"}));
}

TEST(ReflectionUtilities, GetInstanceValues) {
  SeatRow row;
  row.userId = 42;
  EXPECT_EQ(ReflectionUtilities::GetInstanceValues(reflecttest::Chip{}), "value:5 \n");
  const std::string text = ReflectionUtilities::GetInstanceValues(row);
  // Comparing only up to "cards" leaves the containers to the next test. An empty optional string
  // still prints its name, with nothing after the colon.
  EXPECT_EQ(text.substr(0, text.find("cards")),
            "userId:42 \nname: \nready:False \nratio:1.5 \nseat:Taken \nlabel:row \n");
}

TEST(ReflectionUtilities, WriteFieldsRecurses) {
  SeatRow row;
  row.name = "Asha";
  // With recursion on, the nested chip adds its own fields without a "chip" heading, and the empty
  // spare gives "spare is null".
  EXPECT_EQ(ReflectionUtilities::GetInstanceValues(row, true),
            "\nuserId:0\nname:Asha\nready:False\nratio:1.5\nseat:Taken\nlabel:row"
            "\ncards\n\t1, 2, 3, "
            "\nscores\n\ta:1\n\tb:2\n"
            "\nvalue:5"
            "spare is null\n");
  // A null object and a depth one past kMaxDepth both yield empty text, which is what ends the
  // recursion.
  EXPECT_EQ(ReflectionUtilities::WriteFields<SeatRow>(nullptr, 0), "");
  EXPECT_EQ(ReflectionUtilities::WriteFields(&row, ReflectionUtilities::kMaxDepth + 1), "");
}

TEST(ReflectionUtilities, Printable) {
  const std::vector<int32_t> items{1, 2, 3};
  EXPECT_EQ(ReflectionUtilities::Printable(&items, "items"), "\nitems\n\t1, 2, 3, ");
  // An empty element keeps its separator, hence the two commas in a row.
  const std::vector<std::optional<std::string>> gaps{std::string("x"), std::nullopt};
  EXPECT_EQ(ReflectionUtilities::Printable(&gaps, "gaps"), "\ngaps\n\tx, , ");
  const std::map<int, std::string> dict{{1, "x"}};
  EXPECT_EQ(ReflectionUtilities::Printable(&dict, "dict"), "\ndict\n\t1:x\n");
  const int plain = 3;
  EXPECT_EQ(ReflectionUtilities::Printable(&plain, "plain"), "");
  EXPECT_EQ(ReflectionUtilities::Printable<std::vector<int>>(nullptr, "none"), "");
}

}  // namespace
