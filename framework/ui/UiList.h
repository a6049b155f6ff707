#pragma once
// The list logic of list screens (`UiMenu`) and of plain list components (`UiContainer`): a grid
// of rows made from one row template; one row selected; rows sorted and cleared; the scroll axes
// of the scroll view around the grid switched on or off as the rows overflow; and the fields of
// data records copied into the widgets named by the bindings. Cleared rows are marked as going at
// once, so enumerations skip them although their nodes stay until the end of the frame; rows that
// have gone read as absent. Rows are copied from the template by the object copier the content
// layer provides (`ListRows::SetObjectCopier`). Bindings that are missing or of a kind without
// support are logged and skipped. Main thread only.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"
#include "framework/data/JsonRecord.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ui/UiItem.h"

namespace VantrelGames {

enum class BindingType : int32_t { None = 0, Int = 1, Float = 2, String = 3, LocalizedString = 4, Texture = 5, Sprite = 6 };

struct BindingData {
  std::string _Name;
  BindingType _Type = BindingType::None;
  engine::Handle<UiItem> _Item;
};

// What the list logic does that does not depend on the owner's base.
struct ListRows {
  // Makes a copy of a live object (and everything under it) under `parent`, null for the scene's
  // top level; the content layer's object copier.
  using ObjectCopier = std::function<engine::GameObject*(const engine::GameObject& source, engine::GameObject* parent)>;
  static void SetObjectCopier(ObjectCopier copier);
  // A copy of the row template named "MenuItem", or null (logged with the owner's path).
  static UiItem* CopyRow(const engine::GameObject* rowTemplate, const engine::Component& owner);
  static void Clear(engine::GameObject* grid, const engine::GameObject* rowTemplate);
  static void SnapTo(engine::GameObject* grid, UiItem* item);
  // Switches the scroll view's axes by overflow; false when there is nothing to update.
  static bool UpdateScrollAxes(engine::GameObject* grid, std::optional<bool>& horizontalAllowed,
                               std::optional<bool>& verticalAllowed, bool& horizontal, bool& vertical);
  static void Bind(const BindingData& binding, const auto& value);
};

template <class Base>
class UiListBase : public Base {
public:
  UiListBase() {
    this->RegisterOperation("DoUpdateScrolling", std::function<void()>([this] { DoUpdateScrolling(); }));
  }

  engine::Handle<engine::GameObject> _Template;
  engine::Handle<engine::GameObject> _Grid;
  std::vector<BindingData> _BindingData;
  bool _AutoControlSrcolling = true;
  std::function<void(UiItem*)> OnItemSelected;

  UiItem* pSelectedItem() const { return mSelectedItem.Get(); }

  virtual void OnSelect(UiItem* inItem) {
    if (inItem == mSelectedItem.Get()) return;
    mSelectedItem = inItem;
    if (OnItemSelected) OnItemSelected(inItem);
  }
  virtual void SetSelected(UiItem* inItem) {
    if (inItem == mSelectedItem.Get()) return;
    OnSelect(inItem);
    ListRows::SnapTo(_Grid.Get(), inItem);
  }
  virtual void ClearWidgets() { ListRows::Clear(_Grid.Get(), _Template.Get()); }
  virtual void OnScrollingStateUpdated(bool /*horizontal*/, bool /*vertical*/) {}

  UiItem* AddWidget() {
    UiItem* item = ListRows::CopyRow(_Template.Get(), *this);
    if (!item) return nullptr;
    item->gameObject()->SetActive(true);
    UpdateScrolling();
    return AddWidget(item);
  }
  UiItem* AddWidget(UiItem* inItem) {
    if (!inItem) return nullptr;
    inItem->gameObject()->SetParent(_Grid.Get());
    Subscribe(inItem);
    return inItem;
  }
  UiItem* AddWidget(const std::string& widgetText) {
    UiItem* item = AddWidget();
    if (item && !widgetText.empty()) {
      item->SetText(widgetText);
      item->gameObject()->SetName(widgetText);
    }
    return item;
  }
  template <class T>
  T* AddWidget(const std::string& widgetText) {
    return dynamic_cast<T*>(AddWidget(widgetText));
  }

  // Copies each record's fields into the bound widgets, in field order; a later record overwrites.
  template <Json::Record T>
  void AddWidgets(const std::vector<T>& items);

  // The widgets (or T components) under the grid, without those marked as going. On a UiBase list
  // these hide UiBase's GetChildren(); the lists built on it bring both back into view.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
  std::vector<UiItem*> GetChildren(bool includeInactive) const { return GetChildren<UiItem>(includeInactive); }
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
  template <class T>
  std::vector<T*> GetChildren(bool includeInactive) const;

  // Not stable: equal rows may change places.
  void Sort(const std::function<bool(UiItem*, UiItem*)>& comparison) {
    if (!comparison) return;
    std::vector<UiItem*> rows = ChildRows();
    std::sort(rows.begin(), rows.end(), comparison);
    ApplyOrder(rows);
  }
  template <class T>
  void Sort(const std::function<bool(T*, T*)>& comparison);

