/*
 * Holds the lobby's answers as passive value types and describes their shape to the JSON layer;
 * nothing here parses, checks or sends. Each struct's static Fields() pairs key strings with
 * pointers to its members, so generic code can go through a record without knowing its type. Text,
 * lists and nested records are optional and start out absent, while numbers and flags start at 0
 * or false. A reader therefore has to test the optionals before using them, as UILobbyButton does
 * with the join result.
 */
#pragma once
// The frames of the development lobby server, as plain JSON records whose keys are their member
// names; its list carries the tournament records of game/core. Each frame has a text member `type`.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/JsonRecord.h"
#include "game/core/DevelopmentLobbyRecords.h"
#include "game/core/TournamentLobbyRecords.h"

namespace PelorinGames::Rummy {

namespace Json = VantrelGames::Json;

// The login answer ("sm-login-success"); gsAuthToken is the game servers' token for the player.
struct SM_AUTH {
  // An absent text differs from an empty one here; dereferencing it unchecked is undefined
  // behaviour, so read it with a test or with value_or.
  std::optional<std::string> result;
  // Starts at 0 and carries no mark of having been filled, so a 0 here can't tell a missing id
  // from one that was sent as 0.
  int64_t userId = 0;
  std::optional<std::string> authToken;
  std::optional<std::string> gsAuthToken;
  // This flag and the ones below start as false, so a restriction or permission that was never
  // filled in reads the same as one explicitly denied.
  bool isGeoRestrictedUser = false;
  bool isCashGameGeoRestrictedUser = false;
  bool isFreeGameGeoRestrictedUser = false;
  bool allowUsernameChange = false;
  bool allowEmailChange = false;
  bool allowMobileChange = false;
  bool isRegister = false;
  bool showFbSetPassword = false;
  bool isPasswordAdded = false;
  std::optional<std::string> type;

  // Static and constexpr because the list depends on the type alone: it holds member pointers, not
  // values, and needs no SM_AUTH object.
  static constexpr auto Fields() {
    using S = SM_AUTH;
    // A member takes part in JSON only through its entry here, so a new one must be added both
    // above and in this list. The strings belong to the frame: renaming a C++ member changes its
    // &S:: pointer, not its key. The two tokens carry the Json::Secret tag, unlike the other
    // fields; keep it on them, and give it to any further credential.
    return Json::Fields(
        Json::Field("result", "result", &S::result), Json::Field("userId", "userId", &S::userId),
        Json::Field<Json::Secret>("authToken", "authToken", &S::authToken),
        Json::Field<Json::Secret>("gsAuthToken", "gsAuthToken", &S::gsAuthToken),
        Json::Field("isGeoRestrictedUser", "isGeoRestrictedUser", &S::isGeoRestrictedUser),
        Json::Field("isCashGameGeoRestrictedUser", "isCashGameGeoRestrictedUser", &S::isCashGameGeoRestrictedUser),
        Json::Field("isFreeGameGeoRestrictedUser", "isFreeGameGeoRestrictedUser", &S::isFreeGameGeoRestrictedUser),
        Json::Field("allowUsernameChange", "allowUsernameChange", &S::allowUsernameChange),
        Json::Field("allowEmailChange", "allowEmailChange", &S::allowEmailChange),
        Json::Field("allowMobileChange", "allowMobileChange", &S::allowMobileChange),
        Json::Field("isRegister", "isRegister", &S::isRegister),
        Json::Field("showFbSetPassword", "showFbSetPassword", &S::showFbSetPassword),
        Json::Field("isPasswordAdded", "isPasswordAdded", &S::isPasswordAdded), Json::Field("type", "type", &S::type));
  }
};

// A table the lobby opened for the player ("sm-open-table").
struct SM_TABLE_ID {
  std::optional<std::string> gameServerIp;
  // 64 bits wide, like the tableId that FlutterSocket::Play takes; narrowing it on the way could
  // make two tables look alike.
  int64_t tableInstanceId = 0;
  std::optional<std::string> handType;
  bool is3DeckPoints = false;
  int64_t tableConfigId = 0;
  std::optional<std::string> type;

  static constexpr auto Fields() {
    using S = SM_TABLE_ID;
    // The types come from the member pointers, so changing a member's type above also changes what
    // this entry describes.
    return Json::Fields(Json::Field("gameServerIp", "gameServerIp", &S::gameServerIp),
                        Json::Field("tableInstanceId", "tableInstanceId", &S::tableInstanceId),
                        Json::Field("handType", "handType", &S::handType),
                        Json::Field("is3DeckPoints", "is3DeckPoints", &S::is3DeckPoints),
                        Json::Field("tableConfigId", "tableConfigId", &S::tableConfigId),
                        Json::Field("type", "type", &S::type));
  }
};

// The table configurations of one currency and variant ("sm-table-configs").
struct SM_TABLE_CONFIG {
  std::optional<std::string> currency;
  std::optional<std::string> gameVariant;
  std::optional<std::string> handType;
  // No list and an empty list are separate states: test the optional before looping, since only a
  // present vector can be iterated.
  std::optional<std::vector<TableConfig>> tableConfigs;
  std::optional<std::string> type;

