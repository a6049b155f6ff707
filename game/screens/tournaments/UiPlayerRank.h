#pragma once
// One row of the tournament rank list: the player's name, chips, rank (a medal for ranks 1 to 3, the
// number above, "-" below 1) and avatar; the local player's row is outlined, highlighted and drawn in
// the local colour. A failed avatar is asked again while online, at most 3 times, after 1, 2 and 4 s
// (from a later frame, never inside the failure callback); offline, once the connection is back.
// Names come from the server and are escaped before they reach the rich-text label. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiItem.h"
#include "game/protocol/records/SubRecords.h"
#include "game/session/GameSignals.h"
#include "game/table/AvatarRetry.h"

namespace PelorinGames::Rummy {

class UiPlayerRank : public VantrelGames::UiItem {
public:
  VantrelGames::IOC::InjectSignal<SigSetPlayerAvatar> mSigSetPlayerAvatar{this};
  engine::Handle<VantrelGames::UiItem> mPlayerName;
  engine::Handle<VantrelGames::UiItem> mAvatar;
  engine::Handle<VantrelGames::UiItem> mChipsText;
  engine::Handle<VantrelGames::UiItem> mRankText;
  engine::Handle<engine::Image> mRankSprite;
  engine::Handle<engine::GameObject> outline;
  engine::Handle<engine::GameObject> mHighlight;
  engine::Color mLocalPlayerTextColor{1, 1, 1, 1};
  engine::Color mOppPlayerTextColor{0.5f, 0.5f, 0.5f, 1};
  // The medals of ranks 1, 2 and 3 (none set: the medal keeps its own look).
  std::vector<std::shared_ptr<engine::Sprite>> mRankSprites;

  RANKING_ENTRY_PD playerRankData;
  int32_t _Page = -1;
  int32_t _Entryindex = -1;  // -1 for the pinned row
  int32_t mAvatarId = -1;

  void Init(const RANKING_ENTRY_PD& entry, int32_t page, int32_t entryIndex, bool isLocal);
  void SetAvatar(int32_t avatarId);
  bool IsLocal() const { return mIsLocal; }

  void OnDestroy() override;

private:
  void RequestAvatar();
  void OnAvatarIconSet(bool loaded);

  bool mIsLocal = false;
  AvatarRetry mAvatarRetry{*this, engine::Delegate<void()>(this, &UiPlayerRank::RequestAvatar), "Rank row",
                           VantrelGames::Mask::UI};
};

}  // namespace PelorinGames::Rummy
