/*
 * Hands out group layouts, using each object's active flag as the only record of whether it is
 * taken. OnCreate fills the pool, GetLayoutElement claims a layout by activating it, and
 * deactivating the object elsewhere releases it.
 */
#include "game/table/hand/UiObjectPoolGroupElement.h"

#include <algorithm>

#include "engine/content/Template.h"
#include "engine/ui/Screen.h"
#include "game/table/hand/UiGroupElements.h"

namespace PelorinGames::Rummy {

void UiObjectPoolGroupElement::OnCreate() {
  if (!mGroupLayoutTemplate) return;
  mGroupLayoutTemplate->SetActive(false);
  for (int32_t i = 0; i < mPoolCount; ++i) MakeLayout();
  // Runs after the copies exist, since it only reaches layouts in the list. A width of 1280 gives
  // 53, raised to 80; 2000 gives 83; 2400 gives 100, cut to 90.
  UpdateSpacingForAllGroups(GetCardSpacingValue(engine::Screen::width()));
}

UiGroupElements* UiObjectPoolGroupElement::MakeLayout() {
  if (!mGroupLayoutTemplate) return nullptr;
  engine::GameObject* copy = engine::CopyObject(*mGroupLayoutTemplate, mGroupLayoutTemplate->GetParent());
  if (copy == nullptr) return nullptr;
  copy->SetName(mGroupLayoutTemplate->GetName());
  copy->SetActive(false);
  UiGroupElements* group = copy->GetComponent<UiGroupElements>();
  if (group != nullptr) uiGroupElements.emplace_back(group);
  return group;
}

UiGroupElements* UiObjectPoolGroupElement::GetLayoutElement() {
  UiGroupElements* chosen = nullptr;
  // The loop does not stop at the first match, so the last free layout wins.
  for (const auto& element : uiGroupElements)
    if (element && !element->gameObject()->activeSelf()) chosen = element.Get();
  if (chosen == nullptr) {
    chosen = MakeLayout();
    if (chosen == nullptr) return nullptr;
    // A layout made now missed the spacing pass in OnCreate.
    chosen->UpdateCardGroupSpacing(GetCardSpacingValue(engine::Screen::width()));
  }
  chosen->gameObject()->SetActive(true);
  engine::GameObject* node = chosen->gameObject();
  // The last sibling index is the child count less one: 12 among 13 children.
  if (engine::GameObject* parent = node->GetParent()) node->SetSiblingIndex(int(parent->ChildCount()) - 1);
  return chosen;
}

int32_t UiObjectPoolGroupElement::GetCardSpacingValue(int32_t screenWidth) { return Clamp(screenWidth / DIVISOR_VAL); }

int32_t UiObjectPoolGroupElement::Clamp(int32_t value) { return std::clamp(value, MIN_SPACING_VAL, MAX_SPACING_VAL); }

void UiObjectPoolGroupElement::UpdateSpacingForAllGroups(int32_t spacing) {
  for (const auto& element : uiGroupElements)
    if (element) element->UpdateCardGroupSpacing(spacing);
}

}  // namespace PelorinGames::Rummy
