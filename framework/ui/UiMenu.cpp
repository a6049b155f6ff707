#include "framework/ui/UiMenu.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "framework/ui/RectTransformExtensions.h"

namespace VantrelGames {

namespace {
UiMenu::ObjectCopier& Copier() {
  static UiMenu::ObjectCopier copier;
  return copier;
}
}  // namespace

void UiMenu::SetObjectCopier(ObjectCopier copier) { Copier() = std::move(copier); }

UiMenu::UiMenu() {
  RegisterOperation("DoUpdateScrolling", std::function<void()>([this] { DoUpdateScrolling(); }));
}

void UiMenu::OnStart() {
  UiBase::OnStart();
  if (engine::GameObject* row = _Template.Get()) row->SetActive(false);
  if (engine::GameObject* grid = _Grid.Get())
    for (UiItem* item : grid->GetComponentsInChildren<UiItem>(true)) Subscribe(item);
  UpdateScrolling();
}

void UiMenu::Subscribe(UiItem* item) {
  item->_OnClick.Add(CGClickEvent::Handler(this, &UiMenu::OnSelect, "OnSelect"));
}

UiItem* UiMenu::AddWidget() {
  const engine::GameObject* row = _Template.Get();
  const ObjectCopier& copy = Copier();
  if (!row || !copy) {
    engine::Log::Error("Could not add a row to " + gameObject()->Path() +
                       (row ? ": no object copier is set" : ": the row template is not set"));
    return nullptr;
  }
  engine::GameObject* made = copy(*row, nullptr);
  if (!made) return nullptr;
  made->SetName("MenuItem");
  UiItem* item = made->GetComponent<UiItem>();
  if (!item) {
    engine::Log::Error("The row template " + row->GetName() + " of " + gameObject()->Path() + " has no UiItem");
    engine::Engine::Current().Destroy(made);
    return nullptr;
  }
  made->SetActive(true);
  UpdateScrolling();
  return AddWidget(item);
}

UiItem* UiMenu::AddWidget(UiItem* inItem) {
  if (!inItem) return nullptr;
  inItem->gameObject()->SetParent(_Grid.Get());
  Subscribe(inItem);
  return inItem;
}

UiItem* UiMenu::AddWidget(const std::string& widgetText) {
  UiItem* item = AddWidget();
  if (item && !widgetText.empty()) {
    item->SetText(widgetText);
    item->gameObject()->SetName(widgetText);
  }
  return item;
}

void UiMenu::OnSelect(UiItem* inItem) {
  if (inItem == mSelectedItem.Get()) return;
  mSelectedItem = inItem;
  if (OnItemSelected) OnItemSelected(inItem);
}

void UiMenu::SetSelected(UiItem* inItem) {
  if (inItem == mSelectedItem.Get()) return;
  OnSelect(inItem);
  engine::GameObject* grid = _Grid.Get();
  if (!grid || !inItem) return;
  if (engine::ScrollRect* scroll = grid->GetComponentInParent<engine::ScrollRect>())
    RectTransformExtensions::SnapTo(scroll, inItem->rectTransform());
}

void UiMenu::ClearWidgets() {
  engine::GameObject* grid = _Grid.Get();
  if (!grid) return;
  for (UiItem* item : grid->GetComponentsInChildren<UiItem>(true)) {
    engine::GameObject* node = item->gameObject();
    if (node == _Template.Get() || node->GetParent() != grid) continue;
    item->IsDestroying = true;  // the node stays until the end of the frame
    engine::Engine::Current().Destroy(node);
  }
}

std::vector<UiItem*> UiMenu::GetChildren() const {
  if (GetChildItemsFun) return GetChildItemsFun(const_cast<UiMenu*>(this));
  const engine::GameObject* grid = _Grid.Get();
  return grid ? grid->GetComponentsInChildren<UiItem>(true) : std::vector<UiItem*>{};
}

void UiMenu::Sort(const std::function<bool(UiItem*, UiItem*)>& comparison) {
  if (!comparison) return;
  std::vector<UiItem*> rows = GetChildren();
  std::sort(rows.begin(), rows.end(), comparison);
  ApplyOrder(rows);
}

void UiMenu::UpdateScrolling() { Invoke("DoUpdateScrolling", engine::Time::deltaTime()); }

void UiMenu::DoUpdateScrolling() {
  engine::GameObject* grid = _Grid.Get();
  if (!grid || !_AutoControlSrcolling) return;
  engine::ScrollRect* scroll = grid->GetComponentInParent<engine::ScrollRect>();
  if (!scroll) return;
  if (!mIsHorizontalScrollEnabled) mIsHorizontalScrollEnabled = scroll->horizontal;
  if (!mIsVerticalScrollEnabled) mIsVerticalScrollEnabled = scroll->vertical;
  engine::Canvas::ForceUpdateCanvases();
  const engine::RectTransform* view = engine::RectTransform::Of(scroll->gameObject());
  const engine::RectTransform* content = scroll->content();
  const engine::Rect viewRect = view ? view->rect() : engine::Rect{};
  const engine::Rect contentRect = content ? content->rect() : engine::Rect{};
  if (*mIsVerticalScrollEnabled) {
    scroll->vertical = contentRect.height > viewRect.height;
    if (!scroll->vertical)
      if (engine::Scrollbar* bar = scroll->verticalScrollbar()) bar->SetValue(0.5f);
  }
  if (*mIsHorizontalScrollEnabled) {
    scroll->horizontal = contentRect.width > viewRect.width;
    if (!scroll->horizontal)
      if (engine::Scrollbar* bar = scroll->horizontalScrollbar()) bar->SetValue(0.5f);
  }
  OnScrollingStateUpdated(scroll->horizontal, scroll->vertical);
}

}  // namespace VantrelGames
