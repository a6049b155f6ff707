#pragma once
// The local time of day in the device's long time format, as the session's log lines show it.
#include <string>

#include "framework/core/DateTime.h"
#include "framework/text/DateTimeFormat.h"

namespace PelorinGames::Networking {

inline std::string LocalTimeOfDay() {
  return VantrelGames::DateTimeFormat::Format(VantrelGames::DateTime::Now(), "h:mm:ss tt");
}

}  // namespace PelorinGames::Networking
