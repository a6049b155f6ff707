// The paged grid: pages from the layout, buttons and markers per page, page changes by click with
// the slide, pages out of range, and layouts whose metrics come out as nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UiFixture.h"
#include "framework/ui/UiAnim.h"
#include "framework/ui/UiAnimBase.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiPagedMenu.h"
#include "framework/ui/UiToolkitContent.h"

namespace {

using engine::GameObject;
using namespace VantrelGames;
using UI::Animations::UiAnim;
using UI::Animations::UiAnimBase;

// Builds a paged grid menu by hand for each test and drives it through button clicks or direct
// page calls. Make wires the grid, its slide animation, both buttons and the marker template, then
// calls Init, which leaves the menu on page 0. The tests then read back the page count, the marker
// names, the button states and the grid's local x, which falls by one page width per page. The
// canvas is shared by every menu a test makes.
class PagedMenu : public uitest::UiFixture {
protected:
  PagedMenu() {
    // The state UiBase shares is reset before and after each test, so nothing carries over from
    // one to the next.
    UiBase::ResetShared();
    RegisterUiToolkitContent();
    canvas = RectOf(RootCanvas("Canvas"));
  }
  ~PagedMenu() override { UiBase::ResetShared(); }

  struct Layout {
    int items;
    engine::Vector2 cell;
    engine::Vector2 view;  // the grid's parent
  };
  UiPagedMenu* Make(const Layout& l) {
    GameObject* root = Node("Paged", canvas, {800, 600})->gameObject();
    // The root stays inactive until every field below is assigned, so that nothing becomes active
    // on a half-wired menu.
    root->SetActive(false);
    engine::RectTransform* view = Node("View", root, l.view);
    GameObject* grid = Node("Grid", view, l.view)->gameObject();
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->SetCellSize(l.cell);
    auto* anim = grid->AddComponent<UiAnim>();
    // The test looks this animation up by the name "Slide" to see where a page change ends; the
    // component takes ownership of it.
    auto slide = std::make_unique<UiAnimBase>();
    slide->_Name = "Slide";
    anim->_Anims.push_back(std::move(slide));
    for (int i = 0; i < l.items; ++i) Node("Item" + std::to_string(i), grid, l.cell)->gameObject()->AddComponent<UiItem>();
    auto* menu = root->AddComponent<UiPagedMenu>();
    menu->_Grid = grid;
    // Nothing here sets the item's _Button, yet the tests raise clicks through it, so the item has
    // to find the Button on its own object.
    const auto button = [&](const char* name) {
      engine::RectTransform* node = Node(name, root, {60, 60});
      node->gameObject()->AddComponent<engine::Image>();
      node->gameObject()->AddComponent<engine::Button>();
      return node->gameObject()->AddComponent<UiItem>();
    };
    menu->_LeftBtn = button("Left");
    menu->_RightBtn = button("Right");
    GameObject* markers = Node("Markers", root, {200, 20})->gameObject();
    menu->_PageMarkerGrid = markers->AddComponent<engine::GridLayoutGroup>();
    engine::RectTransform* marker = Node("Marker", root, {20, 20});
    menu->_PageMarkerTemplate = marker->gameObject()->AddComponent<UiPageMarker>();
    root->SetActive(true);
    Step();
    menu->Init();
    return menu;
  }
  static std::vector<std::string> MarkerNames(const UiPagedMenu* menu) {
    std::vector<std::string> names;
    for (const auto& marker : menu->PageMarkers()) names.push_back(marker->gameObject()->GetName());
    return names;
  }
  // Zero on the first page and negative on later ones, as the grid moves left under its view.
  static float GridX(const UiPagedMenu* menu) { return engine::Transform::Of(menu->_Grid.Get())->localPosition().x; }

