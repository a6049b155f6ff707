/*
 * Holds the cards of one group and turns the inherited validator's verdict into label text, points
 * and an icon. ValidateGroup is the centre: it stores the points and the name, then calls the
 * small setters, whose order decides whether the icon stays visible. GetCards brings the list in
 * line with the positions on screen and frees the layout when no card is left.
 */
#include "game/table/hand/UiGroupElements.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Transform.h"
#include "framework/localisation/Localization.h"
#include "game/cards/UiCard.h"
#include "game/table/GameExtensions.h"

namespace PelorinGames::Rummy {

using VantrelGames::Locale::Localization;

// activeInHierarchy is false when a parent is inactive too, so a highlight inside a deactivated
// group does not count.
bool UiGroupElements::IsGroupHighlighted() const {
  return mHiglightedItem && mHiglightedItem->gameObject()->activeInHierarchy() && mHiglightedItem->enabled();
}

void UiGroupElements::OnCreate() {
  GroupValidator::OnCreate();
  if (!_CardGroup) _CardGroup = gameObject()->GetComponent<engine::HorizontalOrVerticalLayoutGroup>();
  // A pooled layout is created when it is first taken, before its first validation: clearing the
  // label any later (at the start of the next frame) would wipe the hint that validation wrote.
  ClearLabel();
}

void UiGroupElements::SetTableId(int64_t tableId) {
  mTableId = tableId;
  // Stays true when the table has no start data yet; only an explicit false hides the label.
  bool indicator = true;
  if (mGameDataModel) {
    const auto it = mGameDataModel->gameStartData.find(tableId);
    if (it != mGameDataModel->gameStartData.end()) indicator = it->second.isScoreIndicatorActive;
  }
  if (!indicator)
    HideScore();
  else if (mTransparentBG)
    mTransparentBG->SetActive(true);
}

void UiGroupElements::AddCard(UiCard* card) {
  if (card == nullptr || GetIndexOfCard(card) >= 0) return;
  mUiCards.emplace_back(card);
}

// Removing the last card does not free the layout; that happens at the next GetCards.
void UiGroupElements::RemoveCard(UiCard* card) {
  std::erase_if(mUiCards, [card](const engine::Handle<UiCard>& c) { return c.Get() == card; });
}

std::vector<UiCard*> UiGroupElements::GetCards() {
  // Dead handles go first, because the sort below dereferences each one.
  std::erase_if(mUiCards, [](const engine::Handle<UiCard>& c) { return !c; });
  // The layout is deactivated here, and the caller receives an empty list.
  if (mUiCards.empty()) DestroyGroup();
  // Sorted by local x, so cards at 40, 120 and 80 come out as 40, 80, 120. Cards at the same x
  // keep their previous order.
  std::stable_sort(mUiCards.begin(), mUiCards.end(), [](const engine::Handle<UiCard>& a, const engine::Handle<UiCard>& b) {
    return engine::Transform::Of(a->gameObject())->localPosition().x <
           engine::Transform::Of(b->gameObject())->localPosition().x;
  });
  std::vector<UiCard*> out;
  out.reserve(mUiCards.size());
  for (const auto& card : mUiCards) out.push_back(card.Get());
  return out;
}

int32_t UiGroupElements::GetIndexOfCard(const UiCard* card) const {
  for (size_t i = 0; i < mUiCards.size(); ++i)
    if (mUiCards[i].Get() == card) return int32_t(i);
  return -1;
}

void UiGroupElements::SortCards() {
  if (mUiCards.size() <= 1) return;
  std::vector<UiCard*> cards;
  for (const auto& card : mUiCards)
    if (card) cards.push_back(card.Get());
  GameExtensions::SortCards(cards);
}

void UiGroupElements::ValidateGroup(bool showScore) {
  if (!showScore) {
    if (mTxtItem) mTxtItem->SetVisibility(false);
    ShowIcon(false);
    if (mTransparentBG) mTransparentBG->SetActive(false);
    return;
  }
  if (mTransparentBG) mTransparentBG->SetActive(true);
  const Group kind = GetGroupType();
  const std::string name = GetGroupName(kind);
  if (mTxtItem) mTxtItem->SetVisibility(kind != Group::AllJokers);
  // Points and name are stored before the setters below run, since those build their text from
  // them.
  pScore(GetGroupScore());
  mGroupName = name;
  if (mUiCards.size() > 1) {
    // This hides the icon, so the sprite call for an invalid or all-joker group must come after it
    // to show the icon again.
    SetGroupNameAndScore();
    if (kind == Group::Invalid || kind == Group::AllJokers) SetGroupSprite(kind);
  } else {
    // For a single card the order is reversed: the sprite call shows the icon, then the score call
    // hides it again if the points are 0.
    SetGroupSprite(kind);
    SetGroupScoreOnly();
  }
  _GroupType = kind;
}

void UiGroupElements::ShowGroupNameOnlyAndResetScores() {
  // Reuses the name of the last validation, while the icon below follows the kind as it is now.
  if (mTxtItem) mTxtItem->SetText(mGroupName);
  pScore(0);
  SetGroupSprite(GetGroupType());
}

void UiGroupElements::SetGroupSprite(Group groupType) {
  if (!mGroupTypeImage) return;
  ShowIcon(true);
  // Every kind except Invalid gets the tick, all jokers included.
  const bool tick = groupType != Group::Invalid;
  const auto& sprite = tick ? mTickSprite : mCrossSprite;
  if (sprite)
    mGroupTypeImage->SetSprite(sprite, false);
  else
    mGroupTypeImage->SetText(std::string(tick ? "\u2714" : "\u2716"));
}

void UiGroupElements::SetGroupNameAndScore() {
  // Without a name the text and icon stay as they were. Otherwise a name "Set" with 20 points
  // reads "Set (20)".
  if (mGroupName.empty()) return;
  ShowIcon(false);
  if (mTxtItem) mTxtItem->SetText(mGroupName + fmt::format(" ({0})", pScore()));
}

void UiGroupElements::SetGroupScoreOnly() {
  ShowIcon(pScore() != 0);
  // Below 2 the singular is used: "0 Pt", "1 Pt", but "10 Pts.".
  if (mTxtItem) mTxtItem->SetText(fmt::format("{0} {1}", pScore(), pScore() < 2 ? "Pt" : "Pts."));
}

void UiGroupElements::HideScore() {
  if (mTxtItem) mTxtItem->SetVisibility(false);
  ShowIcon(false);
  if (mTransparentBG) mTransparentBG->SetActive(false);
}

void UiGroupElements::HighlightGroup() {
  if (mHiglightedItem) mHiglightedItem->SetVisibility(true);
}

void UiGroupElements::DeHighlightGroup() {
  if (mHiglightedItem) mHiglightedItem->SetVisibility(false);
}

// True for an empty group as well, and dead handles do not count against it.
bool UiGroupElements::IsAllCardsAreHighlighted() const {
  return std::all_of(mUiCards.begin(), mUiCards.end(),
                     [](const engine::Handle<UiCard>& c) { return !c || c->IsCardHighlighted(); });
}

void UiGroupElements::DestroyGroup() {
  // The cards are reset before the list is cleared, as the list is what leads to them.
  for (const auto& card : mUiCards)
    if (card) card->ResetCard();
  mUiCards.clear();
  _GroupType = Group::Invalid;
  DeHighlightGroup();
  // The layout goes back to the pool without its hint: the next group it holds shows only its own.
  ClearLabel();
  gameObject()->SetActive(false);
}

void UiGroupElements::BlinkGroupScore() {
  engine::CanvasGroup* fade = mTransparentBG ? mTransparentBG->GetComponent<engine::CanvasGroup>() : nullptr;
  if (fade == nullptr) return;
  // Starts from fully transparent, so the tween has the whole way to 1 to cover.
  fade->SetAlpha(0);
  engine::Tween::To(engine::Delegate<float()>::Bind(this, [fade] { return fade->alpha(); }),
                    engine::Delegate<void(float)>::Bind(this, [fade](float a) { fade->SetAlpha(a); }), 1.0f, 1.0f);
}

void UiGroupElements::UpdateCardGroupSpacing(int32_t spacing) {
  if (_CardGroup) _CardGroup->SetSpacing(float(spacing));
}

std::string UiGroupElements::GetGroupName(Group groupType) {
  switch (groupType) {
    case Group::ImpureSequence: return Localization::Get("group_type_impure_sequence");
    case Group::PureSequence: return Localization::Get("group_type_pure_sequence");
    case Group::Set: return Localization::Get("group_type_set");
    // An all-joker group also lands here, but ValidateGroup hides its text.
    default: return Localization::Get("group_type_invalid");
  }
}

void UiGroupElements::ClearLabel() {
  mGroupName.clear();
  pScore(0);
  if (mTxtItem) {
    mTxtItem->SetText(std::string());
    mTxtItem->SetVisibility(false);
  }
  ShowIcon(false);
}

void UiGroupElements::ShowIcon(bool visible) {
  if (mGroupTypeImage) mGroupTypeImage->SetVisibility(visible);
}

}  // namespace PelorinGames::Rummy
