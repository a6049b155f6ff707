#pragma once
// The kind of meld a group of cards makes, as the hand's group views label it.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace PelorinGames::Rummy {

enum class Group : std::int32_t { Invalid = 0, ImpureSequence = 1, PureSequence = 2, Set = 3, AllJokers = 4 };

constexpr auto JsonEnumNames(Group) {
  return std::array{std::pair{Group::Invalid, std::string_view("Invalid")},
                    std::pair{Group::ImpureSequence, std::string_view("ImpureSequence")},
                    std::pair{Group::PureSequence, std::string_view("PureSequence")},
                    std::pair{Group::Set, std::string_view("Set")},
                    std::pair{Group::AllJokers, std::string_view("AllJokers")}};
}

}  // namespace PelorinGames::Rummy
