#pragma once
// An accordion list screen: pressing an item opens a scrollable panel right below it. In the single
// mode one shared panel moves under whichever item opens, the one open before closes, and pressing
// the open item closes it; in the multiple mode each item gets its own copy of the panel
// ("ScrollItem-" + index) on its first press and opens or closes on its own. `CacheItems` collects
// the items once they exist. Main thread only.
#include <vector>

#include "framework/ui/UiItem.h"
#include "framework/ui/UiMenu.h"

namespace engine {
class ScrollRect;
}

namespace VantrelGames {

class UiExpandItem : public UiItem {
public:
  // The widget whose "OnExpand" and "OnShrink" animations show the state.
  engine::Handle<UiItem> _ExpandBtn;

  engine::ScrollRect* scrollRect() const { return mScrollRect.Get(); }
  void SetScrollRect(engine::ScrollRect* panel);
  // The item's child index under the accordion's item layout.
  int Index() const { return mIndex; }
  void SetIndex(int index) { mIndex = index; }
  // True while the panel's node is active.
  bool IsExpanded() const;

  // Opens the panel right after the item, its top shown.
  virtual void OnExpand();
  virtual void OnShrink();

private:
  engine::Handle<engine::ScrollRect> mScrollRect;
  int mIndex = -1;
};

class UiExpand : public UiMenu {
public:
  engine::Handle<engine::ScrollRect> _ScrollRect;
  bool _AllowMultiple = false;
  // The node whose children are the items.
  engine::Handle<engine::GameObject> _ParentLayout;

  UiExpandItem* CurrentItem() const { return mCurrentItem.Get(); }
  const std::vector<engine::Handle<UiExpandItem>>& ExpandableItems() const { return mExpandableItems; }

  // A press on a widget of the list reaches the item it belongs to.
  void OnSelect(UiItem* inItem) override;
  virtual void OnSelect(UiExpandItem* item);
  virtual void CacheItems();
  virtual void OnExpand(UiExpandItem* item, int index);
  virtual void OnShrink(UiExpandItem* item, int index);
  virtual void OnReselect();
  // Expands the current item.
  virtual void OnSelect();
  virtual engine::ScrollRect* GetScrollRect(int index);

private:
  UiExpandItem* ItemAt(int index) const;

  engine::Handle<UiExpandItem> mCurrentItem;
  std::vector<engine::Handle<UiExpandItem>> mExpandableItems;
};

}  // namespace VantrelGames
