#pragma once
// One group of the local hand: a horizontal layout of card objects with a label under it naming
// the group's kind and points, a tick or cross icon and a highlight. Groups come from the table's
// pool (UiObjectPoolGroupElement) and go back to it by being deactivated (DestroyGroup). The rules
// of what a group is are GroupValidator's; this view shows them. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiItem.h"
#include "game/cards/Group.h"
#include "game/cards/GroupValidator.h"
#include "game/core/SessionModels.h"
#include "game/session/SocketDataModel.h"

namespace engine {
class Sprite;
}

namespace PelorinGames::Rummy {

class UiCard;

class UiGroupElements : public GroupValidator {
public:
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  engine::Handle<VantrelGames::UiItem> mTxtItem;
  // The localised kind name of the last validation; empty at first.
  std::string mGroupName;
  engine::Handle<VantrelGames::UiItem> mGroupTypeImage;
  // The icon's two pictures; without them the icon shows the marks as text.
  std::shared_ptr<engine::Sprite> mTickSprite;
  std::shared_ptr<engine::Sprite> mCrossSprite;
  engine::Handle<VantrelGames::UiItem> mHiglightedItem;
  engine::Handle<engine::GameObject> mTransparentBG;
  // The layout that arranges the card objects; the group's own when the template leaves it empty.
  engine::Handle<engine::HorizontalOrVerticalLayoutGroup> _CardGroup;

  int64_t TableID() const { return mTableId; }
  int32_t GroupId() const { return mGroupId; }
  void GroupId(int32_t id) { mGroupId = id; }
  int32_t TotalCardsCount() const { return int32_t(mUiCards.size()); }
  bool IsGroupHighlighted() const;

  void OnCreate() override;

  // Stores the table id; the label's background shows unless the table hides the score indicator.
  void SetTableId(int64_t tableId);
  // Appends the card unless it is in the group already.
  void AddCard(UiCard* card);
  void RemoveCard(UiCard* card);
  // The cards left to right by their objects' places (an empty group is freed first).
  std::vector<UiCard*> GetCards();
  // The place of that very card object, or -1.
  int32_t GetIndexOfCard(const UiCard* card) const;
  // Puts the card objects in rank order in the layout; the list follows at the next GetCards.
  void SortCards();
  // Classifies the group and shows its kind and points (or hides the label).
  void ValidateGroup(bool showScore);
  void ShowGroupNameOnlyAndResetScores();
  void SetGroupSprite(Group groupType);
  void SetGroupNameAndScore();
  void SetGroupScoreOnly();
  void HideScore();
  void HighlightGroup();
  void DeHighlightGroup();
  bool IsAllCardsAreHighlighted() const;
  // Every card back to the closed deck, the list emptied, the label cleared, the object deactivated
  // (back in the pool).
  void DestroyGroup();
  // The label fades in over one second.
  void BlinkGroupScore();
  void UpdateCardGroupSpacing(int32_t spacing);
  static std::string GetGroupName(Group groupType);

private:
  void ShowIcon(bool visible);
  // No text, no kind, no points, label and icon hidden.
  void ClearLabel();

  int64_t mTableId = 0;
  int32_t mGroupId = 0;
};

}  // namespace PelorinGames::Rummy
