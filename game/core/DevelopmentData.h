#pragma once
// The development lobby's test accounts and server addresses per server environment. They are
// configuration, never part of the repository: both lists are read from one local JSON file,
// {"userData": [...], "serverData": [...]}, named by the environment variable RUMMY_DEV_DATA, or
// else "dev-data.local.json" in the working directory (a name the repository ignores).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/JsonRecord.h"

namespace PelorinGames::Rummy {

namespace Json = VantrelGames::Json;

enum class ServerEnv : int32_t { QA19 = 0, UAT1 = 1, LIVE = 2, UAT2 = 3, DEV11 = 4, DEV15 = 5 };

constexpr auto JsonEnumNames(ServerEnv) {
  return std::array{std::pair{ServerEnv::QA19, std::string_view("QA19")}, std::pair{ServerEnv::UAT1, std::string_view("UAT1")},
                    std::pair{ServerEnv::LIVE, std::string_view("LIVE")}, std::pair{ServerEnv::UAT2, std::string_view("UAT2")},
                    std::pair{ServerEnv::DEV11, std::string_view("DEV11")},
                    std::pair{ServerEnv::DEV15, std::string_view("DEV15")}};
}

// A test account of one environment.
struct UserData {
  std::optional<std::string> userName;
  int32_t userID = 0;
  std::optional<std::string> authToken;
  ServerEnv serverEnv = ServerEnv::QA19;

  static constexpr auto Fields() {
    using S = UserData;
    return Json::Fields(Json::Field("userName", "userName", &S::userName), Json::Field("userID", "userID", &S::userID),
                        Json::Field<Json::Secret>("authToken", "authToken", &S::authToken),
                        Json::Field<Json::StringEnum>("serverEnv", "serverEnv", &S::serverEnv));
  }
};

// The lobby and game server addresses of one environment.
struct ServerData {
  ServerEnv serverEnv = ServerEnv::QA19;
  std::optional<std::string> mainServerURl;
  std::optional<std::string> gameServerURL;

  static constexpr auto Fields() {
    using S = ServerData;
    return Json::Fields(Json::Field<Json::StringEnum>("serverEnv", "serverEnv", &S::serverEnv),
                        Json::Field("mainServerURl", "mainServerURl", &S::mainServerURl),
                        Json::Field("gameServerURL", "gameServerURL", &S::gameServerURL));
  }
};

struct UserDataScriptableObject {
  std::vector<UserData> userData;

  static constexpr auto Fields() {
    return Json::Fields(Json::Field("userData", "userData", &UserDataScriptableObject::userData));
  }
};

struct ServerDataScriptableObject {
  std::vector<ServerData> serverData;

  static constexpr auto Fields() {
    return Json::Fields(Json::Field("serverData", "serverData", &ServerDataScriptableObject::serverData));
  }
};

// What the development lobby client takes from the same file: the three text pieces its login
// frame is built from (around the user's id and token), and the address the avatar pictures'
// names follow.
struct LobbyClientData {
  std::optional<std::vector<std::string>> loginFrame;
  std::optional<std::string> avatarBaseURL;

  static constexpr auto Fields() {
    using S = LobbyClientData;
    return Json::Fields(Json::Field<Json::Secret>("loginFrame", "loginFrame", &S::loginFrame),
                        Json::Field("avatarBaseURL", "avatarBaseURL", &S::avatarBaseURL));
  }
};

class DevelopmentData {
public:
  // RUMMY_DEV_DATA when set and not empty, else "dev-data.local.json".
  static std::filesystem::path DefaultPath();

  // The lists of the file; empty lists when the file is missing or unreadable (logged by its path
  // and length, never by its content: it holds tokens; a warning when others than its owner may read it).
  static UserDataScriptableObject LoadUserData(const std::filesystem::path& file = DefaultPath());
  static ServerDataScriptableObject LoadServerData(const std::filesystem::path& file = DefaultPath());
  static LobbyClientData LoadLobbyClientData(const std::filesystem::path& file = DefaultPath());
};

}  // namespace PelorinGames::Rummy
