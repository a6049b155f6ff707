#pragma once
// A row of read-only cards from one of the server's group records (card ids, kind, points) with a
// caption naming the kind and, where scores are shown, the points, and a tick or cross beside it:
// the rows of the tips to declare and of the best possible arrangement.
//
// The kinds are the server's texts ("PURE_SEQ", "IMPURE_SEQ", "PURE_SET", "IMPURE_SET", "JOKERS",
// "INVALID"); any other text gets a cross and no caption. A row shows at most a hand's 14 cards.
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiMenu.h"

namespace engine {
class Sprite;
}

namespace PelorinGames::Rummy {

class UiCardGroupNonInteractiveWithGroupInfo : public VantrelGames::UiMenu {
public:
  engine::Handle<VantrelGames::UiItem> mGroupName;
  engine::Handle<VantrelGames::UiItem> mGroupTypeImage;
  std::shared_ptr<engine::Sprite> mTickSprite;
  std::shared_ptr<engine::Sprite> mCrossSprite;
  bool mCanShowScore = false;

  // A one-card row shows only its points; any other its kind and points.
  void InstantiateCards(const std::vector<int32_t>& cardIds, const std::optional<std::string>& groupType, int32_t score,
                        int32_t jokerCardId, int64_t tableId, bool canShowScore);
  void SetGroupInfo(const std::optional<std::string>& groupType, int32_t score);
  // "{score} Pt" for 0 and 1, "{score} Pts." otherwise; only while scores are shown.
  void SetGroupScoreOnly(int32_t score);
};

}  // namespace PelorinGames::Rummy
