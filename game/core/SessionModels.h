#pragma once
// The game's shared session state: one model of each type per "game" scene, injected wherever a
// component or command names it. They hold state and answer look-ups; none saves anything.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/data/JsonRecord.h"
#include "framework/ioc/VGModel.h"
#include "game/core/HostRecords.h"
#include "game/core/ScoreBoardRecords.h"
#include "game/protocol/records/LeaderboardRecords.h"
#include "game/protocol/records/PlayerRecords.h"

namespace PelorinGames::Rummy {

class GameDataModel : public VantrelGames::VGModel {
public:
  // Start data of every table "GameStart" opened, by table id.
  std::map<int64_t, GameStartData> gameStartData;
  // Parent of every table's socket object.
  engine::Handle<engine::GameObject> mSocketInstanceParentT;
  bool IsFTUELoaded = false;
  int32_t SessionCount = 0;
  bool IsClientReady = false;
  bool IsGameEndNeedToSend = true;
  Rummy::DesignType DesignType = Rummy::DesignType::None;
  // Data texts of "GameStart" messages that came before "Init", in order; opened once "Init" is held.
  std::vector<std::string> heldGameStartData;
  // Tables the host's "QuitTable" closed: their return to the lobby sends the host no "GameEnd".
  std::set<int64_t> tablesQuitByHost;

  bool IsReady() const { return !gameStartData.empty(); }
  // The table's serverURL immediately followed by its gameIP; empty for a table not held.
  std::string GetCombinedUrl(int64_t tableId) const;
};

class PlayerModel : public VantrelGames::VGModel {
public:
  std::optional<InitData> initData;
  std::optional<CricketScoreBoardData> scoreboardData;
  std::optional<SM_RUMMY_FENDROW_CONFIG> mSM_RUMMY_FENDROW_CONFIG;
  int64_t playerBalance = 0;
  // The latest record of every player seen, by table id and user id; made on first use.
  std::optional<std::map<int64_t, std::map<int64_t, SM_UPDATE_PLAYER>>> mTablePlayers;

  bool IsReady() const { return initData.has_value(); }
  // Stores the record under its table id and user id, replacing an earlier one.
  void AddPlayer(const SM_UPDATE_PLAYER& record);
  const SM_UPDATE_PLAYER* GetPlayerData(int64_t tableId, int64_t userId) const;
  // The stored name, or the empty text.
  std::string GetPlayerName(int64_t tableId, int64_t userId) const;
  // The local player's record at the table; none before "Init" or without a record.
  const SM_UPDATE_PLAYER* GetLocalPlayerData(int64_t tableId) const;
  int32_t GetLocalPlayerChips(int64_t tableId) const;
};

class AvatarDataModel : public VantrelGames::VGModel {
public:
  std::optional<AvatarData> avatarData;

  // An avatar list is held and not empty.
  bool IsReady() const;
  // baseURL followed by the list entry "<avatarId>.png"; none (with an error line) when missing.
  std::optional<std::string> GetAvatarPath(int32_t avatarId) const;
  // The same with the entry compared as given.
  std::optional<std::string> GetAvatarPath(const std::string& avatarId) const;
};

struct ThemeItem {
  int32_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> desc;
  std::optional<std::string> path;

  static constexpr auto Fields() {
    using S = ThemeItem;
    return VantrelGames::Json::Fields(
        VantrelGames::Json::Field("id", "id", &S::id), VantrelGames::Json::Field("name", "name", &S::name),
        VantrelGames::Json::Field("desc", "desc", &S::desc), VantrelGames::Json::Field("path", "path", &S::path));
  }
};

class ThemeDataModel : public VantrelGames::VGModel {
public:
  std::vector<ThemeItem> themeItems;

  // The first item with that id; none, with an exception line, when there is none.
  const ThemeItem* GetThemeById(int32_t id) const;
};

class IssueCategoryModel : public VantrelGames::VGModel {
public:
  std::optional<ProblemCategory> issueCategoryItems;
};

}  // namespace PelorinGames::Rummy
