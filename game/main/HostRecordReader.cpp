/*
 * Vets the text of a host message around the typed reading done by the template in the header.
 * HostDataPresent comes first, then HostDataFault makes a cheap check before the record is read
 * and, when members are required, a full one afterwards.
 */
#include "game/main/HostRecordReader.h"

#include <nlohmann/json.hpp>

#include "framework/core/AsciiText.h"
#include "framework/core/VDebug.h"

namespace PelorinGames::Rummy {

using VantrelGames::VDebug;

namespace detail {

std::string HostDataFault(std::string_view data, std::initializer_list<std::string_view> required, bool parsed) {
  if (!parsed) {
    // The cheap check looks only at the first character after leading space: "[1]" is refused
    // here, while "{oops" is left for the record reader to refuse.
    const std::string_view rest = VantrelGames::AsciiText::TrimStart(data);
    if (rest.empty() || rest.front() != '{') return "its data is not a JSON object";
    return {};
  }
  // Only after the record reader accepted the text (its nesting is within bounds).
  const nlohmann::json node = nlohmann::json::parse(data.begin(), data.end(), nullptr, false);
  // Parsing runs with exceptions off, so malformed text gives a discarded value, which is no
  // object and ends here too.
  if (!node.is_object()) return "its data is not a JSON object";
  for (std::string_view key : required) {
    const auto it = node.find(key);
    if (it == node.end() || it->is_null()) return "its data has no member " + std::string(key);
  }
  return {};
}

void LogDroppedHostMessage(std::string_view type, size_t bytes, std::string_view why) {
  VDebug::LogError("Host message " + std::string(type) + " dropped: " + std::string(why) + " (" +
                   std::to_string(bytes) + " bytes of data)");
}

}  // namespace detail

bool HostDataPresent(const VantrelGames::FlutterWidget::FlutterMessage& message) {
  const std::string_view type = message.type ? std::string_view(*message.type) : std::string_view();
  if (!message.data || VantrelGames::AsciiText::IsBlank(*message.data) || *message.data == "null") {
    detail::LogDroppedHostMessage(type, message.data ? message.data->size() : 0, "it has no data");
    return false;
  }
  // The limit is 4,194,304 bytes, and a text of exactly that length still passes.
  if (message.data->size() > kMaxHostDataBytes) {
    detail::LogDroppedHostMessage(type, message.data->size(), "its data is longer than the limit");
    return false;
  }
  return true;
}

}  // namespace PelorinGames::Rummy
