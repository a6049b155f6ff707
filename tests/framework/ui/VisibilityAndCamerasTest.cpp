// Rows that report coming into and leaving the visible area (changes only, never the first
// state), the corner that decides per axis, canvases that take their camera, and a node that
// destroys itself from a template's event.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFixture.h"
#include "framework/ui/DestroyGameObject.h"
#include "framework/ui/UiCanvasCamera.h"
#include "framework/ui/UiVisibilityChangeNotify.h"

namespace {

using engine::GameObject;
using namespace VantrelGames;

class Watchers : public uitest::UiFixture {
protected:
  Watchers() { canvas = RectOf(RootCanvas("Canvas")); }

  void Listen(UiVisibilityWatcher* watcher) {
    watcher->OnVisibilityChangeEvent = UiVisibilityWatcher::VisibilityChanged::Bind(
        this, [this](UiVisibilityWatcher* w, bool visible) { heard.emplace_back(w, visible); });
  }

  engine::RectTransform* canvas = nullptr;
  std::vector<std::pair<UiVisibilityWatcher*, bool>> heard;
};

TEST_F(Watchers, AMaskedRowReportsFalseThenTrueAfterScrollingOutAndBack) {
  using Direction = UiVisibilityChangeNotifyMasked::ScrollDirection;
  // The visible area spans 100..300 on both axes; the row is 100 x 40, placed by its bottom-left corner.
  struct Case {
    const char* name;
    Direction direction;
    engine::Vector2 seen, out;
  };
  const Case cases[] = {{"vertical, scrolled up out of the area", Direction::Vertical, {120, 200}, {120, 400}},
                        {"horizontal, scrolled left out of the area", Direction::Horizontal, {120, 200}, {-100, 200}},
                        {"horizontal, only the bottom-right corner inside", Direction::Horizontal, {50, 200}, {350, 200}},
                        {"vertical, only the bottom-left corner inside", Direction::Vertical, {120, 280}, {120, 20}}};
  engine::RectTransform* area = Placed("Area", canvas, {100, 100}, {200, 200});
  for (const Case& c : cases) {
    heard.clear();
    engine::RectTransform* row = Placed("Row", canvas, c.seen, {100, 40});
    auto* watcher = row->gameObject()->AddComponent<UiVisibilityChangeNotifyMasked>();
    watcher->_ScrollDirection = c.direction;
    watcher->_MaskedRectTransform = area;
    Listen(watcher);
    RunFor(0.3, 0.1);
    EXPECT_TRUE(watcher->pIsVisible()) << c.name;
    EXPECT_TRUE(heard.empty()) << c.name << ": the first state is not reported";
    row->SetAnchoredPosition(c.out);
    RunFor(0.3, 0.1);
    EXPECT_FALSE(watcher->pIsVisible()) << c.name;
    row->SetAnchoredPosition(c.seen);
    RunFor(0.3, 0.1);
    const std::vector<std::pair<UiVisibilityWatcher*, bool>> expected{{watcher, false}, {watcher, true}};
    EXPECT_EQ(heard, expected) << c.name;
    E().DestroyImmediate(row->gameObject());
  }
}

// The rows of a list share where their content node stands in a frame: each frame that moves the
// content is seen by every row in the next one.
TEST_F(Watchers, RowsOfAMovingContentNodeReportInTheFrameAfterEachMove) {
  engine::RectTransform* area = Placed("Area", canvas, {100, 100}, {200, 200});
  engine::RectTransform* content = Placed("Content", area, {0, 0}, {200, 200});
  std::vector<UiVisibilityChangeNotifyMasked*> rows;
  for (int i = 0; i < 3; ++i) {
    engine::RectTransform* row = Placed("Row", content, {10, 10 + 60.0f * float(i)}, {100, 40});
    auto* watcher = row->gameObject()->AddComponent<UiVisibilityChangeNotifyMasked>();
    watcher->_MaskedRectTransform = area;
    Listen(watcher);
    rows.push_back(watcher);
  }
  Step();
  // Rows stand 10, 70 and 130 up the content, 40 high; the area is 200 high.
  struct Case {
    float contentY;
    bool seen[3];
  };
  const Case cases[] = {{100, {true, true, false}}, {200, {false, false, false}}, {-120, {false, false, true}}, {0, {true, true, true}}};
  for (const Case& c : cases) {
    content->SetAnchoredPosition({0, c.contentY});
    Step();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[size_t(i)]->pIsVisible(), c.seen[i]) << "content at " << c.contentY << ", row " << i;
  }
  EXPECT_EQ(heard.size(), 6u) << "each change told once";
}

