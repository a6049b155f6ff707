#pragma once
// The addresses of the diagnostics services (log collectors, the device-log upload) come from the
// settings and may carry a token in their path. `Check` accepts an address only over https, or over
// plain http to 127.0.0.1 in a development build (a developer's local collector); anything else is
// refused with one log line that shows no more than `Loggable` does. `Loggable` gives the scheme and
// host ("https://logs.example"), never the path, query or user part. Main thread or any: no state.
#include <string>
#include <string_view>

namespace VantrelGames {

class ServiceAddress {
public:
  // True when `url` may be used; otherwise logs "<what>: ..." and returns false.
  static bool Check(std::string_view url, std::string_view what);
  // "scheme://host[:port]"; "(no address)" for the empty text, "(unreadable address)" without a scheme.
  static std::string Loggable(std::string_view url);
};

}  // namespace VantrelGames
