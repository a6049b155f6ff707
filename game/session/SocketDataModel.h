#pragma once
// Every open table's session, by the table id the host assigned, in the order the tables were added.
// Nearly every table-scoped component is handed this model and looks its table's session up by id.
#include <cstdint>
#include <string>

#include "framework/core/InsertionOrderedMap.h"
#include "framework/ioc/VGModel.h"
#include "game/core/GameUtilities.h"
#include "game/core/SessionModels.h"
#include "game/session/SocketModelBase.h"

namespace PelorinGames::Networking {

class SocketDataModel : public VantrelGames::VGModel {
public:
  VantrelGames::InsertionOrderedMap<int64_t, SocketModelBase> _socketValue;
  // Live table screens: each adds 1 when created and subtracts 1 when destroyed.
  int32_t _tableCount = 0;
  // The first-time tutorial overlay is on screen.
  bool isFTUEDisplaying = false;

  // The first session, in order, marked as the table on screen; 0 when none is.
  int64_t GetActiveTableID() const;
  // " <id>" for every session not marked removed, in order; empty when there is none.
  std::string GetTableIDS() const;
  // The table is not a cash table while the application is the cash one. Needs a session for the id.
  bool IsCashApp_PracticeGame(int64_t tableId) const;
  bool IsCashApp_PracticeGame(int64_t tableId, Rummy::AppType appType) const;
  // The local player won the table's last game at a practice table of the cash application, and is
  // not playing several tables at once. Needs a session for the id.
  bool IsShowCongratulationPopupToWinner(const Rummy::PlayerModel& playerModel, int64_t tableId) const;
  // The same two answers for a given application type (the forms above use the running one).
  bool IsShowCongratulationPopupToWinner(const Rummy::PlayerModel& playerModel, int64_t tableId,
                                         Rummy::AppType appType) const;
};

}  // namespace PelorinGames::Networking
