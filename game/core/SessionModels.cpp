/*
 * Answers look-ups on the session's stored tables, players, avatars and themes. Missing data gives
 * null, an empty value or 0 instead of an exception, and the avatar and theme look-ups also log
 * it. The player getters all build on GetPlayerData, so its checks cover them too.
 */
#include "game/core/SessionModels.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/core/VDebug.h"

namespace PelorinGames::Rummy {

using VantrelGames::Priority;
using VantrelGames::VDebug;

std::string GameDataModel::GetCombinedUrl(int64_t tableId) const {
  const auto it = gameStartData.find(tableId);
  if (it == gameStartData.end()) return {};
  return it->second.serverURL.value_or("") + it->second.gameIP.value_or("");
}

void PlayerModel::AddPlayer(const SM_UPDATE_PLAYER& record) {
  // Made only when absent, since emplace on existing data would discard every table's players. A
  // repeated user id at the same table replaces the whole earlier record.
  if (!mTablePlayers) mTablePlayers.emplace();
  (*mTablePlayers)[record.tableID].insert_or_assign(record.userId, record);
}

const SM_UPDATE_PLAYER* PlayerModel::GetPlayerData(int64_t tableId, int64_t userId) const {
  if (!mTablePlayers) return nullptr;
  const auto table = mTablePlayers->find(tableId);
  if (table == mTablePlayers->end()) return nullptr;
  const auto player = table->second.find(userId);
  return player == table->second.end() ? nullptr : &player->second;
}

std::string PlayerModel::GetPlayerName(int64_t tableId, int64_t userId) const {
  const SM_UPDATE_PLAYER* player = GetPlayerData(tableId, userId);
  return player ? player->name.value_or("") : std::string();
}

const SM_UPDATE_PLAYER* PlayerModel::GetLocalPlayerData(int64_t tableId) const {
  // Without sign-in data there is no local player id to look up, so the result is null.
  return initData ? GetPlayerData(tableId, initData->playerId) : nullptr;
}

int32_t PlayerModel::GetLocalPlayerChips(int64_t tableId) const {
  const SM_UPDATE_PLAYER* player = GetLocalPlayerData(tableId);
  // 0 can mean no chips or no known player; callers that must tell them apart need
  // GetLocalPlayerData.
  return player ? player->tournamentChips : 0;
}

// The order matters: each check guards the dereference in the next one.
bool AvatarDataModel::IsReady() const { return avatarData && avatarData->avatars && !avatarData->avatars->empty(); }

namespace {

std::string ListedIds(const AvatarData& data) {
  std::string out;
  // Dereferences the list unchecked, so call it only after IsReady has returned true.
  for (const std::string& name : *data.avatars) out += name + "\n";
  return out;
}

std::optional<std::string> FindAvatar(const AvatarDataModel& model, const std::string& fileName, const char* form,
                                      const std::string& shownId) {
  // Not ready and not listed are logged differently, though both return nullopt. The form text
  // tells the log which overload was called.
  if (!model.IsReady()) {
    VDebug::LogException(fmt::format("GetAvatarPath({}): AvatarDataModel is not ready yet. Failed to find avatar id : {}",
                                     form, shownId),
                         Priority::High);
    return std::nullopt;
  }
  for (const std::string& name : *model.avatarData->avatars)
    if (name == fileName) return model.avatarData->baseURL.value_or("") + name;
  VDebug::LogError(fmt::format("GetAvatarPath({}): Could not find avatar id : {}. Available avatar ids: {}", form, shownId,
                               ListedIds(*model.avatarData)),
                   VantrelGames::Mask::None, Priority::High);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> AvatarDataModel::GetAvatarPath(int32_t avatarId) const {
  // Id 7 searches for "7.png", while the log shows plain 7.
  return FindAvatar(*this, std::to_string(avatarId) + ".png", "int", std::to_string(avatarId));
}

std::optional<std::string> AvatarDataModel::GetAvatarPath(const std::string& avatarId) const {
  // The text must be the full file name as listed: "7" does not match "7.png".
  return FindAvatar(*this, avatarId, "string", avatarId);
}

const ThemeItem* ThemeDataModel::GetThemeById(int32_t id) const {
  // The first item with the id wins, and the result points into themeItems, so it is valid only
  // while that list is unchanged.
  for (const ThemeItem& item : themeItems)
    if (item.id == id) return &item;
  VDebug::LogException(fmt::format("Faied to get theme by id {}", id), Priority::High);
  return nullptr;
}

}  // namespace PelorinGames::Rummy
