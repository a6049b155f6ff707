// List screens: rows made from a template, selection, clearing, sorting, the scroll axes, records
// bound to named widgets, and one list drawn by the renderer.
#include <cstdlib>
#include <utility>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiRenderer.h"
#include "framework/ui/UiMenu.h"

namespace {

using engine::Color;
using engine::Vector2;
using VantrelGames::BindingData;
using VantrelGames::BindingType;
using VantrelGames::UiBase;
using VantrelGames::UiItem;
using VantrelGames::UiMenu;

// Builds a scroll list in code, fills it by AddWidget or from records, and then looks at the rows,
// the selection, the scroll axes and the drawn pixels. This record feeds the AddWidgets test,
// where each field is matched to a bound widget and written to it as text. The fixture supplies
// the row copier and keeps pointers to the scroll view and scrollbar of the list made last.
struct PlayerRow {
  std::string name;
  int32_t chips = 0;
  double ratio = 0;
  std::vector<int> hands;
  // Bindings are matched by the second name, "chips" and not "c", and the log lines quote that
  // name too. A field renamed here needs the same change in the test's bindings.
  static constexpr auto Fields() {
    return std::make_tuple(VantrelGames::Json::Field("n", "name", &PlayerRow::name),
                           VantrelGames::Json::Field("c", "chips", &PlayerRow::chips),
                           VantrelGames::Json::Field("r", "ratio", &PlayerRow::ratio),
                           VantrelGames::Json::Field("h", "hands", &PlayerRow::hands));
  }
};

// Records what each scroll update decided.
struct WatchedMenu : UiMenu {
  // Only records and does not call the base version. The axis is still switched in the test that
  // uses this menu, so the switching does not rest on this hook.
  void OnScrollingStateUpdated(bool horizontal, bool vertical) override {
    seen.push_back({horizontal, vertical});
  }
  struct Seen {
    bool horizontal, vertical;
  };
  std::vector<Seen> seen;
};

constexpr Color kRowColor{0.2f, 0.6f, 0.9f, 1};

class ListScreens : public uitest::UiFixture {
protected:
  ListScreens() {
    UiBase::ResetShared();
    // Rows are copied the way the content layer copies a template: same parts, same fields.
    VantrelGames::ListRows::SetObjectCopier([](const engine::GameObject& source, engine::GameObject* parent) {
      // The copy is built afresh from the source's name and image colour, so a template needs an
      // Image. Anything else set on the template is not carried over to its rows.
      return MakeRow(source.GetName(), parent, source.GetComponent<engine::Image>()->color())->gameObject();
    });
  }
  ~ListScreens() override {
    // The copier is installed for the whole ListRows class and would otherwise serve later
    // fixtures as well.
    VantrelGames::ListRows::SetObjectCopier(nullptr);
    UiBase::ResetShared();
  }

  static UiItem* MakeRow(const std::string& name, engine::GameObject* parent, Color color) {
    engine::RectTransform* row = Node(name, parent, {300, 40});
    row->gameObject()->AddComponent<engine::Image>()->SetColor(color);
    row->gameObject()->AddComponent<engine::Button>();
    // The column controls the height of its children, so this preferred height is what sizes a
    // row. The scroll tests count on it: three rows make 120 and six make 240 in a view 200 high.
    row->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(40);
    engine::RectTransform* label = Node("Label", row, {280, 40});
    label->gameObject()->AddComponent<engine::Text>();
    return row->gameObject()->AddComponent<UiItem>();
  }

  // A 300 x 200 scroll view at (100, 100) whose content column grows with its rows.
  template <class M = UiMenu>
  M* MakeList(bool verticalAllowed = true) {
    engine::Canvas* canvas = RootCanvas("List");
    engine::GameObject* root = canvas->gameObject();
    engine::RectTransform* view = Placed("Scroll", RectOf(canvas), {100, 100}, {300, 200});
    scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->vertical = verticalAllowed;
    scroll->horizontal = false;
    view->gameObject()->AddComponent<engine::RectMask2D>();
    engine::RectTransform* grid = Node("Grid", view, {300, 0});
    // Anchors and pivot at the top left keep the first row at the top edge of the view while the
    // grid grows downwards.
    grid->SetAnchorMin({0, 1});
    grid->SetAnchorMax({0, 1});
    grid->SetPivot({0, 1});
    grid->SetAnchoredPosition({0, 0});
    auto* column = grid->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetChildControlHeight(true);
    column->SetChildForceExpandHeight(false);
    // Makes the grid as high as its rows together, starting from 0. Without it the content would
    // never outgrow the view, however many rows were added.
    grid->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(grid);
    bar = Node("Bar", root, {10, 200})->gameObject()->AddComponent<engine::Scrollbar>();
    scroll->SetVerticalScrollbar(bar);
    // The template sits under the root and not in the grid, so it is neither counted nor cleared
    // with the rows.
    UiItem* rowTemplate = MakeRow("Row", root, kRowColor);
    auto* menu = root->template AddComponent<M>();
    // These fields are set after the component has been added to an active node. The tests that
    // call AddWidget therefore run one frame first.
    menu->_Template = rowTemplate->gameObject();
    menu->_Grid = grid->gameObject();
    menu->OnItemSelected = [this](UiItem* item) { selected.push_back(item ? item->GetText() : "none"); };
    return menu;
  }