  static constexpr auto Fields() {
    using S = SM_TABLE_CONFIG;
    return Json::Fields(Json::Field("currency", "currency", &S::currency),
                        Json::Field("gameVariant", "gameVariant", &S::gameVariant),
                        Json::Field("handType", "handType", &S::handType),
                        Json::Field("tableConfigs", "tableConfigs", &S::tableConfigs), Json::Field("type", "type", &S::type));
  }
};

// The tournament list ("sm-list-tournament").
struct SM_LIST_TOURNAMENT {
  // The four lists are independent optionals, so the presence of one says nothing about the others
  // and each needs its own test.
  std::optional<std::vector<Tournament>> tournaments;
  std::optional<std::vector<TabInfo>> tabInfo;
  std::optional<std::vector<MyJoinedTournament>> myJoinedTournaments;
  // Carries the same GameInfo type as the single gameInfo of SM_ROUND_TABLE_UPDATES_MESSAGE, so a
  // change to that record affects both frames.
  std::optional<std::vector<GameInfo>> gameInfoPacketList;
  int32_t tournamentStartTimer = 0;
  int32_t uiType = 0;
  // A nested record, absent as a whole when not filled; filterEnabled is a separate flag and
  // doesn't prove that this one is present.
  std::optional<EntryFeeFilter> entryFeeFilter;
  bool filterEnabled = false;
  std::optional<std::string> type;

  static constexpr auto Fields() {
    using S = SM_LIST_TOURNAMENT;
    return Json::Fields(Json::Field("tournaments", "tournaments", &S::tournaments),
                        Json::Field("tabInfo", "tabInfo", &S::tabInfo),
                        Json::Field("myJoinedTournaments", "myJoinedTournaments", &S::myJoinedTournaments),
                        Json::Field("gameInfoPacketList", "gameInfoPacketList", &S::gameInfoPacketList),
                        Json::Field("tournamentStartTimer", "tournamentStartTimer", &S::tournamentStartTimer),
                        Json::Field("uiType", "uiType", &S::uiType),
                        Json::Field("entryFeeFilter", "entryFeeFilter", &S::entryFeeFilter),
                        Json::Field("filterEnabled", "filterEnabled", &S::filterEnabled), Json::Field("type", "type", &S::type));
  }
};

// The player's open tables ("sm-joined-tables").
struct SM_JOINED_TABLE {
  // As with the other lists, an absent value and a present vector with no tables have to be
  // handled separately.
  std::optional<std::vector<Table>> tables;
  std::optional<std::string> type;

  static constexpr auto Fields() {
    using S = SM_JOINED_TABLE;
    return Json::Fields(Json::Field("tables", "tables", &S::tables), Json::Field("type", "type", &S::type));
  }
};

// The answer to one join request, delivered to every listening tournament button; each button
// picks out its own by tournamentId.
struct SM_JOIN_TOURNAMENT_RESULT {
  int32_t tournamentId = 0;
  // Compared as exact text: UILobbyButton accepts only "SUCCESS", and treats an absent result like
  // any other text, as not joined.
  std::optional<std::string> result;
  std::optional<std::string> type;

  static constexpr auto Fields() {
    using S = SM_JOIN_TOURNAMENT_RESULT;
    return Json::Fields(Json::Field("tournamentId", "tournamentId", &S::tournamentId),
                        Json::Field("result", "result", &S::result), Json::Field("type", "type", &S::type));
  }
};

// A progress message about a single game, where SM_LIST_TOURNAMENT carries a list of them.
struct SM_ROUND_TABLE_UPDATES_MESSAGE {
  // May be absent even when state and currentRound are filled, so test it before reading the
  // game's details.
  std::optional<GameInfo> gameInfo;
  std::optional<std::string> state;
  int32_t currentRound = 0;
  std::optional<std::string> type;

  static constexpr auto Fields() {
    using S = SM_ROUND_TABLE_UPDATES_MESSAGE;
    return Json::Fields(Json::Field("gameInfo", "gameInfo", &S::gameInfo), Json::Field("state", "state", &S::state),
                        Json::Field("currentRound", "currentRound", &S::currentRound), Json::Field("type", "type", &S::type));
  }
};

}  // namespace PelorinGames::Rummy
