#pragma once
// Record mapping for JSON: how a plain data type declares its JSON members once, and the reader and
// writer that every JSON text of the program goes through (ExtensionMethods.h is the public face).
//
// A record declares its members in a static `Fields()` that returns a tuple of field descriptors
// (JSON key, member name, member pointer). A derived record starts from its base's fields:
//
//   struct SM_DISCARD_TO_FACE_UP : QelPacket {
//     int64_t userId = 0;
//     int32_t cardId = 0;
//     bool canDraw = false;
//
//     SM_DISCARD_TO_FACE_UP() { _id = "p111"; }
//
//     static constexpr auto Fields() {
//       using S = SM_DISCARD_TO_FACE_UP;
//       return Json::Extend<QelPacket>(Json::Field("f1", "userId", &S::userId),
//                                      Json::Field("f2", "cardId", &S::cardId),
//                                      Json::Field("f3", "canDraw", &S::canDraw));
//     }
//   };
//
// A record without a base uses `Json::Fields(...)`; one without members returns `Json::Fields()`
// (or, when derived, `Json::Extend<Base>()`). The member name is what readable log text shows in
// place of the key.
//
// Marks, given as the template argument of `Field`, combined with `|`:
//   Json::Secret        the log form (ToLogString) writes "***" instead of the value (tokens, keys).
//   Json::StringEnum    an enumeration written as its name and read from its name (any case) or its
//                       number. The enumeration provides its names through an ADL function
//                       `constexpr auto JsonEnumNames(E)` returning pairs {E value, name}.
//   Json::KeepKeyInLogs readable log text keeps this member's key instead of its name.
//   e.g. Json::Field<Json::Secret>("at", "authToken", &S::authToken)
//
// Null convention. A member that can be null is a std::optional: std::optional<std::string> for a
// text, std::optional<std::vector<T>> for a list, std::optional<R> for a nested record,
// std::optional<int32_t> for a nullable number. Writing leaves a null member out; reading leaves
// a member at its starting value when its key is absent or its value is JSON null. Numbers, booleans
// and plain (non-optional) strings, lists and dictionaries are always written, also when 0, false
// or empty.
//
// Member types: bool; 8- to 64-bit integers; float; double; enumerations (numbers unless
// StringEnum); std::string; DateTime (ISO 8601 text, below); std::vector<T>; dictionaries with text
// keys (std::map, std::unordered_map, nlohmann::ordered_map; written in the container's iteration
// order); nested records; std::optional of any of these; nlohmann::json (kept as it is).
//
// Dates are written as "2024-01-05T09:07:03.042Z": a fraction only when the date has one, then "Z"
// for a UTC date, the UTC offset ("+05:30") for a local one and nothing for an unspecified one.
// Reading takes that form, also without the fraction, the seconds or the whole time of day; a date
// with "Z" reads as UTC, one with an offset as the same instant in local time, one without either as
// unspecified.
//
// Converters. A member whose JSON form is not the mapping's own gives a converter as the fourth
// argument of `Field`, e.g. Json::Field("d", "day", &S::day, Json::DateFormatConverter("dd/MM/yyyy"))
// (JsonConverters.h has the framework's converters). A converter is a literal type with
//   using Value = ...;                        the type it reads and writes
//   static constexpr bool CanWrite();
//   void WriteJson(JsonWriter&, const Value&) const;        used when CanWrite() is true
//   void WriteDefault(JsonWriter&, const Value&) const;     used when it is false: the value
//                                                           written without the converter
//   R ReadJson(const nlohmann::json&) const;  R assignable to the member; throws detail::ReadError
// The member may be a Value, a std::optional<Value> or, for a base type, a std::unique_ptr<Value>;
// an empty optional and a null pointer are left out like any null member.
//
// Reading is type-strict: a value of another JSON type, a number that does not fit the member's
// width (or a fraction for an integer member), an unknown enumeration name, or a JSON null inside a
// list or dictionary of non-optional elements fails the whole read. Keys the record does not declare
// are ignored. Nesting is bounded (kMaxDepth) before the text is parsed.
// A failure is logged once, as "JSON Deserialize Exception : Message : ...\n Source : ...\n Path :
// ...\n Member : ...\n OriginalObject : <type name>" through VDebug::LogException, and then thrown
// as JsonException. The log never quotes the text's values: only kinds, keys and the type's name.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/AsciiText.h"
#include "framework/core/DateTime.h"
#include "framework/core/TypeTraits.h"

