/*
 * Copies, clears and measures list rows for UiListBase, which passes in its own grid, row template
 * and scroll flags. New rows come from one copier shared by the whole process, which has to be set
 * before the first row is added. The axis permissions live in the caller's optionals, so each list
 * remembers its own.
 */
#include "framework/ui/UiList.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "framework/ui/RectTransformExtensions.h"

namespace VantrelGames {

namespace {
ListRows::ObjectCopier& Copier() {
  static ListRows::ObjectCopier copier;
  return copier;
}
}  // namespace

void ListRows::SetObjectCopier(ObjectCopier copier) { Copier() = std::move(copier); }

// The copy starts at the scene's top level; UiListBase::AddWidget moves it under the grid
// afterwards.
UiItem* ListRows::CopyRow(const engine::GameObject* rowTemplate, const engine::Component& owner) {
  const ObjectCopier& copy = Copier();
  if (!rowTemplate || !copy) {
    engine::Log::Error("Could not add a row to " + owner.gameObject()->Path() +
                       (rowTemplate ? ": no object copier is set" : ": the row template is not set"));
    return nullptr;
  }
  engine::GameObject* made = copy(*rowTemplate, nullptr);
  if (!made) return nullptr;
  made->SetName("MenuItem");
  UiItem* item = made->GetComponent<UiItem>();
  if (!item) {
    engine::Log::Error("The row template " + rowTemplate->GetName() + " of " + owner.gameObject()->Path() +
                       " has no UiItem");
    // The copy is already in the scene, so without this it would stay there with no owner. The
    // null item is then returned.
    engine::Engine::Current().Destroy(made);
  }
  return item;
}

void ListRows::Clear(engine::GameObject* grid, const engine::GameObject* rowTemplate) {
  if (!grid) return;
  for (UiItem* item : grid->GetComponentsInChildren<UiItem>(true)) {
    engine::GameObject* node = item->gameObject();
    // The search also finds widgets nested inside rows. Those go with their row, so just the
    // grid's direct children are destroyed, and the template stays for later copies.
    if (node == rowTemplate || node->GetParent() != grid) continue;
    item->IsDestroying = true;  // the node stays until the end of the frame
    engine::Engine::Current().Destroy(node);
  }
}

void ListRows::SnapTo(engine::GameObject* grid, UiItem* item) {
  if (!grid || !item) return;
  if (engine::ScrollRect* scroll = grid->GetComponentInParent<engine::ScrollRect>())
    RectTransformExtensions::SnapTo(scroll, item->rectTransform());
}

bool ListRows::UpdateScrollAxes(engine::GameObject* grid, std::optional<bool>& horizontalAllowed,
                                std::optional<bool>& verticalAllowed, bool& horizontal, bool& vertical) {
  if (!grid) return false;
  engine::ScrollRect* scroll = grid->GetComponentInParent<engine::ScrollRect>();
  if (!scroll) return false;
  // The first update keeps the template's flags: an axis it had off stays off.
  if (!horizontalAllowed) horizontalAllowed = scroll->horizontal;
  if (!verticalAllowed) verticalAllowed = scroll->vertical;
  // Layout has to run before the rects are read, or rows added shortly before might not be counted
  // in the content's size.
  engine::Canvas::ForceUpdateCanvases();
  const engine::RectTransform* view = engine::RectTransform::Of(scroll->gameObject());
  const engine::RectTransform* content = scroll->content();
  const engine::Rect viewRect = view ? view->rect() : engine::Rect{};
  const engine::Rect contentRect = content ? content->rect() : engine::Rect{};
  if (*verticalAllowed) {
    // The comparison is strict: content 400 high in a view of 400 turns the axis off, 401 turns it
    // on.
    scroll->vertical = contentRect.height > viewRect.height;
    if (!scroll->vertical)
      if (engine::Scrollbar* bar = scroll->verticalScrollbar()) bar->SetValue(0.5f);
  }
  if (*horizontalAllowed) {
    scroll->horizontal = contentRect.width > viewRect.width;
    if (!scroll->horizontal)
      if (engine::Scrollbar* bar = scroll->horizontalScrollbar()) bar->SetValue(0.5f);
  }
  horizontal = scroll->horizontal;
  vertical = scroll->vertical;
  return true;
}

}  // namespace VantrelGames
