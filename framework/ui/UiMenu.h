#pragma once
// A screen that owns a grid of rows made from one row template: adds rows, keeps one selected,
// sorts and clears them, switches the scroll axes of the scroll view around the grid on or off as
// the rows overflow, and copies the fields of data records into the widgets named by its
// bindings. Cleared rows are marked as going at once, so enumerations skip them although their
// nodes stay until the end of the frame; rows that have gone read as absent. Rows are copied from
// the template by the object copier the content layer provides (`SetObjectCopier`). Bindings that
// are missing or of a kind without support are logged and skipped. Main thread only.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"
#include "framework/data/JsonRecord.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiItem.h"

namespace VantrelGames {

enum class BindingType : int32_t { None = 0, Int = 1, Float = 2, String = 3, LocalizedString = 4, Texture = 5, Sprite = 6 };

struct BindingData {
  std::string _Name;
  BindingType _Type = BindingType::None;
  engine::Handle<UiItem> _Item;
};

class UiMenu : public UiBase {
public:
  // Makes a copy of a live object (and everything under it) under `parent`, null for the scene's
  // top level; the content layer's object copier.
  using ObjectCopier = std::function<engine::GameObject*(const engine::GameObject& source, engine::GameObject* parent)>;
  static void SetObjectCopier(ObjectCopier copier);

  UiMenu();

  engine::Handle<engine::GameObject> _Template;
  engine::Handle<engine::GameObject> _Grid;
  std::vector<BindingData> _BindingData;
  bool _AutoControlSrcolling = true;
  std::function<void(UiItem*)> OnItemSelected;
  std::function<std::vector<UiItem*>(UiMenu*)> GetChildItemsFun;

  UiItem* pSelectedItem() const { return mSelectedItem.Get(); }

  void OnStart() override;

  virtual void OnSelect(UiItem* inItem);
  virtual void SetSelected(UiItem* inItem);
  virtual void ClearWidgets();
  virtual void OnScrollingStateUpdated(bool /*horizontal*/, bool /*vertical*/) {}

  UiItem* AddWidget();
  UiItem* AddWidget(UiItem* inItem);
  UiItem* AddWidget(const std::string& widgetText);
  template <class T>
  T* AddWidget(const std::string& widgetText) {
    return dynamic_cast<T*>(AddWidget(widgetText));
  }

  // Copies each record's fields into the bound widgets, in field order; a later record overwrites.
  template <Json::Record T>
  void AddWidgets(const std::vector<T>& items);

  // Every widget under the grid, inactive ones included (or what GetChildItemsFun gives).
  std::vector<UiItem*> GetChildren() const override;
  // The widgets (or T components) under the grid, without those marked as going.
  std::vector<UiItem*> GetChildren(bool includeInactive) const { return GetChildren<UiItem>(includeInactive); }
  template <class T>
  std::vector<T*> GetChildren(bool includeInactive) const;

  // Not stable: equal rows may change places.
  void Sort(const std::function<bool(UiItem*, UiItem*)>& comparison);
  template <class T>
  void Sort(const std::function<bool(T*, T*)>& comparison);

  void UpdateScrolling();
  void DoUpdateScrolling();

private:
  void Subscribe(UiItem* item);
  void Bind(const std::string& field, const BindingData* binding, const auto& value);
  template <class T>
  void ApplyOrder(const std::vector<T*>& rows);

  engine::Handle<UiItem> mSelectedItem;
  std::optional<bool> mIsVerticalScrollEnabled;
  std::optional<bool> mIsHorizontalScrollEnabled;
};

template <Json::Record T>
void UiMenu::AddWidgets(const std::vector<T>& items) {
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
             Bind(name, &*found, item.*(field.member));
           }()),
           ...);
        },
        Json::kFieldsOf<T>);
  }
}

void UiMenu::Bind(const std::string& field, const BindingData* binding, const auto& value) {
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
      (void)field;
      unsupported();
      return;
  }
}

template <class T>
std::vector<T*> UiMenu::GetChildren(bool includeInactive) const {
  std::vector<T*> out;
  const engine::GameObject* grid = _Grid.Get();
  if (!grid) return out;
  for (T* c : grid->GetComponentsInChildren<T>(includeInactive)) {
    if (const auto* behaviour = dynamic_cast<const BaseBehaviour*>(c); behaviour && behaviour->IsDestroying) continue;
    out.push_back(c);
  }
  return out;
}

template <class T>
void UiMenu::ApplyOrder(const std::vector<T*>& rows) {
  for (size_t i = 0; i < rows.size(); ++i) rows[i]->gameObject()->SetSiblingIndex(static_cast<int>(i));
}

template <class T>
void UiMenu::Sort(const std::function<bool(T*, T*)>& comparison) {
  if (!comparison) return;
  std::vector<T*> rows = GetChildren<T>(false);
  std::sort(rows.begin(), rows.end(), comparison);
  ApplyOrder(rows);
}

}  // namespace VantrelGames
