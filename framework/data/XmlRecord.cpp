#include "framework/data/XmlRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <iterator>
#include <string>
#include <utility>

#include "framework/text/Unicode.h"

namespace VantrelGames::Xml::detail {
namespace {

constexpr std::string_view kXmlWhiteSpace = " \t\r\n";

bool IsNameStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

class StringSink : public pugi::xml_writer {
public:
  explicit StringSink(std::string& out) : mOut(out) {}
  void write(const void* data, size_t size) override { mOut.append(static_cast<const char*>(data), size); }

private:
  std::string& mOut;
};

// A number in the XML Schema spelling: digits, sign, point and exponent only (the C++ reader
// would also take "inf" or "nan" in any case).
bool PlainNumber(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E')) return false;
  return true;
}

template <class F>
bool ParseFloating(std::string_view text, F& out) {
  if (text == "INF" || text == "+INF") {
    out = std::numeric_limits<F>::infinity();
    return true;
  }
  if (text == "-INF") {
    out = -std::numeric_limits<F>::infinity();
    return true;
  }
  if (text == "NaN") {
    out = std::numeric_limits<F>::quiet_NaN();
    return true;
  }
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  if (!PlainNumber(text)) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

template <class F>
std::string FormatFloating(F value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, ec == std::errc() ? end : buffer);
}

// Line and column (both from 1) of a byte offset, for failure texts that must not quote the text.
std::string PositionOf(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  const std::string_view before = text.substr(0, offset);
  const size_t lineStart = before.rfind('\n');
  const size_t line = 1 + size_t(std::count(before.begin(), before.end(), '\n'));
  const size_t column = 1 + (lineStart == std::string_view::npos ? offset : offset - lineStart - 1);
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Appends character data with its references decoded: the five predefined entities and character
// references ("&#233;", "&#xE9;"). A reference to no character (NUL, a surrogate, past U+10FFFF)
// or a malformed one fails the read, so that no text is cut or carries invalid UTF-8. Other
// entities are not expanded and stay as they stand.
void AppendDecoded(pugi::xml_node element, std::string_view raw, std::string& out) {
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
  size_t i = 0;
  while (i < raw.size()) {
    const size_t amp = raw.find('&', i);
    const size_t semicolon = amp == std::string_view::npos ? amp : raw.find(';', amp);
    if (semicolon == std::string_view::npos) {
      out.append(raw.substr(i));
      return;
    }
    out.append(raw.substr(i, amp - i));
    const std::string_view name = raw.substr(amp + 1, semicolon - amp - 1);
    i = semicolon + 1;
    if (name.empty() || name.front() != '#') {
      const auto* entity = std::find_if(std::begin(kEntities), std::end(kEntities),
                                        [name](const auto& e) { return e.first == name; });
      if (entity != std::end(kEntities)) out += entity->second;
      else out.append(raw.substr(amp, i - amp));
      continue;
    }
    const bool hex = name.size() > 1 && name[1] == 'x';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    uint32_t cp = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
      Fail(element, "holds a malformed character reference");
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
      Fail(element, "holds a character reference to no character");
    Unicode::Append(out, char32_t(cp));
  }
}

}  // namespace

std::string ElementNameOf(std::string_view qualifiedName) {
  // The part after the last "::" outside template arguments.
  size_t start = 0;
  int angle = 0;
  for (size_t i = 0; i + 1 < qualifiedName.size(); ++i) {
    if (qualifiedName[i] == '<') ++angle;
    else if (qualifiedName[i] == '>') --angle;
    else if (angle == 0 && qualifiedName[i] == ':' && qualifiedName[i + 1] == ':') start = i + 2;
  }
  const std::string_view name = qualifiedName.substr(start);
  bool valid = !name.empty() && IsNameStart(name.front());
  for (char c : name) valid = valid && IsNameChar(c);
  if (!valid) throw XmlException("The type " + std::string(qualifiedName) + " has no XML element name.");
  return std::string(name);
}

void Fail(pugi::xml_node element, std::string_view problem) {
  throw XmlException("The element " + element.path('/') + " " + std::string(problem) + ".");
}

void SetText(pugi::xml_node element, std::string_view text) {
  if (text.find('\0') != std::string_view::npos)
    throw XmlException("The text of the element " + element.path('/') + " holds a NUL character, which XML cannot hold.");
  const std::string valid = Unicode::Sanitize(text);
  if (!valid.empty()) element.append_child(pugi::node_pcdata).set_value(valid.c_str(), valid.size());
}

std::string TextOf(pugi::xml_node element) {
  std::string text;
  for (const pugi::xml_node part : element.children()) {
    if (part.type() == pugi::node_pcdata) AppendDecoded(element, part.value(), text);
    else if (part.type() == pugi::node_cdata) text += part.value();
    else if (part.type() == pugi::node_element) Fail(element, "holds an element where a value belongs");
  }
  return text;
}

std::string ValueTextOf(pugi::xml_node element) {
  std::string text = TextOf(element);
  const size_t first = text.find_first_not_of(kXmlWhiteSpace);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kXmlWhiteSpace) + 1 - first);
}

