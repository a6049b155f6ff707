#pragma once
// Keyboard focus order: the Tab key moves the event system's selection to the next item of the
// group, Shift+Tab (the left Shift key held) to the previous, wrapping round at both ends. Items
// are ordered by `_TabOrder` on the group's first frame (equal orders in either order) and the first
// is selected. Tab does nothing while the selection is not a control with a tab item. Main thread only.
#include <vector>

#include "engine/core/Component.h"

namespace VantrelGames {

class TabGroupItem : public engine::Component {
public:
  int _TabOrder = -1;
};

class TabGroup : public engine::Component {
public:
  std::vector<engine::Handle<TabGroupItem>> _TabItems;

  // Selects the item at the index; an index outside the list changes nothing.
  void SetSelected(int index);
  // Does nothing.
  void OnTabPressed(int order);

  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace VantrelGames
