#include "framework/hostbridge/HostMessageRedaction.h"

#include <mutex>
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

void Redact(Node& node, int depth);

// The loggable form of a text that is itself JSON for whoever reads it. A text that cannot be read
// (or nests past the depth limit, counting the levels around it) is given by its length only.
std::string RedactJsonText(std::string_view text, int depth) {
  Node inner;
  switch (TryParse(text, Json::kMaxDepth - depth, inner)) {
    case ParseResult::TooDeep: return DeeperThanLimit(text.size());
    case ParseResult::Unreadable: return Withheld("text that is not JSON", text.size());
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
// is given by its length only.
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
