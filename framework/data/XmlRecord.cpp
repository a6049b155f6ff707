#include "framework/data/XmlRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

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
    if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata) text += part.value();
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
  // Default parsing: no DTD is processed and no entity beyond the predefined ones is expanded.
  // White space alone is kept as the text of an element without children (a text of blanks).
  const pugi::xml_parse_result result = document.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
  if (result) return;
  const size_t offset = std::min(size_t(result.offset), text.size());
  const std::string_view before = text.substr(0, offset);
  const size_t lineStart = before.rfind('\n');
  const size_t line = 1 + size_t(std::count(before.begin(), before.end(), '\n'));
  const size_t column = 1 + (lineStart == std::string_view::npos ? offset : offset - lineStart - 1);
  std::ostringstream message;
  message << "The XML text is malformed at line " << line << ", column " << column << ": " << result.description();
  throw XmlException(message.str());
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
