#pragma once
// Record mapping for XML: the same `Fields()` declarations that give a record its JSON form
// (JsonRecord.h) give it its XML form, so that a type declares its members once.
//
// The form: a root element named after the record's type (its name without namespaces), then one
// element per declared member, named by the member name (the descriptor's `name`, not its JSON key):
//
//   <?xml version="1.0" encoding="utf-8"?>
//   <PlayerSave>
//     <level>3</level>
//     <coins>2.5</coins>
//     <tags>
//       <string>new</string>
//     </tags>
//     <settings>
//       <mode>Fast</mode>
//     </settings>
//   </PlayerSave>
//
// Member types: bool ("true"/"false"; "1"/"0" are read too); 8- to 64-bit integers; float and double
// (shortest text that reads back to the same value, "." as decimal point, INF/-INF/NaN);
// enumerations (their name when they provide JsonEnumNames, read in any case; otherwise, and for
// values without a name, their number); std::string; nested records; std::optional of any of these
// (no element when empty); std::vector of any of these except optionals and lists, one child
// element per item named after the item's type: boolean, byte, unsignedByte, short,
// unsignedShort, int, unsignedInt, long, unsignedLong, float, double, string, and the type's own
// name for enumerations and records. Dictionaries and raw JSON members have no XML form: a record
// holding one fails to compile.
//
// Reading: members whose element is absent keep their starting value; elements the record does
// not declare are ignored, and so are list items of another name. A value that does not read as
// its member's type, a root element of another name, or malformed XML fails the whole read with
// XmlException, which names the element by its path and never quotes the text's values. The
// parser never loads a DTD or expands entities other than the five predefined ones and character
// references. The text is read as UTF-8: invalid UTF-8, a NUL character, and a character reference
// to no character (NUL, a surrogate, past U+10FFFF) fail the read as well. Records that contain
// themselves (through a list) nest at most Json::kMaxDepth deep.
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "framework/core/AsciiText.h"
#include "framework/data/JsonRecord.h"