namespace VantrelGames {

// What FromJson and the other readers throw after logging the failure.
class JsonException : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

namespace Json {

// Deepest nesting of objects and arrays that a text may have; deeper texts are refused unparsed.
inline constexpr int kMaxDepth = 64;

enum FieldMark : unsigned { Secret = 1u, StringEnum = 2u, KeepKeyInLogs = 4u };

// The converter of a member that has none: the mapping's own form.
struct NoConverter {};

template <unsigned Marks, class Owner, class M, class Converter = NoConverter>
struct FieldDesc {
  using Member = M;
  static constexpr unsigned marks = Marks;
  static constexpr bool hasConverter = !std::is_same_v<Converter, NoConverter>;
  std::string_view key;
  std::string_view name;
  M Owner::*member;
  [[no_unique_address]] Converter converter{};
};

template <unsigned Marks = 0, class Owner, class M>
constexpr FieldDesc<Marks, Owner, M> Field(std::string_view key, std::string_view name, M Owner::*member) {
  return {key, name, member};
}

// A member written and read through `converter` (see Converters above).
template <unsigned Marks = 0, class Owner, class M, class Converter>
constexpr FieldDesc<Marks, Owner, M, Converter> Field(std::string_view key, std::string_view name, M Owner::*member,
                                                      Converter converter) {
  return {key, name, member, converter};
}

template <class... F>
constexpr auto Fields(F... fields) {
  return std::make_tuple(fields...);
}

template <class Base, class... F>
constexpr auto Extend(F... fields) {
  return std::tuple_cat(Base::Fields(), std::make_tuple(fields...));
}

template <class T>
concept Record = requires { T::Fields(); };

template <class T>
inline constexpr auto kFieldsOf = T::Fields();

// Calls fn(key, name, marks) for each declared member of T, base members first.
template <Record T, class Fn>
void ForEachField(Fn&& fn) {
  std::apply([&](const auto&... f) { (fn(f.key, f.name, f.marks), ...); }, kFieldsOf<T>);
}


// ---------------------------------------------------------------------------------------------
// Writer

enum class WriteMode { Wire, Log };

// Compact JSON text writer. Texts are escaped; invalid UTF-8 becomes U+FFFD.
class JsonWriter {
public:
  explicit JsonWriter(WriteMode mode) : mMode(mode) {}

  WriteMode Mode() const { return mMode; }
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(std::string_view key);
  void String(std::string_view text);
  void Bool(bool value);
  void Int(int64_t value);
  void UInt(uint64_t value);
  void Float(float value);
  void Double(double value);
  void Null();
  void RawJson(const nlohmann::json& value);

  std::string Take() { return std::move(mOut); }

private:
  void Separate();
  void AppendString(std::string_view text);
  void Open(char c);
  void Close(char c);

