#include "framework/hostbridge/HostMessageRedaction.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <set>

#include <nlohmann/json.hpp>

#include "framework/data/JsonRecord.h"

namespace VantrelGames::FlutterWidget {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

struct KeySet {
  std::mutex mutex;
  std::set<std::string> keys{"authtoken", "email", "token", "password", "accesstoken", "refreshtoken"};
};

KeySet& Keys() {
  static KeySet set;
  return set;
}

constexpr const char* kHidden = "***";

// Parses text that may be JSON without logging a failure (a plain word is not an error here).
bool TryParse(std::string_view text, nlohmann::ordered_json& out) {
  if (text.empty()) return false;
  const char first = text.front();
  if (first != '{' && first != '[') return false;
  if (!Json::DepthWithin(text)) return false;
  out = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
  return !out.is_discarded();
}

void Redact(nlohmann::ordered_json& node, int depth) {
  if (depth > Json::kMaxDepth) return;
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      if (HostMessageRedaction::IsSensitiveKey(it.key())) {
        if (!it.value().is_null()) it.value() = kHidden;
      } else if (it.value().is_string()) {
        // A member may itself carry a JSON text (the bridge's data member does).
        nlohmann::ordered_json inner;
        if (TryParse(it.value().get_ref<const std::string&>(), inner)) {
          Redact(inner, depth + 1);
          it.value() = inner.dump();
        }
      } else {
        Redact(it.value(), depth + 1);
      }
    }
  } else if (node.is_array()) {
    for (auto& item : node) Redact(item, depth + 1);
  }
}

}  // namespace

void HostMessageRedaction::AddSensitiveKey(std::string_view key) {
  std::lock_guard lock(Keys().mutex);
  Keys().keys.insert(Lower(key));
}

bool HostMessageRedaction::IsSensitiveKey(std::string_view key) {
  std::lock_guard lock(Keys().mutex);
  return Keys().keys.count(Lower(key)) > 0;
}

std::string HostMessageRedaction::RedactData(std::string_view data) {
  nlohmann::ordered_json node;
  if (!TryParse(data, node)) {
    // A plain word is kept; text that looks like JSON but cannot be read cannot be checked.
    const bool looksLikeJson = !data.empty() && (data.front() == '{' || data.front() == '[');
    return looksLikeJson ? "<unreadable JSON, " + std::to_string(data.size()) + " bytes>" : std::string(data);
  }
  Redact(node, 0);
  return node.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string HostMessageRedaction::RedactMessageJson(std::string_view json) {
  nlohmann::ordered_json node;
  if (!TryParse(json, node)) return "<message that is not a JSON object, " + std::to_string(json.size()) + " bytes>";
  Redact(node, 0);
  return node.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace VantrelGames::FlutterWidget
