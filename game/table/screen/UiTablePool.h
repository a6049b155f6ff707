#pragma once
// The table screen of a pool table: the pool-and-deal table with a starting score of 0, the
// pool-split overlay (made from the "splitscreen" template on the first new deal or scoreboard
// result, then given the table at each new deal) and a one-time information pop-up for 61-point
// pools, which the player may turn off for good. Main thread only.
#include <cstdint>

#include "engine/core/Object.h"
#include "game/table/screen/UiTablePoolAndDeal.h"

namespace PelorinGames::Rummy {

class UiRummyDialogBox;
class UiSplitScreen;

class UiTablePool : public UiTablePoolAndDeal {
public:
  static constexpr const char* kSplitScreenTemplate = "splitscreen";

  engine::Handle<UiSplitScreen> mUiSplitScreen;
  // The 61-point pop-up was asked for on this table.
  bool is61PoolInfoShown = false;

  void OnCreate() override;
  void OnUpdateTableInfo(const SM_UPDATE_TABLE& record) override;
  void OnWaitingPlayers(int64_t tableId) override;
  void OnBeginNewDeal(const SM_BEGIN_NEW_DEAL& record) override;
  void OnScoreBoardResult(const SM_SCOREBOARD_RESULT& record) override;

  // Asks for the 61-point pop-up when it is due: a 61-point pool between games, not asked for on
  // this table yet, not turned off by the player.
  void Load61PopUp(const SM_UPDATE_TABLE& record);
  void On61InfoPopUpShown(engine::Handle<UiRummyDialogBox> box);

private:
  void LoadSplitScreen();
  void OnSplitScreenLoaded(engine::GameObject* node);
};

}  // namespace PelorinGames::Rummy
