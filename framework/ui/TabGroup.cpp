/*
 * Sorts the items once at the start and then, on a press of Tab, finds the selected item's place
 * in that order and hands the neighbour's index to SetSelected.
 */
#include "framework/ui/TabGroup.h"

#include <algorithm>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Selectable.h"

namespace VantrelGames {

void TabGroup::SetSelected(int index) {
  if (index < 0 || size_t(index) >= _TabItems.size()) return;
  TabGroupItem* item = _TabItems[size_t(index)].Get();
  engine::EventSystem* events = engine::EventSystem::current();
  if (item && events) events->SetSelectedGameObject(item->gameObject());
}

void TabGroup::OnTabPressed(int /*order*/) {}

void TabGroup::OnStart() {
  // A missing item ranks as -1, the same as an item with the default order.
  std::sort(_TabItems.begin(), _TabItems.end(), [](const engine::Handle<TabGroupItem>& a, const engine::Handle<TabGroupItem>& b) {
    return (a ? a->_TabOrder : -1) < (b ? b->_TabOrder : -1);
  });
  SetSelected(0);
}

void TabGroup::OnUpdate() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Tab)) return;
  const engine::EventSystem* events = engine::EventSystem::current();
  engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  if (!selected || !selected->GetComponent<engine::Selectable>()) return;
  const TabGroupItem* item = selected->GetComponent<TabGroupItem>();
  if (!item) return;
  // An item that is not in this group leaves -1, so Tab goes to the first item and Shift+Tab, by
  // way of -2, to the last.
  int index = -1;
  for (size_t i = 0; i < _TabItems.size() && index < 0; ++i)
    if (_TabItems[i].Get() == item) index = int(i);
  index += engine::Input::GetKey(engine::KeyCode::LeftShift) ? -1 : 1;
  const int count = int(_TabItems.size());
  // Of 3 items, 2 + 1 becomes 0 and 0 - 1 becomes 2. An empty list gives 0 or -1, which
  // SetSelected ignores.
  if (index >= count) index = 0;
  if (index < 0) index = count - 1;
  SetSelected(index);
}

}  // namespace VantrelGames
