#pragma once
// The one place that makes host messages safe to log: values of sensitive members (the player's
// token, e-mail address, location, passwords) are replaced by "***" wherever they stand in the message, also
// inside a data text that is itself JSON. Later message types add their own sensitive member names.
#include <string>
#include <string_view>

namespace VantrelGames::FlutterWidget {

class HostMessageRedaction {
public:
  // Adds a member name whose values never reach a log line (compared without regard to case).
  static void AddSensitiveKey(std::string_view key);
  static bool IsSensitiveKey(std::string_view key);

  // The data text of a message as it may be logged. A data text that is not JSON is kept as it is.
  static std::string RedactData(std::string_view data);
  // A whole {type, data} JSON text as it may be logged; text that is not JSON is replaced by a
  // short note, since it cannot be checked.
  static std::string RedactMessageJson(std::string_view json);
};

}  // namespace VantrelGames::FlutterWidget
