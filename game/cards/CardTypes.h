/*
 * Defines the values that card code computes and compares with, and constexpr tables that pair
 * them with text. The table functions are overloads told apart by their unnamed enum parameter,
 * whose value is not read. The numbers of suit and rank matter beyond naming:
 * CmdLoadCards::GetCardId does arithmetic on them, so reordering either enum would change card
 * ids. A new enumerator needs its own row in each table of its type.
 */
#pragma once
// The card enumerations every card-handling part of the game shares: suit, rank (with the rank's
// description text, "2" .. "14" and "Joker"), where a card lies, and its colour.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace PelorinGames::Rummy {

// With suits 0 to 3 and a step of 4 per rank, ids of neighbouring ranks meet without overlap: Two
// ends at 3 with Spades, Three starts at 4 with Diamonds. Jocker lies outside that range and has
// its own branch in GetCardId.
enum class CardShape : std::int32_t { None = -1, Diamonds = 0, Clubs = 1, Hearts = 2, Spades = 3, Jocker = 4 };

enum class CardSequence : std::int32_t {
  None = -1,
  // Counting on from 0 puts Jack at 9, Ace at 12 and Joker at 13; the Ace of Spades thus gets 3 +
  // 4 x 12 = 51, right below the printed joker's 52.
  Two = 0,
  Three,
  Four,
  Five,
  Six,
  Seven,
  Eight,
  Nine,
  Ten,
  Jack,
  Queen,
  King,
  Ace,
  Joker
};

enum class CardState : std::int32_t { None = 0, GameDeck = 1, OpenDeck = 2, FinishDeck = 3, CloseDeck = 4, Discarded = 5 };

enum class CardColor : std::int32_t { None = 0, Red = 1, Black = 2, End = 3 };

constexpr auto JsonEnumNames(CardShape) {
  using S = CardShape;
  // std::array deduces its element type and size from the rows, so all of them must have the same
  // pair type; hence the string_view spelled out in each.
  return std::array{std::pair{S::None, std::string_view("None")},       std::pair{S::Diamonds, std::string_view("Diamonds")},
                    std::pair{S::Clubs, std::string_view("Clubs")},     std::pair{S::Hearts, std::string_view("Hearts")},
                    std::pair{S::Spades, std::string_view("Spades")},   std::pair{S::Jocker, std::string_view("Jocker")}};
}

constexpr auto JsonEnumNames(CardSequence) {
  using R = CardSequence;
  return std::array{std::pair{R::None, std::string_view("None")},   std::pair{R::Two, std::string_view("Two")},
                    std::pair{R::Three, std::string_view("Three")}, std::pair{R::Four, std::string_view("Four")},
                    std::pair{R::Five, std::string_view("Five")},   std::pair{R::Six, std::string_view("Six")},
                    std::pair{R::Seven, std::string_view("Seven")}, std::pair{R::Eight, std::string_view("Eight")},
                    std::pair{R::Nine, std::string_view("Nine")},   std::pair{R::Ten, std::string_view("Ten")},
                    std::pair{R::Jack, std::string_view("Jack")},   std::pair{R::Queen, std::string_view("Queen")},
                    std::pair{R::King, std::string_view("King")},   std::pair{R::Ace, std::string_view("Ace")},
                    std::pair{R::Joker, std::string_view("Joker")}};
}

// The rank's description text, read through EnumExtensions::GetDescription.
constexpr auto EnumDescriptions(CardSequence) {
  using R = CardSequence;
  // From Two to Ace the text is the enum value plus 2, so Jack (9) gives "11" and Ace (12) gives
  // "14". None and Joker do not follow that rule, and Joker's text is no number at all.
  return std::array{std::pair{R::None, std::string_view("-1")},  std::pair{R::Two, std::string_view("2")},
                    std::pair{R::Three, std::string_view("3")},  std::pair{R::Four, std::string_view("4")},
                    std::pair{R::Five, std::string_view("5")},   std::pair{R::Six, std::string_view("6")},
                    std::pair{R::Seven, std::string_view("7")},  std::pair{R::Eight, std::string_view("8")},
                    std::pair{R::Nine, std::string_view("9")},   std::pair{R::Ten, std::string_view("10")},
                    std::pair{R::Jack, std::string_view("11")},  std::pair{R::Queen, std::string_view("12")},
                    std::pair{R::King, std::string_view("13")},  std::pair{R::Ace, std::string_view("14")},
                    std::pair{R::Joker, std::string_view("Joker")}};
}

constexpr auto JsonEnumNames(CardState) {
  using S = CardState;
  return std::array{std::pair{S::None, std::string_view("None")},           std::pair{S::GameDeck, std::string_view("GameDeck")},
                    std::pair{S::OpenDeck, std::string_view("OpenDeck")},   std::pair{S::FinishDeck, std::string_view("FinishDeck")},
                    std::pair{S::CloseDeck, std::string_view("CloseDeck")}, std::pair{S::Discarded, std::string_view("Discarded")}};
}

constexpr auto JsonEnumNames(CardColor) {
  using C = CardColor;
  return std::array{std::pair{C::None, std::string_view("None")}, std::pair{C::Red, std::string_view("Red")},
                    std::pair{C::Black, std::string_view("Black")}, std::pair{C::End, std::string_view("End")}};
}

}  // namespace PelorinGames::Rummy