  WriteMode mMode;
  std::string mOut;
  // One entry per open object or array: true once it holds an item.
  std::vector<bool> mHasItem;
  bool mAfterKey = false;
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsUniquePtr : std::false_type {};
template <class T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};

template <class T>
concept TextKeyedMap = requires {
  typename T::key_type;
  typename T::mapped_type;
} && std::is_same_v<typename T::key_type, std::string> && !std::is_same_v<T, nlohmann::json>;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { JsonEnumNames(e); };

template <unsigned Marks, class T>
void WriteValue(JsonWriter& w, const T& value);

// "2024-01-05T09:07:03.042Z"; see Member types above.
std::string IsoDate(const DateTime& value);

// A member's value through its converter; an optional or pointer member holds a value here.
template <class C, class M>
void WriteConverted(JsonWriter& w, const C& converter, const M& value) {
  if constexpr (IsOptional<M>::value || IsUniquePtr<M>::value) WriteConverted(w, converter, *value);
  else if constexpr (C::CanWrite()) converter.WriteJson(w, value);
  else converter.WriteDefault(w, value);
}

template <Record T>
void WriteRecord(JsonWriter& w, const T& record) {
  w.BeginObject();
  std::apply(
      [&](const auto&... f) {
        [[maybe_unused]] auto one = [&](const auto& desc) {
          using D = std::decay_t<decltype(desc)>;
          const auto& v = record.*(desc.member);
          if constexpr (IsOptional<typename D::Member>::value || IsUniquePtr<typename D::Member>::value) {
            if (!v) return;
          } else if constexpr (std::is_same_v<typename D::Member, nlohmann::json>) {
            if (v.is_null()) return;
          }
          w.Key(desc.key);
          if constexpr ((D::marks & Secret) != 0) {
            if (w.Mode() == WriteMode::Log) {
              w.String("***");
              return;
            }
          }
          if constexpr (D::hasConverter) WriteConverted(w, desc.converter, v);
          else WriteValue<D::marks>(w, v);
        };
        (one(f), ...);
      },
      kFieldsOf<T>);
  w.EndObject();
}

template <unsigned Marks, class T>
void WriteValue(JsonWriter& w, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    w.Bool(value);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr ((Marks & StringEnum) != 0) {
      static_assert(NamedEnum<T>, "a StringEnum member needs JsonEnumNames(E) for its enumeration");
      for (const auto& [v, name] : JsonEnumNames(T{})) {
        if (v == value) {
          w.String(name);
          return;
        }
      }
    }
    // Unnamed values of a string enumeration are written as numbers, as are plain enumerations.
    using U = std::underlying_type_t<T>;
    if constexpr (std::is_signed_v<U>) w.Int(static_cast<int64_t>(value));
    else w.UInt(static_cast<uint64_t>(value));
  } else if constexpr (std::is_integral_v<T>) {
    if constexpr (std::is_signed_v<T>) w.Int(value);
    else w.UInt(value);
  } else if constexpr (std::is_same_v<T, float>) {
    w.Float(value);
  } else if constexpr (std::is_same_v<T, double>) {
    w.Double(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    w.String(value);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    w.String(IsoDate(value));
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    w.RawJson(value);
  } else if constexpr (IsOptional<T>::value) {
    if (value.has_value()) WriteValue<Marks>(w, *value);
    else w.Null();
  } else if constexpr (IsVector<T>::value) {
    w.BeginArray();
    for (const auto& item : value) WriteValue<Marks>(w, item);
    w.EndArray();
  } else if constexpr (TextKeyedMap<T>) {
    w.BeginObject();
    for (const auto& [k, v] : value) {
      w.Key(k);
      WriteValue<Marks>(w, v);
    }
    w.EndObject();
  } else if constexpr (Record<T>) {
    WriteRecord(w, value);
  } else {
    static_assert(sizeof(T) == 0, "type has no JSON form: declare Fields() or use a supported type");
  }
}

// ---------------------------------------------------------------------------------------------
// Reader

// A conversion failure on its way out of the reader; each level adds its key or index.
struct ReadError {
  std::string message;
  std::vector<std::string> path;  // innermost first; an index is written "[3]"
};

[[noreturn]] void ThrowKindMismatch(const nlohmann::json& node, std::string_view expected);
[[noreturn]] void ThrowOutOfRange(std::string_view expected);
[[noreturn]] void ThrowUnknownEnumName(std::string_view enumType);
[[noreturn]] void ThrowNullElement(std::string_view expected);

template <class T>
std::string_view Expected() {
  if constexpr (std::is_same_v<T, bool>) return "a boolean";
  else if constexpr (std::is_enum_v<T>) return "an enumeration";
  else if constexpr (std::is_same_v<T, int8_t>) return "an 8-bit integer";
  else if constexpr (std::is_same_v<T, uint8_t>) return "an unsigned 8-bit integer";
  else if constexpr (std::is_same_v<T, int16_t>) return "a 16-bit integer";
  else if constexpr (std::is_same_v<T, uint16_t>) return "an unsigned 16-bit integer";
  else if constexpr (std::is_same_v<T, int32_t>) return "a 32-bit integer";
  else if constexpr (std::is_same_v<T, uint32_t>) return "an unsigned 32-bit integer";
  else if constexpr (std::is_same_v<T, int64_t>) return "a 64-bit integer";
  else if constexpr (std::is_same_v<T, uint64_t>) return "an unsigned 64-bit integer";
  else if constexpr (std::is_integral_v<T>) return "an integer";
  else if constexpr (std::is_same_v<T, float>) return "a 32-bit floating-point number";
  else if constexpr (std::is_same_v<T, double>) return "a 64-bit floating-point number";
  else if constexpr (std::is_same_v<T, std::string>) return "a text";
  else if constexpr (std::is_same_v<T, DateTime>) return "an ISO 8601 date text";
  else if constexpr (IsOptional<T>::value) return Expected<typename T::value_type>();
  else if constexpr (IsVector<T>::value) return "a list";
  else if constexpr (TextKeyedMap<T>) return "a dictionary";
  else return "an object";
}

template <class I>
I ReadInteger(const nlohmann::json& node) {
  if (node.is_number_unsigned()) {
    const uint64_t v = node.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<I>::max())) ThrowOutOfRange(Expected<I>());
    return static_cast<I>(v);
  }
  if (node.is_number_integer()) {
    const int64_t v = node.get<int64_t>();
    if constexpr (std::is_signed_v<I>) {
      if (v < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
          v > static_cast<int64_t>(std::numeric_limits<I>::max()))
        ThrowOutOfRange(Expected<I>());
    } else {
      if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<I>::max()))
        ThrowOutOfRange(Expected<I>());
    }
    return static_cast<I>(v);
  }
  // Integers beyond 64 bits arrive as floating-point numbers.
  if (node.is_number_float() && std::fabs(node.get<double>()) >= 9223372036854775808.0)
    ThrowOutOfRange(Expected<I>());
  ThrowKindMismatch(node, Expected<I>());
}

