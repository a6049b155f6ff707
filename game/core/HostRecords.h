#pragma once
// The records the host app and the game exchange in a host message's data text: the player's
// sign-in data, a table's start data, the design choice, the avatar list, the support categories
// and the host screen to open. Keys are the member names; null members are left out when written.
// The player's token, e-mail address and location are credentials and personal data: the log form
// of InitData masks them.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/data/JsonRecord.h"

namespace PelorinGames::Rummy {

namespace Json = VantrelGames::Json;

enum class GameVariant : int32_t { None = -1, Points = 0, Pool = 1, Deal = 2, Deal_SnG = 3, KNOCK_OUT = 4 };

constexpr auto JsonEnumNames(GameVariant) {
  using V = GameVariant;
  return std::array{std::pair{V::None, std::string_view("None")},         std::pair{V::Points, std::string_view("Points")},
                    std::pair{V::Pool, std::string_view("Pool")},         std::pair{V::Deal, std::string_view("Deal")},
                    std::pair{V::Deal_SnG, std::string_view("Deal_SnG")}, std::pair{V::KNOCK_OUT, std::string_view("KNOCK_OUT")}};
}

// The table design in use, chosen once at start-up: Old is content variant "rod", New is "rnd".
enum class DesignType : int32_t { None = 0, Old = 1, New = 2 };

constexpr auto JsonEnumNames(DesignType) {
  return std::array{std::pair{DesignType::None, std::string_view("None")}, std::pair{DesignType::Old, std::string_view("Old")},
                    std::pair{DesignType::New, std::string_view("New")}};
}

// "Init": the signed-in player.
struct InitData {
  int64_t playerId = 0;
  std::optional<std::string> userName;
  std::optional<std::string> email;
  std::optional<std::string> authToken;
  std::optional<std::string> latitude;
  std::optional<std::string> longitude;
  std::optional<std::string> userDeviceType;
  std::optional<std::string> apkVersion;
  std::optional<std::string> osVersion;
  bool isMultiTableEnabled = false;
  int32_t maxTableLimit = 0;

  static constexpr auto Fields() {
    using S = InitData;
    return Json::Fields(
        Json::Field("playerId", "playerId", &S::playerId), Json::Field("userName", "userName", &S::userName),
        Json::Field<Json::Secret>("email", "email", &S::email),
        Json::Field<Json::Secret>("authToken", "authToken", &S::authToken),
        Json::Field<Json::Secret>("latitude", "latitude", &S::latitude),
        Json::Field<Json::Secret>("longitude", "longitude", &S::longitude),
        Json::Field("userDeviceType", "userDeviceType", &S::userDeviceType),
        Json::Field("apkVersion", "apkVersion", &S::apkVersion), Json::Field("osVersion", "osVersion", &S::osVersion),
        Json::Field("isMultiTableEnabled", "isMultiTableEnabled", &S::isMultiTableEnabled),
        Json::Field("maxTableLimit", "maxTableLimit", &S::maxTableLimit));
  }
};

// "GameStart": a table to open. The game server's address is serverURL followed by gameIP.
struct GameStartData {
  int64_t tableInstanceId = 0;
  int64_t tableConfigId = 0;
  std::optional<std::string> serverURL;
  std::optional<std::string> gameIP;
  int32_t numPlayers = 0;
  GameVariant gameVariant = GameVariant::None;
  bool isCashGame = false;
  bool isScoreIndicatorActive = false;
  bool isBackgroundTable = false;
  bool isTournament = false;
  int64_t tournamentId = 0;

  static constexpr auto Fields() {
    using S = GameStartData;
    return Json::Fields(Json::Field("tableInstanceId", "tableInstanceId", &S::tableInstanceId),
                        Json::Field("tableConfigId", "tableConfigId", &S::tableConfigId),
                        Json::Field("serverURL", "serverURL", &S::serverURL), Json::Field("gameIP", "gameIP", &S::gameIP),
                        Json::Field("numPlayers", "numPlayers", &S::numPlayers),
                        Json::Field("gameVariant", "gameVariant", &S::gameVariant),
                        Json::Field("isCashGame", "isCashGame", &S::isCashGame),
                        Json::Field("isScoreIndicatorActive", "isScoreIndicatorActive", &S::isScoreIndicatorActive),
                        Json::Field("isBackgroundTable", "isBackgroundTable", &S::isBackgroundTable),
                        Json::Field("isTournament", "isTournament", &S::isTournament),
                        Json::Field("tournamentId", "tournamentId", &S::tournamentId));
  }
};

// "DesignInfo": true selects the rich design.
struct DesignInfo {
  bool isRichGameDesign = false;

  static constexpr auto Fields() {
    return Json::Fields(Json::Field("isRichGameDesign", "isRichGameDesign", &DesignInfo::isRichGameDesign));
  }
};

// "AvatarList": picture file names ("<id>.png") and the address prefix they follow.
struct AvatarData {
  std::optional<std::vector<std::string>> avatars;
  std::optional<std::string> baseURL;

  static constexpr auto Fields() {
    return Json::Fields(Json::Field("avatars", "avatars", &AvatarData::avatars),
                        Json::Field("baseURL", "baseURL", &AvatarData::baseURL));
  }
};

// "GetRAPData": the support form's categories.
struct ProblemCategoryData {
  int32_t id = 0;
  int32_t seqNumber = 0;
  std::optional<std::string> category;
  std::optional<std::vector<std::string>> subIssues;
  bool isGameType = true;  // true when the key is absent

  static constexpr auto Fields() {
    using S = ProblemCategoryData;
    return Json::Fields(Json::Field("id", "id", &S::id), Json::Field("seqNumber", "seqNumber", &S::seqNumber),
                        Json::Field("category", "category", &S::category),
                        Json::Field("subIssues", "subIssues", &S::subIssues),
                        Json::Field("isGameType", "isGameType", &S::isGameType));
  }
};

struct ProblemCategory {
  std::optional<std::vector<ProblemCategoryData>> problemCategory;

  static constexpr auto Fields() {
    return Json::Fields(Json::Field("problemCategory", "problemCategory", &ProblemCategory::problemCategory));
  }
};

// "ShowUI": the host screen to open, with its parameters.
struct FlutterUIMeta {
  std::optional<std::string> name;
  std::optional<std::map<std::string, std::string>> meta;

  static constexpr auto Fields() {
    return Json::Fields(Json::Field("name", "name", &FlutterUIMeta::name), Json::Field("meta", "meta", &FlutterUIMeta::meta));
  }
};

}  // namespace PelorinGames::Rummy