std::string FormatDouble(double value) { return FormatFloating(value); }
std::string FormatFloat(float value) { return FormatFloating(value); }
bool ParseDouble(std::string_view text, double& out) { return ParseFloating(text, out); }
bool ParseFloat(std::string_view text, float& out) { return ParseFloating(text, out); }

bool ParseBool(std::string_view text, bool& out) {
  if (text == "true" || text == "1") out = true;
  else if (text == "false" || text == "0") out = false;
  else return false;
  return true;
}

std::string RedactElements(std::string_view text, const std::vector<std::string_view>& names) {
  std::string out(text);
  for (const std::string_view name : names) {
    const std::string open = "<" + std::string(name);
    const std::string close = "</" + std::string(name);
    size_t at = 0;
    while ((at = out.find(open, at)) != std::string::npos) {
      const size_t after = at + open.size();
      if (after < out.size() && out[after] != '>' && out[after] != '/' &&
          kXmlWhiteSpace.find(out[after]) == std::string_view::npos) {
        at = after;  // another element whose name starts the same way
        continue;
      }
      const size_t tagEnd = out.find('>', after);
      if (tagEnd == std::string::npos) {
        out.replace(after, std::string::npos, "***");
        break;
      }
      if (out[tagEnd - 1] == '/') {  // empty element
        at = tagEnd;
        continue;
      }
      const size_t contentEnd = out.find(close, tagEnd + 1);
      out.replace(tagEnd + 1, contentEnd == std::string::npos ? std::string::npos : contentEnd - tagEnd - 1, "***");
      at = tagEnd + 4;
    }
  }
  return out;
}

std::string Save(const pugi::xml_document& document) {
  std::string out;
  StringSink sink(out);
  document.save(sink, "  ", pugi::format_indent, pugi::encoding_utf8);
  // A carriage return can only come from a text value; written as a reference it survives the
  // line-end normalisation of XML readers.
  std::string text;
  text.reserve(out.size());
  for (char c : out) {
    if (c == '\r') text += "&#13;";
    else text += c;
  }
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

void Load(pugi::xml_document& document, std::string_view text) {
  // Texts are UTF-8: anything else fails the read instead of reaching a record's text.
  if (const size_t bad = Unicode::FirstMalformed(text); bad != std::string_view::npos)
    throw XmlException("The XML text is not valid UTF-8 at " + PositionOf(text, bad) + ".");
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos)
    throw XmlException("The XML text holds a NUL character at " + PositionOf(text, nul) + ".");
  // Default parsing: no DTD is processed and no entity is expanded; the predefined entities and
  // character references in texts are decoded by TextOf, which checks them. White space alone is
  // kept as the text of an element without children (a text of blanks).
  const unsigned options = (pugi::parse_default & ~pugi::parse_escapes) | pugi::parse_ws_pcdata_single;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
  if (result) return;
  throw XmlException("The XML text is malformed at " + PositionOf(text, size_t(result.offset)) + ": " +
                     result.description());
}

pugi::xml_node RootElement(const pugi::xml_document& document, const std::string& name) {
  pugi::xml_node root;
  for (const pugi::xml_node node : document.children()) {
    if (node.type() != pugi::node_element) continue;
    if (root) throw XmlException("The XML text has more than one root element.");
    root = node;
  }
  if (!root) throw XmlException("The XML text has no root element.");
  if (name != root.name())
    throw XmlException("The root element <" + std::string(root.name()) + "> is not the element <" + name + "> of the type read.");
  return root;
}

}  // namespace VantrelGames::Xml::detail