template <unsigned Marks, class T>
void ReadValue(const nlohmann::json& node, T& out);

// The date in an ISO 8601 text; see Member types above.
DateTime ReadIsoDate(const nlohmann::json& node);

// The keys of T's members in key order, each with its member's place in the declaration; the
// order is the one the JSON object keeps its members in, so that one walk pairs them.
template <Record T, size_t... I>
constexpr auto SortedKeys(std::index_sequence<I...>) {
  std::array<std::pair<std::string_view, size_t>, sizeof...(I)> keys{{{std::get<I>(kFieldsOf<T>).key, I}...}};
  std::sort(keys.begin(), keys.end());
  return keys;
}

template <Record T>
inline constexpr size_t kFieldCountOf = std::tuple_size_v<std::remove_cvref_t<decltype(kFieldsOf<T>)>>;

template <Record T>
inline constexpr auto kSortedKeysOf = SortedKeys<T>(std::make_index_sequence<kFieldCountOf<T>>{});

template <Record T, size_t... I>
void ReadMembers(const std::array<const nlohmann::json*, sizeof...(I)>& values, T& out, std::index_sequence<I...>) {
  auto one = [&](const auto& desc, const nlohmann::json* value) {
    using D = std::decay_t<decltype(desc)>;
    if (value == nullptr || value->is_null()) return;
    try {
      if constexpr (D::hasConverter) {
        static_assert(std::is_assignable_v<typename D::Member&, decltype(desc.converter.ReadJson(*value))>,
                      "the member's type does not match what its converter reads");
        out.*(desc.member) = desc.converter.ReadJson(*value);
      } else {
        ReadValue<D::marks>(*value, out.*(desc.member));
      }
    } catch (ReadError& e) {
      e.path.emplace_back(desc.key);
      throw;
    }
  };
  (one(std::get<I>(kFieldsOf<T>), values[I]), ...);
}

template <Record T>
void ReadRecord(const nlohmann::json& node, T& out) {
  if (!node.is_object()) ThrowKindMismatch(node, "an object");
  // One walk over the object's members (kept in key order) and the sorted member keys finds each
  // member's value; then the members are read in declaration order.
  const auto& members = node.get_ref<const nlohmann::json::object_t&>();
  constexpr auto& keys = kSortedKeysOf<T>;
  std::array<const nlohmann::json*, keys.size()> values{};
  auto it = members.begin();
  size_t k = 0;
  while (it != members.end() && k < keys.size()) {
    const int order = std::string_view(it->first).compare(keys[k].first);
    if (order < 0) {
      ++it;
    } else {
      if (order == 0) values[keys[k].second] = &it->second;  // two members with one key share it
      ++k;
    }
  }
  ReadMembers(values, out, std::make_index_sequence<keys.size()>{});
}

// An element of a list or dictionary: JSON null is a value only for optional elements.
template <unsigned Marks, class T>
void ReadElement(const nlohmann::json& node, T& out) {
  if (node.is_null()) {
    if constexpr (IsOptional<T>::value) {
      out.reset();
      return;
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
      out = nullptr;
      return;
    } else {
      ThrowNullElement(Expected<T>());
    }
  }
  ReadValue<Marks>(node, out);
}

