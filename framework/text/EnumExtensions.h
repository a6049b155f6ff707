#pragma once
// Stepping through an enumeration, and its members' description texts and word forms.
//
// An enumeration publishes its members through JsonEnumNames (see JsonRecord.h) and, where wanted,
// a description text per member through an ADL function of the same shape:
//
//   constexpr auto EnumDescriptions(Rank) {
//     return std::array{std::pair{Rank::Ace, std::string_view("A")}, ...};
//   }
#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/core/TextForm.h"

namespace VantrelGames {

template <class E>
concept EnumWithDescriptions = std::is_enum_v<E> && requires(E e) { EnumDescriptions(e); };

class EnumExtensions {
public:
  // The member after `srcEnum`, wrapping from the last to the first. Members are ordered by their
  // values read as unsigned numbers (so negative values come after all others). A value that is no
  // member gives the first member.
  template <EnumWithNames T>
  static T Next(T srcEnum) {
    using U = std::make_unsigned_t<std::underlying_type_t<T>>;
    std::vector<T> values;
    for (const auto& [v, name] : JsonEnumNames(T{})) values.push_back(v);
    if (values.empty()) return srcEnum;
    std::stable_sort(values.begin(), values.end(), [](T a, T b) { return U(a) < U(b); });
    auto it = std::find(values.begin(), values.end(), srcEnum);
    if (it == values.end() || ++it == values.end()) return values.front();
    return *it;
  }

  // The description declared for the member; its name when it has none; its number when it is no
  // member.
  template <class T>
    requires std::is_enum_v<T>
  static std::string GetDescription(T en) {
    if constexpr (EnumWithDescriptions<T>) {
      for (const auto& [v, text] : EnumDescriptions(T{}))
        if (v == en) return std::string(text);
    }
    return TextForm::EnumName(en);
  }

  // The member's name as words: a blank before every upper-case letter that follows a lower-case
  // one, and before every upper-case letter (not the first character) that a lower-case one
  // follows. PlayerReconnected gives "Player Reconnected", HTMLView gives "HTML View".
  template <class T>
    requires std::is_enum_v<T>
  static std::string Wodify(T en) {
    return Wodify(std::string_view(TextForm::EnumName(en)));
  }
  static std::string Wodify(std::string_view name);
};

}  // namespace VantrelGames