// A row that has been still for some frames is tested again when anything it stands by changes:
// itself, its list's rectangle, its parent, the area, or a turn or scale above it.
TEST_F(Watchers, AStillRowIsTestedAgainWhenWhatPlacesItChanges) {
  struct List {
    engine::RectTransform *area, *content, *row, *elsewhere;
    UiVisibilityChangeNotifyMasked* watcher;
  };
  struct Case {
    const char* what;
    std::function<void(List&)> change;
    bool seen;
  };
  const Case cases[] = {
      {"nothing", [](List&) {}, true},
      {"the row moved itself", [](List& l) { l.row->SetAnchoredPosition({10, 400}); }, false},
      {"the row anchored to the content's bottom",
       [](List& l) {
         l.row->SetAnchorMin({0, 0});
         l.row->SetAnchorMax({0, 0});
       },
       false},
      // The row hangs from the content's top edge: a taller content lifts it out.
      {"the content grew", [](List& l) { l.content->SetSizeDelta({200, 600}); }, false},
      {"the content scrolled", [](List& l) { l.content->SetAnchoredPosition({0, 300}); }, false},
      {"the content scaled up", [](List& l) { l.content->SetLocalScale({1, 3, 1}); }, false},
      {"the content turned over", [](List& l) { l.content->SetLocalEulerAngles({0, 0, 180}); }, false},
      // About its bottom-left corner, swinging the row out to the area's left.
      {"the content turned a quarter", [](List& l) { l.content->SetLocalEulerAngles({0, 0, 90}); }, false},
      {"the row moved to another list", [](List& l) { l.row->gameObject()->SetParent(l.elsewhere->gameObject()); }, false},
      {"the area shrank below the row", [](List& l) { l.area->SetSizeDelta({200, 100}); }, false},
      {"the watcher took another area", [](List& l) { l.watcher->_MaskedRectTransform = l.elsewhere; }, false},
  };
  for (const Case& c : cases) {
    heard.clear();
    List l{};
    l.area = Placed("Area", canvas, {100, 100}, {200, 200});
    l.content = Placed("Content", l.area, {0, 0}, {200, 200});
    l.elsewhere = Placed("Elsewhere", canvas, {600, 400}, {200, 200});
    l.row = Placed("Row", l.content, {10, -50}, {100, 40});
    l.row->SetAnchorMin({0, 1});
    l.row->SetAnchorMax({0, 1});
    auto* watcher = l.row->gameObject()->AddComponent<UiVisibilityChangeNotifyMasked>();
    watcher->_MaskedRectTransform = l.area;
    l.watcher = watcher;
    Listen(watcher);
    RunFor(0.3, 0.1);
    ASSERT_TRUE(watcher->pIsVisible()) << c.what;
    c.change(l);
    RunFor(0.2, 0.1);
    EXPECT_EQ(watcher->pIsVisible(), c.seen) << c.what;
    EXPECT_EQ(heard.size(), c.seen ? 0u : 1u) << c.what;
    E().DestroyImmediate(l.area->gameObject());
    E().DestroyImmediate(l.elsewhere->gameObject());
  }
}

// More lists scrolling under one area than the watchers keep shared maps for: each row is still
// tested against its own list's content, however the lists take turns at the kept maps.
TEST_F(Watchers, ManyListsUnderOneAreaEachSeeTheirOwnContent) {
  constexpr int kLists = 7;
  engine::RectTransform* area = Placed("Area", canvas, {100, 100}, {200, 200});
  std::vector<engine::RectTransform*> contents;
  std::vector<UiVisibilityChangeNotifyMasked*> rows;
  for (int i = 0; i < kLists; ++i) {
    contents.push_back(Placed("Content", area, {0, 0}, {200, 200}));
    engine::RectTransform* row = Placed("Row", contents.back(), {10, 10}, {100, 40});
    auto* watcher = row->gameObject()->AddComponent<UiVisibilityChangeNotifyMasked>();
    watcher->_MaskedRectTransform = area;
    rows.push_back(watcher);
  }
  Step();
  // Each frame scrolls every list, every other one out of the area and the rest back into it, the
  // other way round from the frame before.
  for (int frame = 0; frame < 12; ++frame) {
    const auto shown = [frame](int list) { return (frame + list) % 2 == 0; };
    for (int i = 0; i < kLists; ++i)
      contents[size_t(i)]->SetAnchoredPosition({0, shown(i) ? float(frame) : 400.0f + float(frame)});
    Step();
    for (int i = 0; i < kLists; ++i)
      EXPECT_EQ(rows[size_t(i)]->pIsVisible(), shown(i)) << "frame " << frame << ", list " << i;
  }
}

