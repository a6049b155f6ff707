/*
 * Returns one top-level member of a JSON object as compact text, or logs and returns no value when
 * the root is not an object or lacks the name.
 */
#include "framework/core/ExtensionMethods.h"

#include "framework/core/VDebug.h"

namespace VantrelGames {

std::optional<std::string> ExtensionMethods::GetJsonNode(std::string_view str, std::string_view nodeName) {
  const nlohmann::ordered_json root = Json::ParseOrdered(str);
  if (!root.is_object()) {
    VDebug::LogException("Could not parse to Json object");
    return std::nullopt;
  }
  const auto it = root.find(nodeName);
  if (it == root.end()) {
    VDebug::LogException("Could not find token " + std::string(nodeName) + " in given string");
    return std::nullopt;
  }
  // Invalid UTF-8 becomes U+FFFD instead of making dump throw.
  return it->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace VantrelGames
