/*
 * Rewrites text for logging so that secret values and e-mail addresses are masked. Redact measures
 * the bracket depth first, then parses JSON and walks it node by node; text that does not parse
 * goes through the two plain-text passes instead. Strings inside the JSON take the same choice
 * again, with the depth carried along, so recursion stays bounded.
 */
#include "framework/web/WebLogRedaction.h"

#include <array>
#include <cctype>

#include <nlohmann/json.hpp>

#include "framework/core/AsciiText.h"
#include "framework/data/JsonRecord.h"

namespace VantrelGames::WebServices {
namespace {

// Matched as lower-case substrings, so "token" also covers "accessToken" and "auth" covers
// "Authorization". New entries must be lower case, and a short one will hide many unrelated names.
constexpr std::array<std::string_view, 11> kSecretParts = {"token",    "key",  "secret",  "secure", "signature", "password",
                                                           "passwd",   "auth", "cookie",  "session", "mail"};
constexpr const char* kHidden = "***";

std::string Lower(std::string_view s) { return AsciiText::ToLower(s); }

bool IsLocalChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
}
bool IsDomainChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }

// Every "local@domain.tld" becomes "***@***".
std::string HideAddresses(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Everything before this index is already in out or replaced by the mask; the backward scan for
  // the local part stops there so that no text is emitted twice.
  std::size_t copied = 0;
  for (std::size_t at = text.find('@'); at != std::string_view::npos; at = text.find('@', at + 1)) {
    std::size_t begin = at;
    while (begin > copied && IsLocalChar(text[begin - 1])) --begin;
    std::size_t end = at + 1;
    while (end < text.size() && IsDomainChar(text[end])) ++end;
    const std::string_view domain = text.substr(at + 1, end - at - 1);
    // An @ with nothing usable before it, or with no dot in what follows, is no address. copied
    // stays put, so that text goes out later unchanged.
    if (begin == at || domain.find('.') == std::string_view::npos) continue;
    out.append(text.substr(copied, begin - copied)).append("***@***");
    copied = end;
    // The loop's search resumes at at + 1, which is exactly end.
    at = end - 1;
  }
  out.append(text.substr(copied));
  return out;
}

// Plain text: the value after "name=" or "name:" of a secret-looking name goes, up to the next
// separator.
std::string HidePairs(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    // A name: a run of word characters.
    if (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_' || text[i] == '-') {
      std::size_t end = i;
      while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_' ||
                                   text[end] == '-'))
        ++end;
      const std::string_view name = text.substr(i, end - i);
      out.append(name);
      // Steps over blanks and quotes between name and separator, so a quoted JSON-like name is
      // recognised too. If no separator follows, j is dropped and these characters are copied by
      // later rounds.
      std::size_t j = end;
      while (j < text.size() && (text[j] == ' ' || text[j] == '"' || text[j] == '\'')) ++j;
      if (j < text.size() && (text[j] == '=' || text[j] == ':') && WebLogRedaction::IsSecretName(name)) {
        out.append(text.substr(end, j + 1 - end));
        ++j;
        while (j < text.size() && (text[j] == ' ' || text[j] == '"' || text[j] == '\'')) out += text[j++];
        // The scheme word is kept and skipped, because the value scan stops at a space:
        // "Authorization: Bearer abc" becomes "Authorization: Bearer ***", not "*** abc".
        const bool bearer = Lower(text.substr(j, 7)) == "bearer ";
        if (bearer) {
          out.append(text.substr(j, 7));
          j += 7;
        }
        std::size_t v = j;
        while (v < text.size() && text[v] != '&' && text[v] != ',' && text[v] != ' ' && text[v] != '"' &&
               text[v] != '\'' && text[v] != '\n' && text[v] != '\r' && (name != "Cookie" || text[v] != ';'))
          ++v;
        // An empty value gets no mark: "token=&x=1" stays as it is, while "token=abc&x=1" becomes
        // "token=***&x=1".
        if (v > j) out.append(kHidden);
        i = v;
        continue;
      }
      i = end;
      continue;
    }
    out += text[i++];
  }
  return out;
}

void RedactNode(nlohmann::json& node, int depth);
int BracketDepth(std::string_view text);

void RedactString(nlohmann::json& node, int depth) {
  // s refers to the string inside node, so it must not be read once node is assigned; each branch
  // builds its replacement first.
  const std::string& s = node.get_ref<const std::string&>();
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first != std::string::npos && (s[first] == '{' || s[first] == '[')) {
    // Text held in a string continues the outer count: a string at depth 3 holding brackets nested
    // 4 deep counts as 7. The check comes before the parse, so over-deep text is never parsed.
    if (depth + BracketDepth(s) > Json::kMaxDepth) {
      node = "(" + std::to_string(s.size()) + " characters)";
      return;
    }
    nlohmann::json inner = nlohmann::json::parse(s, nullptr, false);
    if (!inner.is_discarded()) {
      RedactNode(inner, depth + 1);
      node = inner.dump();
      return;
    }
  }
  node = HidePairs(HideAddresses(s));
}

void RedactNode(nlohmann::json& node, int depth) {
  if (depth > Json::kMaxDepth) {
    node = "(" + std::to_string(node.dump().size()) + " characters)";
    return;
  }
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      // A secret member is replaced whole, even when it is an object or array. Null stays null, so
      // the log still shows that no value was there.
      if (WebLogRedaction::IsSecretName(it.key()) && !it->is_null())
        *it = kHidden;
      else
        RedactNode(*it, depth + 1);
    }
  } else if (node.is_array()) {
    for (auto& item : node) RedactNode(item, depth + 1);
  } else if (node.is_string()) {
    RedactString(node, depth);
  }
}

// Nesting depth of a text's brackets, without parsing it.
int BracketDepth(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so that \" does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      deepest = std::max(deepest, ++depth);
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

bool WebLogRedaction::IsSecretName(std::string_view name) {
  const std::string lower = Lower(name);
  for (std::string_view part : kSecretParts)
    if (lower.find(part) != std::string::npos) return true;
  return false;
}

std::string WebLogRedaction::Redact(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && (text[first] == '{' || text[first] == '[')) {
    if (BracketDepth(text) > Json::kMaxDepth) return "(" + std::to_string(text.size()) + " characters)";
    // With exceptions turned off, a failed parse gives a discarded value, and the text falls
    // through to the plain-text passes below.
    nlohmann::json node = nlohmann::json::parse(text, nullptr, false);
    if (!node.is_discarded()) {
      RedactNode(node, 0);
      return node.dump();
    }
  }
  return HidePairs(HideAddresses(text));
}

}  // namespace VantrelGames::WebServices
