#pragma once
// A screen that owns a list of rows (the list logic of UiList.h). Its row enumeration can be
// replaced (`GetChildItemsFun`), and its scroll axes are updated one frame's duration after rows
// are added. Main thread only.
#include <functional>
#include <vector>

#include "framework/ui/UiBase.h"
#include "framework/ui/UiList.h"

namespace VantrelGames {

class UiMenu : public UiListBase<UiBase> {
public:
  std::function<std::vector<UiItem*>(UiMenu*)> GetChildItemsFun;

  // The screen shows itself, then the list starts.
  void OnStart() override {
    UiBase::OnStart();
    StartList();
  }

  using UiListBase<UiBase>::GetChildren;
  // What GetChildItemsFun gives when set; else every widget under the grid, inactive ones included.
  std::vector<UiItem*> GetChildren() const override { return ChildRows(); }

protected:
  std::vector<UiItem*> ChildRows() const override {
    return GetChildItemsFun ? GetChildItemsFun(const_cast<UiMenu*>(this)) : GridItems();
  }
  double ScrollDelay() const override;
};

// The list logic on a plain component that is not a screen; its scroll axes are updated a quarter
// second after rows are added.
class UiContainer : public UiListBase<BaseBehaviour> {
public:
  void OnStart() override { StartList(); }
  // Every widget under the grid, inactive ones included.
  std::vector<UiItem*> GetChildren() const { return GridItems(); }
  using UiListBase<BaseBehaviour>::GetChildren;

protected:
  double ScrollDelay() const override { return 0.25; }
};

}  // namespace VantrelGames