  // Runs `work` in the next frame's update.
  void RunInFrame(std::function<void()> work) {
    struct Probe : engine::Component {
      std::function<void()> work;
      void OnUpdate() override {
        // The function is moved out of the member before it is called, so it runs once even though
        // the probe stays and keeps being updated.
        if (work) std::exchange(work, nullptr)();
      }
    };
    engine::GameObject::Create("Probe")->AddComponent<Probe>()->work = std::move(work);
    // The work has run by the time this returns, so a lambda passed in may capture the test's
    // locals by reference.
    Step();
  }

  engine::ScrollRect* scroll = nullptr;
  engine::Scrollbar* bar = nullptr;
  std::vector<std::string> selected;
};

TEST_F(ListScreens, RowsAreMadeFromTheTemplateAndSelectedOnce) {
  UiMenu* menu = MakeList();
  Step();
  EXPECT_FALSE(menu->_Template->activeSelf());
  UiItem* first = menu->AddWidget("Alice");
  UiItem* second = menu->AddWidget("Bob");
  // An empty text gives no name for the node, which then falls back to "MenuItem".
  UiItem* blank = menu->AddWidget(std::string());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->GetName(), "Alice");
  EXPECT_EQ(blank->gameObject()->GetName(), "MenuItem");
  EXPECT_EQ(first->gameObject()->GetParent(), menu->_Grid.Get());
  EXPECT_EQ(menu->GetChildren(false).size(), 3u);

  // PerformClick passes by the click delay and the block, so three clicks in a row can be checked
  // without moving the clock.
  first->PerformClick();
  first->PerformClick();  // the selected row again: nothing
  second->PerformClick();
  EXPECT_EQ(selected, (std::vector<std::string>{"Alice", "Bob"}));
  EXPECT_EQ(menu->pSelectedItem(), second);
  menu->SetSelected(second);
  EXPECT_EQ(selected.size(), 2u);

  // Sorting gives the rows their places.
  menu->Sort(std::function<bool(UiItem*, UiItem*)>([](UiItem* a, UiItem* b) { return a->GetText() > b->GetText(); }));
  EXPECT_EQ(second->gameObject()->GetSiblingIndex(), 0);
  EXPECT_EQ(first->gameObject()->GetSiblingIndex(), 1);
  EXPECT_EQ(blank->gameObject()->GetSiblingIndex(), 2);
}

TEST_F(ListScreens, ClearedRowsLeaveTheEnumerationAtOnceAndTheSelectionReadsAbsentOnceGone) {
  UiMenu* menu = MakeList();
  Step();
  for (const char* name : {"A", "B", "C"}) menu->AddWidget(name);
  // Selects B, a row about to be cleared, so the selection has something to lose.
  menu->GetChildren(false)[1]->PerformClick();
  // Inside a frame, as a screen's own update would clear them.
  RunInFrame([&] {
    menu->ClearWidgets();
    EXPECT_TRUE(menu->GetChildren(false).empty());
    EXPECT_EQ(menu->_Grid->ChildCount(), 3u);  // the nodes go at the end of the frame
    // B's node still exists until the frame ends, so the selection still finds it, although the
    // list no longer counts B among its children.
    EXPECT_NE(menu->pSelectedItem(), nullptr);
  });
  EXPECT_EQ(menu->_Grid->ChildCount(), 0u);
  EXPECT_EQ(menu->pSelectedItem(), nullptr);
  EXPECT_TRUE(menu->_Template);
}

TEST_F(ListScreens, TheScrollAxisFollowsWhetherTheRowsOverflow) {
  auto* menu = MakeList<WatchedMenu>();
  Step();
  for (int i = 0; i < 3; ++i) menu->AddWidget("Row " + std::to_string(i));
  bar->SetValue(1);
  RunFor(0.1);
  EXPECT_FALSE(scroll->vertical);  // 120 of 200
  // Has to stop the test on failure, since back() on an empty vector is undefined.
  ASSERT_FALSE(menu->seen.empty());
  EXPECT_FALSE(menu->seen.back().vertical);
  for (int i = 3; i < 6; ++i) menu->AddWidget("Row " + std::to_string(i));
  RunFor(0.1);
  EXPECT_TRUE(scroll->vertical);  // 240 of 200

  // Rows to an off axis never switch it on.
  UiBase::ResetShared();
  // MakeList points scroll at the new list, whose vertical axis starts switched off. Ten rows make
  // 400 in a view of 200, so an overflow alone would call for scrolling.
  UiMenu* fixed = MakeList(false);
  Step();
  for (int i = 0; i < 10; ++i) fixed->AddWidget("Row");
  RunFor(0.1);
  EXPECT_FALSE(scroll->vertical);
}