namespace VantrelGames::Xml {

// What the XML reader and writer throw.
class XmlException : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

namespace detail {

using Json::detail::IsOptional;
using Json::detail::IsVector;
using Json::detail::NamedEnum;

// The type's name without namespaces or enclosing classes ("SM_INIT" for
// "PelorinGames::Rummy::SM_INIT"); throws XmlException when that is no XML name (a template).
std::string ElementNameOf(std::string_view qualifiedName);
template <class T>
const std::string& ElementName() {
  static const std::string name = ElementNameOf(Json::TypeName<T>());
  return name;
}

[[noreturn]] void Fail(pugi::xml_node element, std::string_view problem);

// Sets the element's text; invalid UTF-8 becomes U+FFFD, and a NUL character (which XML cannot
// hold) throws XmlException.
void SetText(pugi::xml_node element, std::string_view text);
// The element's text (its text and CDATA parts); an element inside it fails the read.
std::string TextOf(pugi::xml_node element);
// The same without surrounding XML white space, for values that are not texts.
std::string ValueTextOf(pugi::xml_node element);

std::string FormatDouble(double value);
std::string FormatFloat(float value);
bool ParseDouble(std::string_view text, double& out);
bool ParseFloat(std::string_view text, float& out);
bool ParseBool(std::string_view text, bool& out);

template <class I>
bool ParseInteger(std::string_view text, I& out) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

template <class T>
std::string Expected() {
  if constexpr (std::is_integral_v<T>)
    return std::string(std::is_signed_v<T> ? "a " : "an unsigned ") + std::to_string(sizeof(T) * 8) + "-bit integer";
  else if constexpr (std::is_same_v<T, float>) return "a 32-bit floating-point number";
  else return "a 64-bit floating-point number";
}

template <class T>
std::string ItemName() {
  if constexpr (std::is_same_v<T, bool>) {
    return "boolean";
  } else if constexpr (std::is_enum_v<T> || Json::Record<T>) {
    return ElementName<T>();
  } else if constexpr (std::is_integral_v<T>) {
    constexpr bool s = std::is_signed_v<T>;
    if constexpr (sizeof(T) == 1) return s ? "byte" : "unsignedByte";
    else if constexpr (sizeof(T) == 2) return s ? "short" : "unsignedShort";
    else if constexpr (sizeof(T) == 4) return s ? "int" : "unsignedInt";
    else return s ? "long" : "unsignedLong";
  } else if constexpr (std::is_same_v<T, float>) {
    return "float";
  } else if constexpr (std::is_same_v<T, double>) {
    return "double";
  } else if constexpr (std::is_same_v<T, std::string>) {
    return "string";
  } else if constexpr (IsOptional<T>::value) {
    static_assert(sizeof(T) == 0, "a list of optionals has no XML form: an empty item would leave no element");
  } else if constexpr (IsVector<T>::value) {
    static_assert(sizeof(T) == 0, "a list of lists has no XML form: wrap the inner list in a record");
  } else {
    static_assert(sizeof(T) == 0, "this list item type has no XML form");
  }
}

// Compile-time refusal of a member type without an XML form, naming the reason.
template <class T>
void RejectType() {
  if constexpr (Json::detail::TextKeyedMap<T>)
    static_assert(sizeof(T) == 0, "dictionaries have no XML form: use a list of records");
  else if constexpr (std::is_same_v<T, nlohmann::json>)
    static_assert(sizeof(T) == 0, "raw JSON members have no XML form");
  else if constexpr (IsOptional<T>::value)
    static_assert(sizeof(T) == 0, "an optional has an XML form only as a record member");
  else
    static_assert(sizeof(T) == 0,
                  "type has no XML form: use bool, numbers, enumerations, std::string, std::optional, std::vector "
                  "or a record that declares Fields()");
}

template <class T>
void WriteValue(pugi::xml_node element, const T& value);

template <Json::Record T>
void WriteMembers(pugi::xml_node element, const T& record) {
  std::apply(
      [&](const auto&... f) {
        auto one = [&](const auto& desc) {
          using M = typename std::decay_t<decltype(desc)>::Member;
          const auto& v = record.*(desc.member);
          const std::string name(desc.name);
          if constexpr (IsOptional<M>::value) {
            if (v.has_value()) WriteValue(element.append_child(name.c_str()), *v);
          } else {
            WriteValue(element.append_child(name.c_str()), v);
          }
        };
        (one(f), ...);
      },
      Json::kFieldsOf<T>);
}

template <class T>
void WriteValue(pugi::xml_node element, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    SetText(element, value ? "true" : "false");
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (NamedEnum<T>) {
      for (const auto& [v, name] : JsonEnumNames(T{})) {
        if (v == value) {
          SetText(element, name);
          return;
        }
      }
    }
    // Values without a name, and enumerations without names, are written as numbers.
    using U = std::underlying_type_t<T>;
    if constexpr (std::is_signed_v<U>) SetText(element, std::to_string(static_cast<int64_t>(value)));
    else SetText(element, std::to_string(static_cast<uint64_t>(value)));
  } else if constexpr (std::is_integral_v<T>) {
    if constexpr (std::is_signed_v<T>) SetText(element, std::to_string(static_cast<int64_t>(value)));
    else SetText(element, std::to_string(static_cast<uint64_t>(value)));
  } else if constexpr (std::is_same_v<T, float>) {
    SetText(element, FormatFloat(value));
  } else if constexpr (std::is_same_v<T, double>) {
    SetText(element, FormatDouble(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    SetText(element, value);
  } else if constexpr (IsVector<T>::value) {
    const std::string item = ItemName<typename T::value_type>();
    for (const auto& v : value) WriteValue(element.append_child(item.c_str()), v);
  } else if constexpr (Json::Record<T>) {
    WriteMembers(element, value);
  } else {
    RejectType<T>();
  }
}

template <class T>
void ReadValue(pugi::xml_node element, T& out, int depth);

template <Json::Record T>
void ReadMembers(pugi::xml_node element, T& out, int depth) {
  if (depth > Json::kMaxDepth)
    Fail(element, "nests deeper than " + std::to_string(Json::kMaxDepth) + " levels");
  std::apply(
      [&](const auto&... f) {
        auto one = [&](const auto& desc) {
          using M = typename std::decay_t<decltype(desc)>::Member;
          const pugi::xml_node child = element.child(std::string(desc.name).c_str());
          if (!child) return;
          if constexpr (IsOptional<M>::value) {
            typename M::value_type value{};
            ReadValue(child, value, depth + 1);
            out.*(desc.member) = std::move(value);
          } else {
            ReadValue(child, out.*(desc.member), depth + 1);
          }
        };
        (one(f), ...);
      },
      Json::kFieldsOf<T>);
}

template <class T>
void ReadValue(pugi::xml_node element, T& out, int depth) {
  if constexpr (std::is_same_v<T, std::string>) {
    out = TextOf(element);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!ParseBool(ValueTextOf(element), out)) Fail(element, "is not a boolean");
  } else if constexpr (std::is_enum_v<T>) {
    const std::string text = ValueTextOf(element);
    if constexpr (NamedEnum<T>) {
      for (const auto& [v, name] : JsonEnumNames(T{})) {
        if (AsciiText::EqualsIgnoreCase(text, name)) {
          out = v;
          return;
        }
      }
    }
    std::underlying_type_t<T> number{};
    if (!ParseInteger(text, number)) Fail(element, "is not a value of " + Json::TypeName<T>());
    out = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T>) {
    if (!ParseInteger(ValueTextOf(element), out)) Fail(element, "is not " + Expected<T>());
  } else if constexpr (std::is_same_v<T, float>) {
    if (!ParseFloat(ValueTextOf(element), out)) Fail(element, "is not " + Expected<T>());
  } else if constexpr (std::is_same_v<T, double>) {
    if (!ParseDouble(ValueTextOf(element), out)) Fail(element, "is not " + Expected<T>());
  } else if constexpr (IsVector<T>::value) {
    using Item = typename T::value_type;
    const std::string item = ItemName<Item>();
    T items;
    for (const pugi::xml_node child : element.children(item.c_str())) {
      Item value{};
      ReadValue(child, value, depth + 1);
      items.push_back(std::move(value));
    }
    out = std::move(items);
  } else if constexpr (Json::Record<T>) {
    ReadMembers(element, out, depth);
  } else {
    RejectType<T>();
  }
}

// The names of members marked Json::Secret in T and in the records inside it.
template <class T>
void CollectSecretNames(std::vector<std::string_view>& names, std::vector<const std::type_info*>& seen) {
  if constexpr (IsOptional<T>::value || IsVector<T>::value) {
    CollectSecretNames<typename T::value_type>(names, seen);
  } else if constexpr (Json::Record<T>) {
    for (const std::type_info* type : seen)
      if (*type == typeid(T)) return;
    seen.push_back(&typeid(T));
    std::apply(
        [&](const auto&... f) {
          auto one = [&](const auto& desc) {
            using D = std::decay_t<decltype(desc)>;
            if constexpr ((D::marks & Json::Secret) != 0) names.push_back(desc.name);
            CollectSecretNames<typename D::Member>(names, seen);
          };
          (one(f), ...);
        },
        Json::kFieldsOf<T>);
  }
}

// The text with the content of every element named in `names` replaced by "***" (also in
// malformed text, up to the element's end tag or the end of the text).
std::string RedactElements(std::string_view text, const std::vector<std::string_view>& names);

std::string Save(const pugi::xml_document& document);
// Parses the text; failures throw XmlException with the line and column.
void Load(pugi::xml_document& document, std::string_view text);
// The document's only root element, which must be named `name`.
pugi::xml_node RootElement(const pugi::xml_document& document, const std::string& name);

}  // namespace detail

// The XML text of a record, starting with a declaration that names `encoding`.
template <Json::Record T>
std::string Write(const T& record, std::string_view encoding) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = std::string(encoding).c_str();
  detail::WriteMembers(document.append_child(detail::ElementName<T>().c_str()), record);
  return detail::Save(document);
}

// Reads a record from XML text; failures throw XmlException.
template <Json::Record T>
T Read(std::string_view text) {
  pugi::xml_document document;
  detail::Load(document, text);
  T out{};
  detail::ReadMembers(detail::RootElement(document, detail::ElementName<T>()), out, 1);
  return out;
}

// The text as a log line may show it: the values of T's secret members become "***".
template <class T>
std::string LogForm(std::string_view text) {
  static const std::vector<std::string_view> secrets = [] {
    std::vector<std::string_view> names;
    std::vector<const std::type_info*> seen;
    detail::CollectSecretNames<T>(names, seen);
    return names;
  }();
  return secrets.empty() ? std::string(text) : detail::RedactElements(text, secrets);
}

}  // namespace VantrelGames::Xml
