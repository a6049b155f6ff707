#pragma once
// One player's row of the pool-split offer: name, share and answer (waiting, declined, accepted).
// Main thread only.
#include <cstdint>

#include "engine/core/Object.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiItem.h"
#include "game/protocol/records/SubRecords.h"

namespace engine {
class GameObject;
}

namespace PelorinGames::Rummy {

class UiSplitScreenUserDetails : public VantrelGames::UiBase {
public:
  engine::Handle<VantrelGames::UiItem> mUserName;
  engine::Handle<VantrelGames::UiItem> mPrizeDetails;
  engine::Handle<engine::GameObject> TxtWaiting;
  engine::Handle<engine::GameObject> ImgAccepted;
  engine::Handle<engine::GameObject> ImgDeclined;
  int32_t mSplitStatus = -1;
  int64_t mUserID = 0;

  // Fills the row from the player's entry (the name shown as written, never read as markup).
  void Fill(const PLAYER_SPLIT_STATUS_PD& entry);
  // Only the mark of `status`; a status it does not know leaves the marks.
  void ShowMark(int32_t status);
  // Status none, row off.
  void ResetRow();
};

}  // namespace PelorinGames::Rummy