TEST_F(Watchers, TheOtherAxisCornerDoesNotCount) {
  using Direction = UiVisibilityChangeNotifyMasked::ScrollDirection;
  engine::RectTransform* area = Placed("Area", canvas, {100, 100}, {200, 200});
  // The top-left corner is left of the area and the bottom-right inside: horizontal lists see it,
  // vertical ones do not.
  for (auto [direction, visible] : {std::pair{Direction::Horizontal, true}, std::pair{Direction::Vertical, false}}) {
    engine::RectTransform* row = Placed("Row", canvas, {50, 200}, {100, 40});
    auto* watcher = row->gameObject()->AddComponent<UiVisibilityChangeNotifyMasked>();
    watcher->_ScrollDirection = direction;
    watcher->_MaskedRectTransform = area;
    EXPECT_EQ(watcher->pIsVisible(), visible) << "read before its first frame";
    E().DestroyImmediate(row->gameObject());
  }
}

TEST_F(Watchers, ARowOfAScrollViewEvaluatesWhenTheViewMoves) {
  engine::RectTransform* view = Placed("View", canvas, {100, 100}, {200, 200});
  view->gameObject()->AddComponent<engine::Image>();
  engine::RectTransform* content = Placed("Content", view, {0, 0}, {200, 600});
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  scroll->horizontal = false;
  scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
  engine::RectTransform* row = Placed("Row", content, {10, 150}, {100, 40});
  auto* watcher = row->gameObject()->AddComponent<UiVisibilityChangeNotify>();
  watcher->_ScrollRect = scroll;
  Listen(watcher);
  RunFor(0.2, 0.1);
  EXPECT_TRUE(watcher->pIsVisible());
  content->SetAnchoredPosition({0, 300});  // the row goes above the view
  RunFor(0.2, 0.1);
  EXPECT_FALSE(watcher->pIsVisible());
  content->SetAnchoredPosition({0, 30});  // only its bottom-left corner is inside: a vertical list sees it
  RunFor(0.2, 0.1);
  const std::vector<std::pair<UiVisibilityWatcher*, bool>> expected{{watcher, false}, {watcher, true}};
  EXPECT_EQ(heard, expected);
  // Without a move of the view nothing is evaluated.
  row->SetAnchoredPosition({10, 900});
  RunFor(0.2, 0.1);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Watchers, CanvasesTakeTheirCamera) {
  auto* main = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  auto* side = GameObject::Create("Side Camera")->AddComponent<engine::Camera>();
  side->SetIsMain(false);
  struct Case {
    const char* name;
    engine::Camera* given;
    engine::Camera* expected;
  };
  const Case cases[] = {{"a set camera", side, side}, {"none set: the main one", nullptr, main}};
  for (const Case& c : cases) {
    GameObject* node = GameObject::Create("Canvas");
    node->SetActive(false);
    auto* canvas = node->AddComponent<engine::Canvas>();
    node->AddComponent<UiAttachCamera>()->_Camera = c.given;
    node->SetActive(true);
    EXPECT_EQ(canvas->worldCamera(), c.expected) << c.name;
  }

  // The canvas camera follows the main camera of each loaded scene.
  engine::Canvas* hud = RootCanvas("HUD");
  hud->gameObject()->DontDestroyOnLoad();
  hud->gameObject()->AddComponent<UiCanvasCamera>();
  EXPECT_EQ(hud->worldCamera(), main) << "at once";
  engine::Camera* next = nullptr;
  E().RegisterScene("lobby", [&next](const engine::Scene&) {
    next = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  });
  E().LoadScene("lobby");
  Step();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(hud->worldCamera(), next);
  E().DestroyImmediate(hud->gameObject());
  E().LoadScene("lobby");
  Step();  // the destroyed watcher has left the scene-loaded event
}

TEST_F(Watchers, DestroyMeTakesTheNodeAtTheEndOfTheFrame) {
  GameObject* node = GameObject::Create("Banner");
  auto* destroy = node->AddComponent<DestroyGameObject>();
  engine::Handle<GameObject> alive(node);
  EXPECT_TRUE(destroy->CallOperation("DestroyMe"));
  EXPECT_TRUE(alive) << "not before the end of the frame";
  Step();
  EXPECT_FALSE(alive);
}

}  // namespace
