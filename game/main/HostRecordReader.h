#pragma once
// Reads the record a host message carries in its data text. Everything the host sends is untrusted:
// data that is absent, blank or null, longer than kMaxHostDataBytes, not a JSON object, of the wrong
// member types, or without a member the handling needs, is logged by the message type and the data's
// length (never its values) and the message is dropped: the reader answers false and `out` keeps
// what it held.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "framework/data/ExtensionMethods.h"
#include "framework/data/FlutterMessage.h"

namespace PelorinGames::Rummy {

// The longest data text a host message may carry (a whole table of texts fits many times over).
inline constexpr size_t kMaxHostDataBytes = 4u << 20;

namespace detail {
// Why the data text cannot carry a record; empty when it may. `required` members must be present
// and not null.
std::string HostDataFault(std::string_view data, std::initializer_list<std::string_view> required, bool parsed);
void LogDroppedHostMessage(std::string_view type, size_t bytes, std::string_view why);
}  // namespace detail

// The data text of a message whose data is a plain text (not a record), checked for presence and
// length; false (logged) when the message is to be dropped.
bool HostDataPresent(const VantrelGames::FlutterWidget::FlutterMessage& message);

template <class T>
bool ReadHostRecord(const VantrelGames::FlutterWidget::FlutterMessage& message, T& out,
                    std::initializer_list<std::string_view> required = {}) {
  if (!HostDataPresent(message)) return false;
  const std::string& data = *message.data;
  const std::string_view type = message.type ? std::string_view(*message.type) : std::string_view();
  if (std::string why = detail::HostDataFault(data, {}, false); !why.empty()) {
    detail::LogDroppedHostMessage(type, data.size(), why);
    return false;
  }
  T read;
  if (!VantrelGames::ExtensionMethods::TryFromJson(data, read)) {
    detail::LogDroppedHostMessage(type, data.size(), "its data does not match the record");
    return false;
  }
  if (required.size() > 0) {
    if (std::string why = detail::HostDataFault(data, required, true); !why.empty()) {
      detail::LogDroppedHostMessage(type, data.size(), why);
      return false;
    }
  }
  out = std::move(read);
  return true;
}

}  // namespace PelorinGames::Rummy
