// The accordion in its single and multiple modes, Tab and Shift+Tab focus order with wrap-round,
// and the radial menus' placement and turning, driven through clicks and keys on the manual clock.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UiFixture.h"
#include "framework/ui/TabGroup.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiExpand.h"
#include "framework/ui/UiRadialMenu.h"
#include "framework/ui/UiToolkitContent.h"

namespace {

using engine::GameObject;
using engine::Input;
using namespace VantrelGames;

class Arrangements : public uitest::UiFixture {
protected:
  Arrangements() {
    UiBase::ResetShared();
    RegisterUiToolkitContent();  // the row copier the multiple mode's panels use
    events = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    canvas = RectOf(RootCanvas("Canvas"));
  }
  ~Arrangements() override { UiBase::ResetShared(); }

  engine::EventSystem* events = nullptr;
  engine::RectTransform* canvas = nullptr;
};

class Accordion : public Arrangements {
protected:
  // Items A, B, C under the layout, and the shared panel after them.
  UiExpand* Make(bool multiple) {
    engine::RectTransform* root = Node("Expand", canvas, {400, 600});
    root->gameObject()->SetActive(false);
    layout = Node("Layout", root, {400, 600})->gameObject();
    for (const char* name : {"A", "B", "C"}) {
      engine::RectTransform* node = Node(name, layout, {400, 60});
      node->gameObject()->AddComponent<engine::Image>();
      node->gameObject()->AddComponent<engine::Button>();
      node->gameObject()->AddComponent<UiExpandItem>()->_InvokeDelay = 0;
    }
    GameObject* panel = Node("Panel", layout, {400, 200})->gameObject();
    auto* scroll = panel->AddComponent<engine::ScrollRect>();
    auto* bar = Node("Bar", panel, {20, 200})->gameObject()->AddComponent<engine::Scrollbar>();
    bar->SetDirection(engine::Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(bar);
    auto* expand = root->gameObject()->AddComponent<UiExpand>();
    expand->_Grid = layout;
    expand->_ParentLayout = layout;
    expand->_ScrollRect = scroll;
    expand->_AllowMultiple = multiple;
    root->gameObject()->SetActive(true);
    Step();
    expand->CacheItems();
    return expand;
  }
  UiExpandItem* Item(const char* name) { return layout->FindChild(name)->GetComponent<UiExpandItem>(); }
  void Press(const char* name) {
    Item(name)->_Button->onClick.Raise();
    Step(0.6);  // past the click block
  }
  // The children of the layout by name, active ones only, in order.
  std::string Order() const {
    std::string out;
    for (size_t i = 0; i < layout->ChildCount(); ++i)
      if (layout->GetChild(i)->activeSelf()) out += (out.empty() ? "" : " ") + layout->GetChild(i)->GetName();
    return out;
  }
  GameObject* layout = nullptr;
};

TEST_F(Accordion, OneSharedPanelOpensUnderThePressedItem) {
  UiExpand* expand = Make(false);
  EXPECT_EQ(expand->ExpandableItems().size(), 3u);
  EXPECT_EQ(Item("C")->Index(), 2);
  EXPECT_EQ(Order(), "A B C");
  struct Case {
    const char* press;
    const char* order;
    const char* current;
  };
  const Case cases[] = {
      {"A", "A Panel B C", "A"},
      {"B", "A B Panel C", "B"},   // A closes, B opens with the panel under it
      {"B", "A B C", ""},          // pressing the open item closes it
      {"C", "A B C Panel", "C"},
  };
  for (const Case& c : cases) {
    Press(c.press);
    EXPECT_EQ(Order(), c.order) << "after " << c.press;
    EXPECT_EQ(expand->CurrentItem() ? expand->CurrentItem()->gameObject()->GetName() : "", c.current) << c.press;
  }
  EXPECT_FLOAT_EQ(expand->_ScrollRect->verticalScrollbar()->value(), 1.0f) << "the panel shows its top";
  for (const char* name : {"A", "B", "C"}) EXPECT_EQ(Item(name)->scrollRect(), expand->_ScrollRect.Get()) << name;
}

TEST_F(Accordion, EachItemOwnsItsPanelInTheMultipleMode) {
  UiExpand* expand = Make(true);
  Press("A");
  Press("C");
  EXPECT_EQ(Order(), "A ScrollItem-0 B C ScrollItem-2");
  EXPECT_TRUE(Item("A")->IsExpanded());
  EXPECT_TRUE(Item("C")->IsExpanded());
  EXPECT_NE(Item("A")->scrollRect(), expand->_ScrollRect.Get());
  Press("A");
  EXPECT_EQ(Order(), "A B C ScrollItem-2");
  Press("A");
  EXPECT_EQ(Order(), "A ScrollItem-0 B C ScrollItem-2") << "the same copy opens again";
  EXPECT_EQ(layout->ChildCount(), 6u);
}

class Tabs : public Arrangements {
protected:
  // Controls whose tab orders are given, in the order they were made.
  TabGroup* Make(const std::vector<int>& orders) {
    GameObject* root = Node("Form", canvas)->gameObject();
    root->SetActive(false);
    auto* group = root->AddComponent<TabGroup>();
    for (size_t i = 0; i < orders.size(); ++i) {
      GameObject* field = Node("Field" + std::to_string(orders[i]), root)->gameObject();
      field->AddComponent<engine::Image>();
      field->AddComponent<engine::Button>();
      auto* item = field->AddComponent<TabGroupItem>();
      item->_TabOrder = orders[i];
      group->_TabItems.emplace_back(item);
    }
    root->SetActive(true);
    Step();
    return group;
  }
  std::string Selected() const {
    GameObject* selected = events->currentSelectedGameObject();
    return selected ? selected->GetName() : "nothing";
  }
  void Tab(bool shift) {
    if (shift) Input::PressKey(engine::KeyCode::LeftShift);
    Input::PressKey(engine::KeyCode::Tab);
    Step();
    Input::ReleaseKey(engine::KeyCode::Tab);
    if (shift) Input::ReleaseKey(engine::KeyCode::LeftShift);
    Step();
  }
};

TEST_F(Tabs, TabAndShiftTabWalkTheOrderAndWrapRound) {
  Make({2, 0, 1});
  EXPECT_EQ(Selected(), "Field0") << "the lowest order is selected first";
  struct Case {
    bool shift;
    const char* selected;
  };
  const Case cases[] = {{false, "Field1"}, {false, "Field2"}, {false, "Field0"},  // past the last: the first
                        {true, "Field2"},                                          // before the first: the last
                        {true, "Field1"}};
  for (const Case& c : cases) {
    Tab(c.shift);
    EXPECT_EQ(Selected(), c.selected) << (c.shift ? "Shift+Tab" : "Tab");
  }
}

TEST_F(Tabs, TabDoesNothingWithoutATabItemSelected) {
  TabGroup* group = Make({0, 1});
  GameObject* other = Node("Other", canvas)->gameObject();
  other->AddComponent<engine::Button>();
  events->SetSelectedGameObject(other);
  Tab(false);
  EXPECT_EQ(Selected(), "Other");
  events->SetSelectedGameObject(nullptr);
  Tab(false);
  EXPECT_EQ(Selected(), "nothing");
  group->SetSelected(5);
  EXPECT_EQ(Selected(), "nothing");
}

class Radial : public Arrangements {
protected:
  template <class Menu>
  Menu* Make(int count) {
    GameObject* root = Node("Radial", canvas)->gameObject();
    root->SetActive(false);
    GameObject* grid = Node("Grid", root)->gameObject();
    for (int i = 0; i < count; ++i) Node("Item" + std::to_string(i), grid)->gameObject()->AddComponent<UiItem>();
    auto* menu = root->AddComponent<Menu>();
    menu->_Grid = grid;
    root->SetActive(true);
    Step();
    return menu;
  }
};

TEST_F(Radial, ChildrenSitRoundTheCircleCounterClockwise) {
  struct Case {
    int count;
    engine::Vector3 offset;
    std::vector<engine::Vector3> places;
  };
  const Case cases[] = {
      {4, {0, 0, 0}, {{100, 0, 0}, {0, 100, 0}, {-100, 0, 0}, {0, -100, 0}}},
      {4, {10, -5, 0}, {{110, -5, 0}, {10, 95, 0}, {-90, -5, 0}, {10, -105, 0}}},
      {1, {0, 0, 0}, {{100, 0, 0}}},
  };
  for (const Case& c : cases) {
    auto* menu = Make<UiRadialMenu>(c.count);
    menu->_PositionOffset = c.offset;
    menu->Align();
    const std::vector<UiItem*> items = menu->GetChildren();
    ASSERT_EQ(items.size(), c.places.size());
    for (size_t i = 0; i < items.size(); ++i) {
      const engine::Vector3 at = engine::Transform::Of(items[i]->gameObject())->localPosition();
      EXPECT_NEAR(at.x, c.places[i].x, 1e-3) << c.count << " item " << i;
      EXPECT_NEAR(at.y, c.places[i].y, 1e-3) << c.count << " item " << i;
    }
    E().DestroyImmediate(menu->gameObject());
  }
}

TEST_F(Radial, TheSecondMenuTurnsEachChildToItsAngle) {
  auto* menu = Make<UiRadialMenu2>(3);
  menu->_AngleOffset = 30;
  engine::Transform::Of(menu->_Grid.Get())->SetLocalEulerAngles({0, 0, 15});  // the grid itself is turned
  menu->Align();
  const float expected[] = {-30, -150, -270};
  for (size_t i = 0; i < 3; ++i) {
    const engine::Transform* child = engine::Transform::Of(menu->_Grid->GetChild(i));
    EXPECT_NEAR(child->eulerAngles().z, expected[i], 1e-4) << i;
    EXPECT_NEAR(child->localEulerAngles().z, expected[i] - 15, 1e-4) << i;
  }
}

}  // namespace
