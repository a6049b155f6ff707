#include "framework/data/JsonRecord.h"

#include <cctype>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>

#include "framework/text/DateTimeFormat.h"
#include "framework/core/VDebug.h"

namespace VantrelGames::Json {
namespace {

constexpr std::string_view kReaderSource = "VantrelGames.ExtensionMethods";
constexpr std::string_view kParserSource = "nlohmann.json";

const char* KindName(const nlohmann::json& node) {
  switch (node.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "integer";
    case nlohmann::json::value_t::number_float: return "number";
    case nlohmann::json::value_t::string: return "string";
    case nlohmann::json::value_t::array: return "array";
    case nlohmann::json::value_t::object: return "object";
    default: return "value";
  }
}

void AppendHex4(std::string& out, unsigned v) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\u00";
  out += kHex[(v >> 4) & 0xF];
  out += kHex[v & 0xF];
}

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not valid.
size_t Utf8SequenceLength(std::string_view s, size_t i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  size_t len = 0;
  uint32_t cp = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    cp = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    cp = b0 & 0x07;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;
  if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
  return len;
}

// The parser's message without the text it had read (which may be a secret).
std::string ParserMessage(const nlohmann::json::parse_error& e) {
  std::string message = e.what();
  const size_t cut = message.find("; last read:");
  if (cut != std::string::npos) message.erase(cut);
  return message;
}

template <class J>
J ParseBounded(std::string_view text, std::string_view originalObject) {
  if (AsciiText::IsBlank(text)) return J();
  if (!DepthWithin(text, kMaxDepth))
    Fail("The JSON text nests deeper than " + std::to_string(kMaxDepth) + " levels.", kReaderSource, "",
                 "", originalObject);
  try {
    return J::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    Fail(ParserMessage(e), kParserSource, "", "", originalObject);
  } catch (const nlohmann::json::out_of_range&) {
    // The parser refuses numbers beyond the range of a double.
    Fail("Number overflow while parsing the JSON text.", kParserSource, "", "", originalObject);
  } catch (const nlohmann::json::exception& e) {
    Fail("The JSON text could not be read (error " + std::to_string(e.id) + ").", kParserSource, "", "",
         originalObject);
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// JsonWriter

void JsonWriter::Separate() {
  if (mAfterKey) {
    mAfterKey = false;
    return;
  }
  if (!mHasItem.empty()) {
    if (mHasItem.back()) mOut += ',';
    mHasItem.back() = true;
  }
}

void JsonWriter::Open(char c) {
  Separate();
  mOut += c;
  mHasItem.push_back(false);
}

void JsonWriter::Close(char c) {
  mOut += c;
  mHasItem.pop_back();
}

void JsonWriter::Key(std::string_view key) {
  Separate();
  AppendString(key);
  mOut += ':';
  mAfterKey = true;
}

void JsonWriter::String(std::string_view text) {
  Separate();
  AppendString(text);
}

void JsonWriter::AppendString(std::string_view text) {
  mOut.reserve(mOut.size() + text.size() + 2);
  mOut += '"';
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      switch (c) {
        case '"': mOut += "\\\""; break;
        case '\\': mOut += "\\\\"; break;
        case '\b': mOut += "\\b"; break;
        case '\f': mOut += "\\f"; break;
        case '\n': mOut += "\\n"; break;
        case '\r': mOut += "\\r"; break;
        case '\t': mOut += "\\t"; break;
        default:
          if (c < 0x20) AppendHex4(mOut, c);
          else mOut += static_cast<char>(c);
      }
      ++i;
      continue;
    }
    const size_t len = Utf8SequenceLength(text, i);
    if (len == 0) {
      mOut += "\xEF\xBF\xBD";
      ++i;
    } else {
      mOut.append(text.data() + i, len);
      i += len;
    }
  }
  mOut += '"';
}

void JsonWriter::Bool(bool value) {
  Separate();
  mOut += value ? "true" : "false";
}

void JsonWriter::Int(int64_t value) {
  Separate();
  char buf[24];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
  mOut.append(buf, p);
}

void JsonWriter::UInt(uint64_t value) {
  Separate();
  char buf[24];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
  mOut.append(buf, p);
}

namespace {
template <class F>
void AppendFloating(std::string& out, F value) {
  if (!std::isfinite(value)) {
    // JSON has no form for these.
    out += "null";
    return;
  }
  char buf[40];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
  std::string_view text(buf, static_cast<size_t>(p - buf));
  out += text;
  // Whole numbers keep a decimal part so that the text stays a floating-point number.
  if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}
}  // namespace

void JsonWriter::Float(float value) {
  Separate();
  AppendFloating(mOut, value);
}

void JsonWriter::Double(double value) {
  Separate();
  AppendFloating(mOut, value);
}

void JsonWriter::Null() {
  Separate();
  mOut += "null";
}

void JsonWriter::RawJson(const nlohmann::json& value) {
  Separate();
  mOut += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// ---------------------------------------------------------------------------------------------
// Reader failures

namespace detail {

void ThrowKindMismatch(const nlohmann::json& node, std::string_view expected) {
  throw ReadError{std::string("Unexpected JSON ") + KindName(node) + " where " + std::string(expected) +
                      " was expected.",
                  {}};
}

void ThrowOutOfRange(std::string_view expected) {
  throw ReadError{"JSON number does not fit in " + std::string(expected) + ".", {}};
}

void ThrowUnknownEnumName(std::string_view enumType) {
  throw ReadError{"JSON string is not a name of the enumeration " + std::string(enumType) + ".", {}};
}

void ThrowNullElement(std::string_view expected) {
  throw ReadError{"Unexpected JSON null where " + std::string(expected) + " was expected.", {}};
}

// ---------------------------------------------------------------------------------------------
// ISO 8601 dates

namespace {

constexpr std::string_view kIsoWritePattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK";
// What may come before the zone part, longest first.
constexpr std::string_view kIsoReadPatterns[] = {
    "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFF",
    "yyyy'-'MM'-'dd'T'HH':'mm':'ss",
    "yyyy'-'MM'-'dd'T'HH':'mm",
    "yyyy'-'MM'-'dd",
};

[[noreturn]] void ThrowNotIsoDate() { throw ReadError{"JSON string is not an ISO 8601 date.", {}}; }

}  // namespace

std::string IsoDate(const DateTime& value) {
  return DateTimeFormat::Format(value, kIsoWritePattern, DateTimeFormat::Invariant());
}

DateTime ReadIsoDate(const nlohmann::json& node) {
  if (!node.is_string()) ThrowKindMismatch(node, Expected<DateTime>());
  std::string_view text = node.get_ref<const std::string&>();

  // The zone part: "Z", an offset "+hh:mm" / "-hh:mm", or nothing.
  bool utc = false;
  std::optional<TimeSpan> offset;
  if (!text.empty() && text.back() == 'Z') {
    utc = true;
    text.remove_suffix(1);
  } else if (text.size() > 6 && (text[text.size() - 6] == '+' || text[text.size() - 6] == '-') &&
             text[text.size() - 3] == ':') {
    DateTime hoursAndMinutes;
    if (!DateTimeFormat::TryParseExact(text.substr(text.size() - 5), "HH':'mm", hoursAndMinutes)) ThrowNotIsoDate();
    offset = text[text.size() - 6] == '-' ? -hoursAndMinutes.TimeOfDay() : hoursAndMinutes.TimeOfDay();
    text.remove_suffix(6);
  }

  DateTime value;
  bool read = false;
  for (std::string_view pattern : kIsoReadPatterns)
    if ((read = DateTimeFormat::TryParseExact(text, pattern, value))) break;
  if (!read) ThrowNotIsoDate();

  try {
    if (utc) return DateTime::FromSinceEpoch(value.SinceEpoch(), DateTimeKind::Utc);
    if (offset) return DateTime::FromSinceEpoch(value.SinceEpoch() - *offset, DateTimeKind::Utc).ToLocalTime();
  } catch (const std::out_of_range&) {
    ThrowNotIsoDate();  // the instant falls outside the calendar
  }
  return value;
}

// ---------------------------------------------------------------------------------------------

void FailRead(const ReadError& error, std::string_view originalObject) {
  std::string path;
  for (auto it = error.path.rbegin(); it != error.path.rend(); ++it) {
    if (!path.empty() && !it->empty() && it->front() != '[') path += '.';
    path += *it;
  }
  std::string member;
  if (!error.path.empty()) {
    const std::string& inner = error.path.front();
    member = (!inner.empty() && inner.front() == '[') ? inner.substr(1, inner.size() - 2) : inner;
  }
  Json::Fail(error.message, kReaderSource, path, member, originalObject);
}

}  // namespace detail

void Fail(std::string_view message, std::string_view source, std::string_view path, std::string_view member,
          std::string_view originalObject) {
  std::string details;
  details.reserve(message.size() + path.size() + originalObject.size() + 80);
  details += "Message : ";
  details += message;
  details += "\n Source : ";
  details += source;
  details += "\n Path : ";
  details += path;
  details += "\n Member : ";
  details += member;
  details += "\n OriginalObject : ";
  details += originalObject;
  VDebug::LogException("JSON Deserialize Exception : " + details, Priority::High);

  std::string what(message);
  if (!path.empty()) what += " Path '" + std::string(path) + "'.";
  throw JsonException(what);
}

// ---------------------------------------------------------------------------------------------
// Parsing

bool DepthWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '{':
      case '[':
        if (++depth > maxDepth) return false;
        break;
      case '}':
      case ']': --depth; break;
      default: break;
    }
  }
  return true;
}

nlohmann::json Parse(std::string_view text, std::string_view originalObject) {
  return ParseBounded<nlohmann::json>(text, originalObject);
}

nlohmann::ordered_json ParseOrdered(std::string_view text, std::string_view originalObject) {
  return ParseBounded<nlohmann::ordered_json>(text, originalObject);
}

}  // namespace VantrelGames::Json
