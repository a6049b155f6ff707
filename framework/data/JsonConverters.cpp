#include "framework/data/JsonConverters.h"

#include <string>

#include "framework/text/DateTimeFormat.h"

namespace VantrelGames::Json {

void DateFormatConverter::WriteJson(JsonWriter& w, const DateTime& value) const {
  std::string text;
  try {
    text = DateTimeFormat::Format(value, mFormat);
  } catch (const DateTimeFormatException& e) {
    Fail(std::string(e.what()) + " (date format '" + std::string(mFormat) + "')", "VantrelGames.DateFormatConverter",
         "", "", TypeName<DateTime>());
  }
  w.String(text);
}

DateTime DateFormatConverter::ReadJson(const nlohmann::json& node) const {
  if (!node.is_string()) detail::ThrowKindMismatch(node, "a date text");
  DateTime value;
  // The failure names the format only: the text is a value and stays out of the log.
  if (!DateTimeFormat::TryParseExact(node.get_ref<const std::string&>(), mFormat, value, DateTimeFormat::Current()))
    throw detail::ReadError{"JSON string is not a date in the format '" + std::string(mFormat) + "'.", {}};
  return value;
}

namespace detail {

namespace {
constexpr std::string_view kCreationSource = "VantrelGames.JsonCreationConverter";
}

void FailWriteNotImplemented(std::string_view baseType) {
  Fail("The method or operation is not implemented: the converter only reads.", kCreationSource, "", "", baseType);
}

void FailWriteUnlistedType(std::string_view baseType, const std::type_info& valueType) {
  Fail("The type " + DemangledName(valueType) + " is not one of the converter's types.", kCreationSource, "", "",
       baseType);
}

void ThrowUnlistedType(const std::type_info& valueType) {
  throw ReadError{"Create returned a " + DemangledName(valueType) + ", which is not one of the converter's types.", {}};
}

}  // namespace detail
}  // namespace VantrelGames::Json
