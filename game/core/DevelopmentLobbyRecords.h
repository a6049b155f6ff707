/*
 * Four plain records, each with a Fields() table that ties names to member pointers, so that
 * shared JSON code can fill the record without parsing code here. Table can carry a whole
 * TableConfig inside it, while TabInfo and GameInfo stand alone. Text members start out absent,
 * numbers at zero and flags at false.
 */
#pragma once
// The records of the development lobby, as its own server sends them: table configurations, open
// tables, lobby tabs and the game a tournament seat points to. The game proper does not use them.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/JsonRecord.h"

namespace PelorinGames::Rummy {

namespace Json = VantrelGames::Json;

// A member added here must also be listed in Fields(), or the JSON mapping does not know it.
// Numbers and flags have no absent state: activeTables at 0 looks the same whether 0 was sent or
// the default was kept.
struct TableConfig {
  int64_t id = 0;
  std::optional<std::string> name;
  int32_t seats = 0;
  std::optional<std::string> currencyType;
  std::optional<std::string> gameVariant;
  std::optional<std::string> handType;
  std::optional<std::string> gamePlayMode;
  // Held as double, like entryFee and prize: a value such as 0.05 is stored only approximately, so
  // exact comparison of computed amounts is unreliable.
  double pointValue = 0;
  int32_t deals = 0;
  int32_t poolPoints = 0;
  double entryFee = 0;
  double prize = 0;
  bool tds = false;
  bool vip = false;
  int32_t playersInConfig = 0;
  int32_t deckCount = 0;
  bool isLoadtesterTable = false;
  int32_t activeTables = 0;
  int32_t tableLimit = 0;
  bool isFull = false;

  static constexpr auto Fields() {
    using S = TableConfig;
    // The strings are independent of the C++ identifiers, so renaming a member must leave them
    // alone as long as the sender's keys stay the same.
    return Json::Fields(
        Json::Field("id", "id", &S::id), Json::Field("name", "name", &S::name), Json::Field("seats", "seats", &S::seats),
        Json::Field("currencyType", "currencyType", &S::currencyType),
        Json::Field("gameVariant", "gameVariant", &S::gameVariant), Json::Field("handType", "handType", &S::handType),
        Json::Field("gamePlayMode", "gamePlayMode", &S::gamePlayMode),
        Json::Field("pointValue", "pointValue", &S::pointValue), Json::Field("deals", "deals", &S::deals),
        Json::Field("poolPoints", "poolPoints", &S::poolPoints), Json::Field("entryFee", "entryFee", &S::entryFee),
        Json::Field("prize", "prize", &S::prize), Json::Field("tds", "tds", &S::tds), Json::Field("vip", "vip", &S::vip),
        Json::Field("playersInConfig", "playersInConfig", &S::playersInConfig),
        Json::Field("deckCount", "deckCount", &S::deckCount),
        Json::Field("isLoadtesterTable", "isLoadtesterTable", &S::isLoadtesterTable),
        Json::Field("activeTables", "activeTables", &S::activeTables),
        Json::Field("tableLimit", "tableLimit", &S::tableLimit), Json::Field("isFull", "isFull", &S::isFull));
  }
};

struct Table {
  std::optional<std::string> gameserverIp;
  int64_t tableId = 0;
  // Has the same width as TableConfig::id, so the two compare without conversion. Nothing in this
  // record keeps it in step with the nested tableConfig below.
  int64_t tableConfigId = 0;
  int32_t playersCount = 0;
  double prize = 0;
  // Test this before reading it, as it is empty until a configuration is filled in. It is held by
  // value, so copying a Table copies the configuration too, and TableConfig has to be defined
  // above.
  std::optional<TableConfig> tableConfig;
  std::optional<std::string> tableState;

  static constexpr auto Fields() {
    using S = Table;
    return Json::Fields(Json::Field("gameserverIp", "gameserverIp", &S::gameserverIp),
                        Json::Field("tableId", "tableId", &S::tableId),
                        Json::Field("tableConfigId", "tableConfigId", &S::tableConfigId),
                        Json::Field("playersCount", "playersCount", &S::playersCount),
                        Json::Field("prize", "prize", &S::prize), Json::Field("tableConfig", "tableConfig", &S::tableConfig),
                        Json::Field("tableState", "tableState", &S::tableState));
  }
};

struct TabInfo {
  int32_t tabId = 0;
  std::optional<std::string> tabName;
  // The record does no sorting: a list of tabs stays in the order it was filled until a caller
  // sorts it by this number.
  int32_t tabOrder = 0;
  std::optional<std::string> applicationFor;
  bool tabIsEditable = false;

  static constexpr auto Fields() {
    using S = TabInfo;
    return Json::Fields(Json::Field("tabId", "tabId", &S::tabId), Json::Field("tabName", "tabName", &S::tabName),
                        Json::Field("tabOrder", "tabOrder", &S::tabOrder),
                        Json::Field("applicationFor", "applicationFor", &S::applicationFor),
                        Json::Field("tabIsEditable", "tabIsEditable", &S::tabIsEditable));
  }
};

// Both ids are 32 bits wide, unlike Table::tableId, so a 64-bit id above 2,147,483,647 would not
// fit in tableInstanceId.
struct GameInfo {
  int32_t tournamentId = 0;
  std::optional<std::string> gameServerIp;
  int32_t tableInstanceId = 0;

  static constexpr auto Fields() {
    using S = GameInfo;
    return Json::Fields(Json::Field("tournamentId", "tournamentId", &S::tournamentId),
                        Json::Field("gameServerIp", "gameServerIp", &S::gameServerIp),
                        Json::Field("tableInstanceId", "tableInstanceId", &S::tableInstanceId));
  }
};

}  // namespace PelorinGames::Rummy
