#pragma once
// The lobby's user as a game may configure it: environment, name, id and session cookie. The
// cookie is a credential: the log form of the record masks it.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/JsonRecord.h"
#include "framework/services/PlatformUtilities.h"

namespace VantrelGames::Lobby {

struct UserLobbyData {
  PlatformUtilities::Environment environment = PlatformUtilities::Environment::dev;
  std::optional<std::string> name;
  int64_t id = 0;
  std::optional<std::string> cookie;

  static constexpr auto Fields() {
    using S = UserLobbyData;
    return Json::Fields(Json::Field<Json::StringEnum>("environment", "environment", &S::environment),
                        Json::Field("name", "name", &S::name), Json::Field("id", "id", &S::id),
                        Json::Field<Json::Secret>("cookie", "cookie", &S::cookie));
  }
};

}  // namespace VantrelGames::Lobby
