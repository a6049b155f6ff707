#include "framework/hostbridge/HostMessageRedaction.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <set>

#include <nlohmann/json.hpp>

#include "framework/core/AsciiText.h"
#include "framework/data/JsonRecord.h"

namespace VantrelGames::FlutterWidget {
namespace {

using Node = nlohmann::ordered_json;

struct KeySet {
  std::mutex mutex;
  // The player's credentials, address and whereabouts.
  std::set<std::string> keys{"authtoken", "email",    "token",     "password", "accesstoken",
                             "refreshtoken", "latitude", "longitude", "location"};
};

KeySet& Keys() {
  static KeySet set;
  return set;
}

constexpr const char* kHidden = "***";

std::string Withheld(std::string_view what, size_t bytes) {
  return "<" + std::string(what) + ", " + std::to_string(bytes) + " bytes>";
}

std::string DeeperThanLimit(size_t bytes) {
  return Withheld("nested deeper than " + std::to_string(Json::kMaxDepth) + " levels", bytes);
}

std::string Dump(const Node& node) { return node.dump(-1, ' ', false, Node::error_handler_t::replace); }

// A text the reader would take as an object or an array, blanks before it included.
bool LooksLikeJson(std::string_view text) {
  const std::string_view rest = AsciiText::TrimStart(text);
  return !rest.empty() && (rest.front() == '{' || rest.front() == '[');
}

enum class ParseResult { Read, TooDeep, Unreadable };

// Parses a text the way the reader does, without logging a failure (the caller reports it).
ParseResult TryParse(std::string_view text, int maxDepth, Node& out) {
  if (maxDepth < 1 || !Json::DepthWithin(text, maxDepth)) return ParseResult::TooDeep;
  out = Node::parse(text.begin(), text.end(), nullptr, false);
  return out.is_discarded() ? ParseResult::Unreadable : ParseResult::Read;
}

constexpr bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

constexpr bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// The quote that opens at `at` ('"', '\'' or an escaped '\"'), or empty.
std::string_view QuoteAt(std::string_view text, size_t at) {
  if (at < text.size() && (text[at] == '"' || text[at] == '\'')) return text.substr(at, 1);
  if (at + 1 < text.size() && text[at] == '\\' && text[at + 1] == '"') return text.substr(at, 2);
  return {};
}

// The part of the value starting at `from` that is hidden, as [first, second): inside the quotes
// of a quoted value (up to its closing quote), all of a bracketed one (whatever it holds), or a
// bare one up to the next quote, comma, brace, bracket or line end. Each stops at a line end or
// the end of the text.
std::pair<size_t, size_t> HiddenSpan(std::string_view text, size_t from) {
  if (const std::string_view quote = QuoteAt(text, from); !quote.empty()) {
    const size_t first = from + quote.size();
    size_t i = first;
    while (i < text.size() && !IsLineEnd(text[i]) && text.compare(i, quote.size(), quote) != 0)
      i += quote.size() == 1 && text[i] == '\\' && i + 1 < text.size() && !IsLineEnd(text[i + 1]) ? 2 : 1;
    return {first, std::min(i, text.size())};
  }
  if (from < text.size() && (text[from] == '{' || text[from] == '[')) {
    int depth = 0;
    for (size_t i = from; i < text.size(); ++i) {
      if (text[i] == '{' || text[i] == '[') ++depth;
      if ((text[i] == '}' || text[i] == ']') && --depth == 0) return {from, i + 1};
    }
    return {from, text.size()};
  }
  size_t i = from;
  while (i < text.size() && !IsLineEnd(text[i]) && std::string_view("\"',{}[]").find(text[i]) == std::string_view::npos &&
         QuoteAt(text, i).empty())
    ++i;
  return {from, i};
}

// A text that is not JSON, as it may be logged: as it is, except that the value after each
// sensitive name (quoted or not, followed by ':' or '=') is replaced by the hidden marker.
std::string ScrubText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (!IsWordChar(text[i]) || (i > 0 && IsWordChar(text[i - 1]))) {
      out += text[i++];
      continue;
    }
    size_t end = i;
    while (end < text.size() && IsWordChar(text[end])) ++end;
    const std::string_view name = text.substr(i, end - i);
    size_t at = end + QuoteAt(text, end).size();
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    if (at >= text.size() || (text[at] != ':' && text[at] != '=') || !HostMessageRedaction::IsSensitiveKey(name)) {
      out.append(name);
      i = end;
      continue;
    }
    ++at;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    const auto [first, last] = HiddenSpan(text, at);
    out.append(text.substr(i, first - i));
    if (last > first) out += kHidden;
    i = last;
  }
  return out;
}

void Redact(Node& node, int depth);

// The loggable form of a text that is itself JSON for whoever reads it. A text that nests past the
// depth limit (counting the levels around it) is given by its length only; one the reader refuses
// is scrubbed as plain text.
std::string RedactJsonText(std::string_view text, int depth) {
  Node inner;
  switch (TryParse(text, Json::kMaxDepth - depth, inner)) {
    case ParseResult::TooDeep: return DeeperThanLimit(text.size());
    case ParseResult::Unreadable: return ScrubText(text);
    case ParseResult::Read: break;
  }
  Redact(inner, depth + 1);
  return Dump(inner);
}

void Redact(Node& node, int depth) {
  if (depth > Json::kMaxDepth) {
    node = DeeperThanLimit(Dump(node).size());
    return;
  }
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      if (HostMessageRedaction::IsSensitiveKey(it.key())) {
        if (!it.value().is_null()) it.value() = kHidden;
      } else {
        Redact(it.value(), depth + 1);
      }
    }
  } else if (node.is_array()) {
    for (auto& item : node) Redact(item, depth + 1);
  } else if (node.is_string()) {
    // A text may itself carry JSON (the bridge's data member does); a plain text stays.
    const std::string& text = node.get_ref<const std::string&>();
    if (LooksLikeJson(text)) node = RedactJsonText(text, depth);
  }
}

// The loggable form of a data text: whatever the reader accepts is redacted, whatever it refuses
// is scrubbed as plain text.
std::string RedactDataText(std::string_view data, int depth) {
  if (AsciiText::IsBlank(data)) return std::string(data);
  return RedactJsonText(data, depth);
}

}  // namespace

void HostMessageRedaction::AddSensitiveKey(std::string_view key) {
  std::lock_guard lock(Keys().mutex);
  Keys().keys.insert(AsciiText::ToLower(key));
}

bool HostMessageRedaction::IsSensitiveKey(std::string_view key) {
  std::lock_guard lock(Keys().mutex);
  return Keys().keys.count(AsciiText::ToLower(key)) > 0;
}

std::string HostMessageRedaction::RedactData(std::string_view data) { return RedactDataText(data, 0); }

std::string HostMessageRedaction::RedactMessageJson(std::string_view json) {
  Node node;
  if (TryParse(json, Json::kMaxDepth, node) != ParseResult::Read || !node.is_object())
    return "<message that is not a JSON object, " + std::to_string(json.size()) + " bytes>";
  for (auto it = node.begin(); it != node.end(); ++it) {
    if (IsSensitiveKey(it.key())) {
      if (!it.value().is_null()) it.value() = kHidden;
    } else if (it.key() == "data" && it.value().is_string()) {
      it.value() = RedactDataText(it.value().get_ref<const std::string&>(), 1);
    } else {
      Redact(it.value(), 1);
    }
  }
  return Dump(node);
}

}  // namespace VantrelGames::FlutterWidget
