/*
 * Answers questions about the tables' sessions by reading _socketValue, changing nothing. The
 * overloads without an app type fetch it from GameUtilities and forward to those that take it.
 */
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Networking {

// Returns the first session marked active, or 0 when none is.
int64_t SocketDataModel::GetActiveTableID() const {
  for (const auto& [id, session] : _socketValue)
    if (session._isActiveTable) return id;
  return 0;
}

std::string SocketDataModel::GetTableIDS() const {
  // Each id gets a leading blank: tables 12 and 15 give " 12 15".
  std::string ids;
  for (const auto& [id, session] : _socketValue)
    if (!session._isTableRemoved) ids += " " + std::to_string(id);
  return ids;
}

bool SocketDataModel::IsCashApp_PracticeGame(int64_t tableId) const {
  return IsCashApp_PracticeGame(tableId, Rummy::GameUtilities::GetAppType());
}

bool SocketDataModel::IsCashApp_PracticeGame(int64_t tableId, Rummy::AppType appType) const {
  // At is called without a check, so tableId must name an existing session.
  return !_socketValue.At(tableId)._isCashGame && appType == Rummy::AppType::Cash;
}

bool SocketDataModel::IsShowCongratulationPopupToWinner(const Rummy::PlayerModel& playerModel, int64_t tableId) const {
  return IsShowCongratulationPopupToWinner(playerModel, tableId, Rummy::GameUtilities::GetAppType());
}

bool SocketDataModel::IsShowCongratulationPopupToWinner(const Rummy::PlayerModel& playerModel, int64_t tableId,
                                                        Rummy::AppType appType) const {
  if (!playerModel.initData) return false;  // no local player yet: nobody to congratulate
  const Rummy::InitData& init = *playerModel.initData;
  // With two tables and multi-table play enabled the pop-up is held back; with one table it may
  // show.
  return _socketValue.At(tableId)._WinnerID == init.playerId && IsCashApp_PracticeGame(tableId, appType) &&
         !(_tableCount > 1 && init.isMultiTableEnabled);
}

}  // namespace PelorinGames::Networking