TEST_F(ListScreens, APlainListComponentUpdatesItsAxesAQuarterSecondLater) {
  auto* list = MakeList<VantrelGames::UiContainer>();
  Step();
  EXPECT_FALSE(list->_Template->activeSelf());
  for (int i = 0; i < 3; ++i) list->AddWidget("Row " + std::to_string(i));
  // Three rows need only 120 of 200, yet the axis is still on after 0.2 s; by 0.3 s the delayed
  // update has switched it off.
  RunFor(0.2);
  EXPECT_TRUE(scroll->vertical);
  RunFor(0.1);
  EXPECT_FALSE(scroll->vertical);
  list->GetChildren(false)[2]->PerformClick();
  EXPECT_EQ(selected, std::vector<std::string>{"Row 2"});
  EXPECT_EQ(list->GetChildren().size(), 3u);
}

TEST_F(ListScreens, RecordsAreCopiedIntoTheBoundWidgets) {
  UiMenu* menu = MakeList();
  engine::GameObject* root = menu->gameObject();
  UiItem* name = MakeRow("Name", root, kRowColor);
  UiItem* chips = MakeRow("Chips", root, kRowColor);
  UiItem* ratio = MakeRow("Ratio", root, kRowColor);
  menu->_BindingData = {{"name", BindingType::String, name},
                        {"chips", BindingType::Int, chips},
                        {"ratio", BindingType::Float, ratio}};
  mLogs.Clear();
  // Both records go to the same three widgets, so the second overwrites the first. The field
  // without a binding is logged once per record, hence the count of two.
  menu->AddWidgets(std::vector<PlayerRow>{{"Asha", 500, 0.25, {}}, {"Ravi", 1200, 0.5, {}}});
  EXPECT_EQ(name->GetText(), "Ravi");  // the last record wins
  EXPECT_EQ(chips->GetText(), "1200");
  EXPECT_EQ(ratio->GetText(), "0.5");
  EXPECT_EQ(mLogs.Count("Could not find Binding for property: hands"), 2u);

  menu->AddWidgets(std::vector<PlayerRow>{{"Meera", 0, 0, {}}});
  EXPECT_FALSE(chips->gameObject()->activeSelf());  // 0 hides the number

  // A bound widget that went reads as absent.
  E().DestroyImmediate(name->gameObject());
  // The property now has a binding but no usable type, which gives a different message from a
  // missing binding.
  menu->_BindingData.push_back({"hands", BindingType::None, ratio});
  mLogs.Clear();
  menu->AddWidgets(std::vector<PlayerRow>{{"Dev", 7, 1, {}}});
  EXPECT_EQ(chips->GetText(), "7");
  EXPECT_TRUE(mLogs.Contains("Invalid type None for property hands"));
}

TEST_F(ListScreens, AListIsDrawnWhereTheLayoutPutsItsRows) {
  // Fixes the screen size, because the checks below read single pixels. The view covers x 100 to
  // 400 and y 100 to 300.
  engine::Screen::SetResolution(640, 360);
  UiMenu* menu = MakeList();
  Step();
  const Color colours[] = {{0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.8f, 0.3f, 1}, {0.9f, 0.8f, 0.1f, 1}};
  std::vector<UiItem*> rows;
  for (int i = 0; i < 6; ++i) {
    UiItem* row = menu->AddWidget("Player " + std::to_string(i + 1));
    row->SetColor(colours[i % 3], {0, 0, 0, 1});
    rows.push_back(row);
  }
  // Gives the layout a frame to place the new rows before they are drawn.
  Step();
  engine::UiRenderer renderer;
  renderer.Render();
  ASSERT_TRUE(renderer.SavePng(mDir.Path() / "list.png"));
  // Rows of 40 from the top of the view (y 300) down; the view clips at its bottom (y 100).
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // The middle of row i: 280 for the first and 120 for the fifth. The x of 390 lies 10 inside
    // the rows' right edge at 400.
    const int y = 300 - 40 * i - 20;
    const Color c = renderer.PixelAt(390, y);
    EXPECT_NEAR(c.r, colours[i % 3].r, 0.02f);
    EXPECT_NEAR(c.g, colours[i % 3].g, 0.02f);
    EXPECT_NEAR(c.b, colours[i % 3].b, 0.02f);
  }
  // Unclipped, the sixth row would cover y 60 to 100 with the third colour, whose red is 0.9, so a
  // red near 0 here shows that the mask cut it off.
  EXPECT_NEAR(renderer.PixelAt(250, 90).r, 0, 0.02f);  // below the view: the sixth row is clipped
  EXPECT_NEAR(renderer.PixelAt(450, 200).r, 0, 0.02f);  // right of the view
  // UIKIT_SCREENSHOT=file keeps the picture for a look.
  if (const char* keep = std::getenv("UIKIT_SCREENSHOT")) renderer.SavePng(keep);
}

}  // namespace
