/*
 * Checks helpers that step through an enum, describe its members and split their names into words.
 * Two sample enums supply the data through constexpr functions that return tables of value and
 * text, which stand in for reflection. One enum has an extra table of descriptions and a negative
 * member, so that fallback and ordering can be seen.
 */
#include <array>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "framework/text/EnumExtensions.h"

namespace enumtest {

// -1 is declared first: stepping orders by the values read as unsigned numbers.
enum class Rank : int32_t { None = -1, Two = 0, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace };
// The unnamed parameter only selects the overload by enum type. The function sits in the enum's
// own namespace so that argument-dependent lookup can find it from a template elsewhere.
constexpr auto JsonEnumNames(Rank) {
  using R = Rank;
  return std::array{std::pair{R::None, std::string_view("None")},   std::pair{R::Two, std::string_view("Two")},
                    std::pair{R::Three, std::string_view("Three")}, std::pair{R::Four, std::string_view("Four")},
                    std::pair{R::Five, std::string_view("Five")},   std::pair{R::Six, std::string_view("Six")},
                    std::pair{R::Seven, std::string_view("Seven")}, std::pair{R::Eight, std::string_view("Eight")},
                    std::pair{R::Nine, std::string_view("Nine")},   std::pair{R::Ten, std::string_view("Ten")},
                    std::pair{R::Jack, std::string_view("Jack")},   std::pair{R::Queen, std::string_view("Queen")},
                    std::pair{R::King, std::string_view("King")},   std::pair{R::Ace, std::string_view("Ace")}};
}
// Covers just two members on purpose of the fallback: a member absent here, such as Ten, is
// described by its name.
constexpr auto EnumDescriptions(Rank) {
  return std::array{std::pair{Rank::Jack, std::string_view("J")}, std::pair{Rank::Ace, std::string_view("A")}};
}

enum class Notice { PlayerReconnected, HTMLView, Ok };
constexpr auto JsonEnumNames(Notice) {
  return std::array{std::pair{Notice::PlayerReconnected, std::string_view("PlayerReconnected")},
                    std::pair{Notice::HTMLView, std::string_view("HTMLView")},
                    std::pair{Notice::Ok, std::string_view("Ok")}};
}

}  // namespace enumtest

namespace {

using enumtest::Notice;
using enumtest::Rank;
using VantrelGames::EnumExtensions;

// Read as unsigned, -1 is 4294967295, so None sorts after Ace (13) and stepping on from None wraps
// to Two (0). An undeclared value such as 99 goes to the first member, not to the next larger one.
TEST(EnumExtensions, NextOrdersByUnsignedValueAndWraps) {
  const std::pair<Rank, Rank> cases[] = {
      {Rank::King, Rank::Ace},  // 12 -> 13
      {Rank::Ace, Rank::None},  // 13 -> -1
      {Rank::None, Rank::Two},  // -1 -> 0
      {Rank::Two, Rank::Three},
      {Rank(99), Rank::Two},  // no member: the first
  };
  for (const auto& [from, to] : cases) EXPECT_EQ(EnumExtensions::Next(from), to) << int(from);
  EXPECT_EQ(EnumExtensions::Next(Notice::Ok), Notice::PlayerReconnected);
}

TEST(EnumExtensions, GetDescription) {
  EXPECT_EQ(EnumExtensions::GetDescription(Rank::Jack), "J");
  EXPECT_EQ(EnumExtensions::GetDescription(Rank::Ten), "Ten");  // no description: its name
  EXPECT_EQ(EnumExtensions::GetDescription(Rank(99)), "99");    // no member: its number
  // Notice has no description table at all, so such a table must stay optional.
  EXPECT_EQ(EnumExtensions::GetDescription(Notice::Ok), "Ok");
}

// A space goes before a capital that follows a small letter, and before the last capital of a run
// when a small letter comes next. In aBCDef that splits a from BC, and BC from Def.
TEST(EnumExtensions, Wodify) {
  EXPECT_EQ(EnumExtensions::Wodify(Notice::PlayerReconnected), "Player Reconnected");
  EXPECT_EQ(EnumExtensions::Wodify(Notice::HTMLView), "HTML View");
  EXPECT_EQ(EnumExtensions::Wodify(Notice::Ok), "Ok");
  EXPECT_EQ(EnumExtensions::Wodify(std::string_view("aBCDef")), "a BC Def");
  EXPECT_EQ(EnumExtensions::Wodify(std::string_view("")), "");
}

}  // namespace
