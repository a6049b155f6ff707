#pragma once
// Field listing over the records that declare their fields (Fields(), see JsonRecord.h): the names
// of a record's fields and the text of an object's field values, for binding list items by field
// name and for appending an object's state to exception log lines. Fields come in the order the
// record declares them (a derived record lists its base's fields first, as it declares them).
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "framework/data/JsonRecord.h"
#include "framework/core/TextForm.h"

namespace VantrelGames {

class ReflectionUtilities {
public:
  // Deepest nesting WriteFields goes into (six levels in all).
  static constexpr int kMaxDepth = 5;

  // The names of T's fields.
  template <Json::Record T>
  static std::vector<std::string> GetFields() {
    std::vector<std::string> names;
    Json::ForEachField<T>([&](std::string_view, std::string_view name, unsigned) { names.emplace_back(name); });
    return names;
  }

  // "name:value \n" for every field. With recursive, WriteFields(obj, 0).
  template <Json::Record T>
  static std::string GetInstanceValues(const T& obj, bool recursive = false) {
    if (recursive) return WriteFields(&obj, 0);
    std::string out;
    std::apply(
        [&](const auto&... f) { ((out += fmt::format("{0}:{1} \n", f.name, TextForm::Of(obj.*(f.member)))), ...); },
        Json::kFieldsOf<T>);
    return out;
  }

  // The object's fields, nested records written inline up to kMaxDepth: "\nname:value" for
  // numbers, booleans, enumerations and texts; "name is null\n" for a missing value; lists and
  // dictionaries through Printable. A missing object gives the empty text.
  template <Json::Record T>
  static std::string WriteFields(const T* obj, int depth) {
    if (!obj || depth > kMaxDepth) return {};
    std::string out;
    std::apply([&](const auto&... f) { ((out += WriteField(f.name, obj->*(f.member), depth)), ...); },
               Json::kFieldsOf<T>);
    return out;
  }

  // A dictionary: "\nname\n" then "\tkey:value\n" per entry. A list: "\nname\n\t" then each item
  // followed by ", ". Anything else, or a missing value, gives the empty text.
  template <class T>
  static std::string Printable(const T* obj, std::string_view name) {
    if (!obj) return {};
    std::string out;
    if constexpr (IsMap<T>::value && !std::is_same_v<T, nlohmann::json>) {
      out = "\n" + std::string(name) + "\n";
      for (const auto& [key, value] : *obj) out += fmt::format("\t{0}:{1}\n", TextForm::Of(key), TextForm::Of(value));
    } else if constexpr (Json::detail::IsVector<T>::value) {
      out = "\n" + std::string(name) + "\n\t";
      for (const auto& item : *obj) out += TextForm::Of(item) + ", ";
    }
    return out;
  }

private:
  template <class T, class = void>
  struct IsMap : std::false_type {};
  template <class T>
  struct IsMap<T, std::void_t<typename T::key_type, typename T::mapped_type>> : std::true_type {};

  template <class M>
  static std::string WriteField(std::string_view name, const M& value, int depth) {
    if constexpr (Json::detail::IsOptional<M>::value) {
      if (!value) return std::string(name) + " is null\n";
      return WriteField(name, *value, depth);
    } else if constexpr (std::is_same_v<M, nlohmann::json>) {
      if (value.is_null()) return std::string(name) + " is null\n";
      return fmt::format("\n{0}:{1}", name, value.dump());
    } else if constexpr (IsMap<M>::value || Json::detail::IsVector<M>::value) {
      return Printable(&value, name);
    } else if constexpr (Json::Record<M>) {
      return WriteFields(&value, depth + 1);
    } else {
      return fmt::format("\n{0}:{1}", name, TextForm::Of(value));
    }
  }
};

}  // namespace VantrelGames