// `node` is not JSON null here.
template <unsigned Marks, class T>
void ReadValue(const nlohmann::json& node, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!node.is_boolean()) ThrowKindMismatch(node, Expected<T>());
    out = node.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    if constexpr ((Marks & StringEnum) != 0) {
      static_assert(NamedEnum<T>, "a StringEnum member needs JsonEnumNames(E) for its enumeration");
      if (node.is_string()) {
        const auto& text = node.get_ref<const std::string&>();
        for (const auto& [v, name] : JsonEnumNames(T{})) {
          if (AsciiText::EqualsIgnoreCase(text, name)) {
            out = v;
            return;
          }
        }
        ThrowUnknownEnumName(TypeName<T>());
      }
    }
    if (!node.is_number_integer()) ThrowKindMismatch(node, Expected<T>());
    out = static_cast<T>(ReadInteger<U>(node));
  } else if constexpr (std::is_integral_v<T>) {
    out = ReadInteger<T>(node);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!node.is_number()) ThrowKindMismatch(node, Expected<T>());
    const double v = node.get<double>();
    if (!std::isfinite(v)) ThrowOutOfRange(Expected<T>());
    if constexpr (std::is_same_v<T, float>) {
      if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) ThrowOutOfRange(Expected<T>());
    }
    out = static_cast<T>(v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!node.is_string()) ThrowKindMismatch(node, Expected<T>());
    out = node.get_ref<const std::string&>();
  } else if constexpr (std::is_same_v<T, DateTime>) {
    out = ReadIsoDate(node);
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    out = node;
  } else if constexpr (IsOptional<T>::value) {
    typename T::value_type value{};
    ReadValue<Marks>(node, value);
    out = std::move(value);
  } else if constexpr (IsVector<T>::value) {
    if (!node.is_array()) ThrowKindMismatch(node, Expected<T>());
    const auto& elements = node.get_ref<const nlohmann::json::array_t&>();
    T items;
    items.reserve(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
      try {
        if constexpr (std::is_same_v<typename T::value_type, bool>) {
          bool item = false;  // a std::vector<bool> element has no reference to read into
          ReadElement<Marks>(elements[i], item);
          items.push_back(item);
        } else {
          ReadElement<Marks>(elements[i], items.emplace_back());
        }
      } catch (ReadError& e) {
        e.path.push_back("[" + std::to_string(i) + "]");
        throw;
      }
    }
    out = std::move(items);
  } else if constexpr (TextKeyedMap<T>) {
    if (!node.is_object()) ThrowKindMismatch(node, Expected<T>());
    T items;
    for (auto it = node.begin(); it != node.end(); ++it) {
      typename T::mapped_type value{};
      try {
        ReadElement<Marks>(it.value(), value);
      } catch (ReadError& e) {
        e.path.push_back(it.key());
        throw;
      }
      items.emplace(it.key(), std::move(value));
    }
    out = std::move(items);
  } else if constexpr (Record<T>) {
    ReadRecord(node, out);
  } else {
    static_assert(sizeof(T) == 0, "type has no JSON form: declare Fields() or use a supported type");
  }
}

[[noreturn]] void FailRead(const ReadError& error, std::string_view originalObject);

}  // namespace detail

// Logs a failure in the one format ("JSON Deserialize Exception : Message : ..."), then throws it as
// JsonException. For readers that find a text unusable after parsing it (not an object, say).
[[noreturn]] void Fail(std::string_view message, std::string_view source, std::string_view path,
                       std::string_view member, std::string_view originalObject);

// True when no object or array in the text nests deeper than maxDepth (strings are skipped).
bool DepthWithin(std::string_view text, int maxDepth = kMaxDepth);

// Parses a JSON text after bounding its depth. Empty (blank) text gives JSON null. Failures are
// logged with `originalObject` as the object being read and thrown as JsonException.
nlohmann::json Parse(std::string_view text, std::string_view originalObject = {});
// The same, keeping the members in text order (for texts that are written back).
nlohmann::ordered_json ParseOrdered(std::string_view text, std::string_view originalObject = {});

// The JSON text of a value; null members are left out. In the Log mode Secret members read "***".
template <class T>
std::string Write(const T& value, WriteMode mode = WriteMode::Wire) {
  JsonWriter w(mode);
  detail::WriteValue<0>(w, value);
  return w.Take();
}

// Reads a value of T from a parsed node. JSON null gives T's starting value. Failures are logged
// (OriginalObject: T's type name) and thrown as JsonException.
template <class T>
T ReadNode(const nlohmann::json& node) {
  T out{};
  if (node.is_null()) return out;
  try {
    detail::ReadValue<0>(node, out);
  } catch (const detail::ReadError& e) {
    detail::FailRead(e, TypeName<T>());
  }
  return out;
}

template <class T>
T Read(std::string_view text) {
  return ReadNode<T>(Parse(text, TypeName<T>()));
}

// Reads a whole text through a converter, e.g. ReadWith<ShapeConverter>(text) for a base type whose
// concrete type the text chooses. Blank text reaches the converter as JSON null. Failures are logged
// (OriginalObject: the converter's Value type name) and thrown as JsonException.
template <class C>
auto ReadWith(std::string_view text, const C& converter = C{}) {
  const std::string& type = TypeName<typename C::Value>();
  const nlohmann::json node = Parse(text, type);
  try {
    return converter.ReadJson(node);
  } catch (const detail::ReadError& e) {
    detail::FailRead(e, type);
  }
}

}  // namespace Json
}  // namespace VantrelGames