  void UpdateScrolling() { this->Invoke("DoUpdateScrolling", ScrollDelay()); }
  void DoUpdateScrolling() {
    bool horizontal = false, vertical = false;
    if (!_AutoControlSrcolling) return;
    if (ListRows::UpdateScrollAxes(_Grid.Get(), mIsHorizontalScrollEnabled, mIsVerticalScrollEnabled, horizontal,
                                   vertical))
      OnScrollingStateUpdated(horizontal, vertical);
  }

protected:
  // First frame: the template off, every widget under the grid selects, the scroll axes updated.
  void StartList() {
    if (engine::GameObject* row = _Template.Get()) row->SetActive(false);
    if (engine::GameObject* grid = _Grid.Get())
      for (UiItem* item : grid->GetComponentsInChildren<UiItem>(true)) Subscribe(item);
    UpdateScrolling();
  }
  // Every widget under the grid, inactive ones included (nested widgets too).
  std::vector<UiItem*> GridItems() const {
    const engine::GameObject* grid = _Grid.Get();
    return grid ? grid->GetComponentsInChildren<UiItem>(true) : std::vector<UiItem*>{};
  }
  virtual std::vector<UiItem*> ChildRows() const { return GridItems(); }
  virtual double ScrollDelay() const = 0;

private:
  void Subscribe(UiItem* item) { item->_OnClick.Add(CGClickEvent::Handler(this, &UiListBase::OnSelect, "OnSelect")); }
  template <class T>
  void ApplyOrder(const std::vector<T*>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->gameObject()->SetSiblingIndex(static_cast<int>(i));
  }

  engine::Handle<UiItem> mSelectedItem;
  std::optional<bool> mIsVerticalScrollEnabled;
  std::optional<bool> mIsHorizontalScrollEnabled;
};

template <class Base>
template <Json::Record T>
void UiListBase<Base>::AddWidgets(const std::vector<T>& items) {
  for (const T& item : items) {
    std::apply(
        [&](const auto&... field) {
          (([&] {
             const std::string name(field.name);
             const auto found = std::find_if(_BindingData.begin(), _BindingData.end(),
                                             [&](const BindingData& b) { return b._Name == name; });
             if (found == _BindingData.end()) {
               VDebug::LogError("Could not find Binding for property: " + name, Mask::None, Priority::High);
               return;
             }
             ListRows::Bind(*found, item.*(field.member));
           }()),
           ...);
        },
        Json::kFieldsOf<T>);
  }
}

void ListRows::Bind(const BindingData& bindingRef, const auto& value) {
  const BindingData* binding = &bindingRef;
  using V = std::decay_t<decltype(value)>;
  UiItem* target = binding->_Item.Get();
  auto unsupported = [&] {
    VDebug::LogError(fmt::format("Add support for type {0}", static_cast<int>(binding->_Type)), Mask::None,
                     Priority::High);
  };
  switch (binding->_Type) {
    case BindingType::None:
      VDebug::LogError(fmt::format("Invalid type {0} for property {1}", "None", binding->_Name), Mask::None,
                       Priority::High);
      return;
    case BindingType::Int:
      if constexpr (std::is_integral_v<V>) {
        if (target) target->SetText(std::optional<int>(static_cast<int>(value)), false);
      } else {
        unsupported();
      }
      return;
    case BindingType::Float:
      if (target) target->SetText(TextForm::Of(value));
      return;
    case BindingType::String:
    case BindingType::LocalizedString:
      if constexpr (std::is_convertible_v<V, std::string>) {
        if (!target) return;
        if (binding->_Type == BindingType::String)
          target->SetText(std::string(value));
        else
          target->SetLocaleText(std::string(value));
      } else {
        unsupported();
      }
      return;
    default:
      // Pictures by name or address come through the content loader, which rows do not reach yet.
      unsupported();
      return;
  }
}

template <class Base>
template <class T>
std::vector<T*> UiListBase<Base>::GetChildren(bool includeInactive) const {
  std::vector<T*> out;
  const engine::GameObject* grid = _Grid.Get();
  if (!grid) return out;
  for (T* c : grid->GetComponentsInChildren<T>(includeInactive)) {
    if (const auto* behaviour = dynamic_cast<const BaseBehaviour*>(c); behaviour && behaviour->IsDestroying) continue;
    out.push_back(c);
  }
  return out;
}

template <class Base>
template <class T>
void UiListBase<Base>::Sort(const std::function<bool(T*, T*)>& comparison) {
  if (!comparison) return;
  std::vector<T*> rows = GetChildren<T>(false);
  std::sort(rows.begin(), rows.end(), comparison);
  ApplyOrder(rows);
}

}  // namespace VantrelGames
