/*
 * Turns a press into an opened or closed panel. `OnSelect(UiItem*)` climbs from the pressed widget
 * to its item, `OnSelect(UiExpandItem*)` gives that item a panel and picks the transition, and the
 * overloads without arguments act on `mCurrentItem`, ending in the item's own OnExpand or
 * OnShrink. `CacheItems` has to run first, since panels are handed out through the indices it
 * assigns.
 */
#include "framework/ui/UiExpand.h"

#include <string>

#include "engine/content/Template.h"
#include "engine/ui/RectTransform.h"  // before the scroll view, whose inline members need it
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "framework/ui/UiAnim.h"

namespace VantrelGames {

void UiExpandItem::SetScrollRect(engine::ScrollRect* panel) { mScrollRect = panel; }

bool UiExpandItem::IsExpanded() const {
  const engine::ScrollRect* panel = mScrollRect.Get();
  return panel && panel->gameObject()->activeSelf();
}

void UiExpandItem::OnExpand() {
  if (UiItem* button = _ExpandBtn.Get()) button->PlayAnim("OnExpand");
  engine::ScrollRect* panel = mScrollRect.Get();
  if (!panel) return;
  engine::GameObject* node = panel->gameObject();
  node->SetActive(true);
  // Right after the item: one place less when the panel sat above it (it leaves its own place first).
  const int item = gameObject()->GetSiblingIndex();
  const bool sameParent = node->GetParent() == gameObject()->GetParent();
  const int here = node->GetSiblingIndex();
  // With the panel at 1 and the item at 3 under one parent, taking the panel out moves the item to
  // 2, so 3 is the place after it. With the panel at 5 the item stays at 3 and the panel goes to
  // 4.
  node->SetSiblingIndex(sameParent && here < item ? item : item + 1);
  if (engine::Scrollbar* bar = panel->verticalScrollbar())
    bar->SetValue(bar->direction() == engine::Scrollbar::Direction::BottomToTop ? 1.0f : 0.0f);
}

void UiExpandItem::OnShrink() {
  if (UiItem* button = _ExpandBtn.Get()) button->PlayAnim("OnShrink");
  if (engine::ScrollRect* panel = mScrollRect.Get()) panel->gameObject()->SetActive(false);
}

void UiExpand::CacheItems() {
  mExpandableItems.clear();
  if (engine::GameObject* layout = _ParentLayout.Get())
    for (size_t i = 0; i < layout->ChildCount(); ++i)
      if (auto* item = layout->GetChild(i)->GetComponent<UiExpandItem>()) {
        // The index counts every child of the layout, so children that are not items leave gaps;
        // `ItemAt` therefore compares stored indices instead of subscripting the list.
        item->SetIndex(int(i));
        mExpandableItems.emplace_back(item);
      }
  if (engine::ScrollRect* panel = _ScrollRect.Get()) panel->gameObject()->SetActive(false);
}

UiExpandItem* UiExpand::ItemAt(int index) const {
  for (const engine::Handle<UiExpandItem>& item : mExpandableItems)
    if (item && item->Index() == index) return item.Get();
  return nullptr;
}

engine::ScrollRect* UiExpand::GetScrollRect(int index) {
  UiExpandItem* item = ItemAt(index);
  if (!item) return nullptr;
  if (!item->scrollRect()) {
    engine::ScrollRect* shared = _ScrollRect.Get();
    if (_AllowMultiple && shared) {
      engine::GameObject* copy = engine::CopyObject(*shared->gameObject(), _ParentLayout.Get());
      if (copy) {
        copy->SetName("ScrollItem-" + std::to_string(index));
        item->SetScrollRect(copy->GetComponent<engine::ScrollRect>());
      }
    } else {
      item->SetScrollRect(shared);
    }
  }
  return item->scrollRect();
}

void UiExpand::OnSelect(UiItem* inItem) {
  for (engine::GameObject* node = inItem ? inItem->gameObject() : nullptr; node; node = node->GetParent())
    if (auto* item = node->GetComponent<UiExpandItem>()) {
      OnSelect(item);
      return;
    }
  UiMenu::OnSelect(inItem);
}

void UiExpand::OnSelect(UiExpandItem* item) {
  if (!item) return;
  // Has to come before the state is read, because IsExpanded looks at the item's panel.
  GetScrollRect(item->Index());
  if (_AllowMultiple) {
    mCurrentItem = item;
    if (item->IsExpanded())
      OnReselect();
    else
      OnSelect();
    return;
  }
  // In this mode the items pressed so far hold the same panel, so IsExpanded cannot tell them
  // apart and `mCurrentItem` records which one is open. Closing comes before opening, or the
  // shared panel would end up hidden.
  if (UiExpandItem* current = mCurrentItem.Get()) {
    OnReselect();
    if (current == item) {
      mCurrentItem = nullptr;
      return;
    }
  }
  mCurrentItem = item;
  OnSelect();
}

void UiExpand::OnSelect() {
  if (UiExpandItem* item = mCurrentItem.Get()) OnExpand(item, item->Index());
}

void UiExpand::OnReselect() {
  if (UiExpandItem* item = mCurrentItem.Get()) OnShrink(item, item->Index());
}

void UiExpand::OnExpand(UiExpandItem* item, int /*index*/) { item->OnExpand(); }
void UiExpand::OnShrink(UiExpandItem* item, int /*index*/) { item->OnShrink(); }

}  // namespace VantrelGames
