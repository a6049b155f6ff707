#pragma once
// Converters for members whose JSON form is not the record mapping's own (JsonRecord.h, Converters):
// dates in a format of the declaration's choosing, and members declared as a base type whose
// concrete type is chosen from their JSON.
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "framework/core/DateTime.h"
#include "framework/data/JsonRecord.h"

namespace VantrelGames::Json {

// A date written and read in the format text given to the constructor (DateTimeFormat.h), in the
// program's culture both ways so that a standard pattern ("d") reads back what it wrote:
//   Json::Field("bd", "birthDate", &S::birthDate, Json::DateFormatConverter("dd/MM/yyyy"))
// The member is a DateTime or a std::optional<DateTime>. A text that does not match the format
// fails the read; a format the formatter cannot use fails the write (both logged as usual).
class DateFormatConverter {
public:
  using Value = DateTime;

  constexpr explicit DateFormatConverter(std::string_view format) : mFormat(format) {}

  constexpr std::string_view Format() const { return mFormat; }

  static constexpr bool CanWrite() { return true; }
  void WriteJson(JsonWriter& w, const DateTime& value) const;
  DateTime ReadJson(const nlohmann::json& node) const;

private:
  std::string_view mFormat;
};

namespace detail {
[[noreturn]] void FailWriteNotImplemented(std::string_view baseType);
[[noreturn]] void FailWriteUnlistedType(std::string_view baseType, const std::type_info& valueType);
[[noreturn]] void ThrowUnlistedType(const std::type_info& valueType);
}  // namespace detail

// Reads a member (or, with ReadWith, a whole text) declared as the base type T, whose concrete type
// is chosen from its content. A subclass supplies Create: given the loaded JSON object, it returns
// an empty instance of the right concrete type, or null. That instance is then filled from the
// object by the record mapping of its own type, which must be one of Concrete... (records deriving
// from T; T itself when it is one). Subclasses are declared final: a converter sits in a record's
// constant field list, and so has no virtual destructor.
//
//   class ShapeConverter final : public Json::JsonCreationConverter<Shape, Circle, Polygon> {
//   protected:
//     std::unique_ptr<Shape> Create(const nlohmann::json& jObject) const override {
//       if (jObject.value("kind", "") == "circle") return std::make_unique<Circle>();
//       return std::make_unique<Polygon>();
//     }
//   };
//   struct Drawing {
//     std::unique_ptr<Shape> shape;
//     static constexpr auto Fields() {
//       return Json::Fields(Json::Field("s", "shape", &Drawing::shape, ShapeConverter{}));
//     }
//   };
//
// JSON null reads as null without calling Create; anything else but an object fails the read.
// The converter only reads (CanWrite false): WriteJson fails as not implemented, and a member held
// through it is written as it would be without the converter, by the mapping of its concrete type.
template <class T, class... Concrete>
class JsonCreationConverter {
  static_assert(std::has_virtual_destructor_v<T>, "T is owned through std::unique_ptr<T>: give it a virtual destructor");
  static_assert((std::is_base_of_v<T, Concrete> && ...), "every concrete type derives from T (or is T)");
  static_assert((Record<Concrete> && ...), "every concrete type declares Fields()");

public:
  using Value = T;

  // Whether a member declared as U can be read by this converter: U is T or derives from it.
  template <class U>
  static constexpr bool CanConvert() {
    return std::is_base_of_v<T, U>;
  }
  static constexpr bool CanRead() { return true; }
  static constexpr bool CanWrite() { return false; }

  [[noreturn]] void WriteJson(JsonWriter&, const T&) const { detail::FailWriteNotImplemented(TypeName<T>()); }

  std::unique_ptr<T> ReadJson(const nlohmann::json& node) const {
    if (node.is_null()) return nullptr;
    if (!node.is_object()) detail::ThrowKindMismatch(node, "an object");
    std::unique_ptr<T> value = Create(node);
    if (value) Populate(node, *value);
    return value;
  }

  // The value by the record mapping of its concrete type.
  void WriteDefault(JsonWriter& w, const T& value) const {
    if (!AsConcrete(value, [&](const auto& concrete) { detail::WriteRecord(w, concrete); }))
      detail::FailWriteUnlistedType(TypeName<T>(), typeid(value));
  }

protected:
  constexpr JsonCreationConverter() = default;
  ~JsonCreationConverter() = default;

  virtual std::unique_ptr<T> Create(const nlohmann::json& jObject) const = 0;

private:
  // The populate step: the created instance filled by the mapping of its own type.
  static void Populate(const nlohmann::json& node, T& value) {
    if (!AsConcrete(value, [&](auto& concrete) { detail::ReadRecord(node, concrete); }))
      detail::ThrowUnlistedType(typeid(value));
  }

  // Calls fn with the value as its concrete type; false when that type is none of Concrete...
  template <class V, class Fn>
  static bool AsConcrete(V& value, Fn&& fn) {
    return ((typeid(value) == typeid(Concrete) &&
             (fn(static_cast<std::conditional_t<std::is_const_v<V>, const Concrete, Concrete>&>(value)), true)) ||
            ...);
  }
};

}  // namespace VantrelGames::Json