  engine::RectTransform* canvas = nullptr;
};

// The view is 200 high and holds 2 rows of 100, so 10 items make 5 columns. At 2 columns a page
// that is 3 pages, the last one half filled, and a page step of 2 * 100 = 200.
TEST_F(PagedMenu, TenItemsInTwoRowsAndTwoColumnsMakeThreePagesWithButtonsPerPage) {
  UiPagedMenu* menu = Make({10, {100, 100}, {150, 200}});
  // This counts columns, not items: 150 / 100 = 1.5 comes out as 2.
  EXPECT_EQ(menu->mVisibleItemCount, 2);
  EXPECT_EQ(menu->TotalPages(), 3);
  EXPECT_EQ(MarkerNames(menu), (std::vector<std::string>{"PageMarker-0", "PageMarker-1", "PageMarker-2"}));
  // The markers are objects of their own, so the template must stay hidden or it would show as a
  // fourth.
  EXPECT_FALSE(menu->_PageMarkerTemplate->gameObject()->activeSelf());
  struct Case {
    int page;
    bool left, right;
    float x;
  };
  // The order matters: each row after the first is reached by one more click on Right from the row
  // before.
  const Case cases[] = {{0, false, true, 0}, {1, true, true, -200}, {2, true, false, -400}};
  for (const Case& c : cases) {
    if (c.page > 0) {
      menu->_RightBtn->_Button->onClick.Raise();
      RunFor(0.6, 0.1);  // the click arrives after its delay
    }
    EXPECT_EQ(menu->pCurrentPage(), c.page);
    // At either end a button only stops being interactive; it is hidden only when there is a
    // single page.
    EXPECT_TRUE(menu->_LeftBtn->gameObject()->activeSelf());
    EXPECT_EQ(menu->_LeftBtn->IsInteractive(), c.left) << "page " << c.page;
    EXPECT_EQ(menu->_RightBtn->IsInteractive(), c.right) << "page " << c.page;
    const UiAnimBase* slide = menu->_Grid->GetComponent<UiAnim>()->GetAnim("Slide");
    if (c.page > 0) {
      // An assertion, because the next line dereferences the position data. The last key is
      // compared instead of the grid's position, so the check doesn't depend on the slide having
      // finished.
      ASSERT_TRUE(slide->_PositionData);
      EXPECT_FLOAT_EQ(slide->_PositionData->_Keys.back().x, c.x) << "the slide ends on the page";
    } else {
      EXPECT_FLOAT_EQ(GridX(menu), c.x) << "the first page snaps";
    }
  }
  // Left goes back one page.
  menu->_LeftBtn->_Button->onClick.Raise();
  RunFor(0.6, 0.1);
  EXPECT_EQ(menu->pCurrentPage(), 1);
}

TEST_F(PagedMenu, PagesOutOfRangeAndTheCurrentPageChangeNothing) {
  UiPagedMenu* menu = Make({10, {100, 100}, {150, 200}});
  // Valid pages are 0 to 2, so 3 is the first index past the end.
  EXPECT_FALSE(menu->GoToPage(3, true));
  EXPECT_TRUE(mLogs.Contains("Invalid Page index : 3"));
  EXPECT_FALSE(menu->GoToPage(-1, true));
  EXPECT_TRUE(mLogs.Contains("Invalid Page index : -1"));
  EXPECT_FALSE(menu->GoToPage(0, true)) << "already there";
  EXPECT_TRUE(menu->GoToPage(2, true));
  // No frame has run since the call, so with true the grid jumps to the page instead of sliding.
  EXPECT_FLOAT_EQ(GridX(menu), -400);
  // A refresh goes back to the first page from wherever the menu stands, and it too moves the grid
  // at once.
  menu->RefreshPageView();
  EXPECT_EQ(menu->pCurrentPage(), 0);
  EXPECT_FLOAT_EQ(GridX(menu), 0);
}

TEST_F(PagedMenu, LayoutsWhoseMetricsComeOutAsNothingStillPage) {
  struct Case {
    const char* what;
    Layout layout;
    int pages;
  };
  // Three items in 2 rows make 2 columns, which fit one page. A height of 50 / 100 gives no whole
  // row but still counts as one, so 6 columns at 2 a page make 3 pages. Cells of no size and an
  // empty grid both fall back to one page.
  const Case cases[] = {
      {"three items that fit", {3, {100, 100}, {150, 200}}, 1},
      {"a view lower than a row: one row of six columns", {6, {100, 100}, {150, 50}}, 3},
      {"cells of no size", {6, {0, 0}, {150, 200}}, 1},
      {"no items", {0, {100, 100}, {150, 200}}, 1},
  };
  for (const Case& c : cases) {
    UiPagedMenu* menu = Make(c.layout);
    EXPECT_EQ(menu->TotalPages(), c.pages) << c.what;
    EXPECT_EQ(menu->pCurrentPage(), 0) << c.what;
    // One page shows neither buttons nor markers.
    EXPECT_EQ(menu->PageMarkers().size(), c.pages > 1 ? size_t(c.pages) : 0u) << c.what;
    EXPECT_EQ(menu->_LeftBtn->gameObject()->activeSelf(), c.pages > 1) << c.what;
    EXPECT_EQ(menu->_RightBtn->gameObject()->activeSelf(), c.pages > 1) << c.what;
    // Each case builds its menu under the same canvas, so the last one is removed first.
    E().DestroyImmediate(menu->gameObject());
  }
}

}  // namespace
