#pragma once
// The text form of a value, as list, log and field texts show it: texts as they are, numbers in
// their default text (NumberFormat), booleans "True" and "False", enumerations by name (through
// their JsonEnumNames) or by number, a missing optional as the empty text, and anything else
// through {fmt} when it can be formatted, or else as its type name.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <fmt/format.h>

#include "framework/core/TypeTraits.h"
#include "framework/core/NumberFormat.h"

namespace VantrelGames {

template <class E>
concept EnumWithNames = std::is_enum_v<E> && requires(E e) { JsonEnumNames(e); };

class TextForm {
public:
  template <class T>
  static std::string Of(const T& value) {
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
      return std::string(value);
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
      return value ? std::string(value) : std::string();
    } else if constexpr (std::is_same_v<T, char>) {
      return std::string(1, value);
    } else if constexpr (std::is_arithmetic_v<T>) {
      return NumberFormat::ToText(value);
    } else if constexpr (std::is_enum_v<T>) {
      return EnumName(value);
    } else if constexpr (Json::detail::IsOptional<T>::value) {
      return value.has_value() ? Of(*value) : std::string();
    } else if constexpr (fmt::is_formattable<T>::value) {
      return fmt::format("{}", value);
    } else {
      return Json::TypeName<T>();
    }
  }

  // The member name of `value`; its number when it has no name.
  template <class E>
    requires std::is_enum_v<E>
  static std::string EnumName(E value) {
    if constexpr (EnumWithNames<E>) {
      for (const auto& [v, name] : JsonEnumNames(E{}))
        if (v == value) return std::string(name);
    }
    return NumberFormat::ToText(static_cast<std::underlying_type_t<E>>(value));
  }
};

}  // namespace VantrelGames
