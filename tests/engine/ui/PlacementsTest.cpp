// Placements worked out in one walk down the tree against the ones read by following the values up
// it, over trees that stretch, turn, scale, skip a level without a rectangle or sit on a scaled
// canvas; and the ancestor placed on the way.
#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/Placements.h"
#include "engine/ui/Transform.h"
#include "UiFixture.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

class Placements : public uitest::UiFixture {};

void ExpectSame(const RectTransform::Placement& p, const RectTransform& rect, const char* what) {
  const engine::Affine2 world = rect.LocalToWorld();
  const engine::Rect own = rect.rect();
  EXPECT_FLOAT_EQ(p.world.a, world.a) << what;
  EXPECT_FLOAT_EQ(p.world.b, world.b) << what;
  EXPECT_FLOAT_EQ(p.world.c, world.c) << what;
  EXPECT_FLOAT_EQ(p.world.d, world.d) << what;
  EXPECT_FLOAT_EQ(p.world.tx, world.tx) << what;
  EXPECT_FLOAT_EQ(p.world.ty, world.ty) << what;
  EXPECT_FLOAT_EQ(p.rect.x, own.x) << what;
  EXPECT_FLOAT_EQ(p.rect.y, own.y) << what;
  EXPECT_FLOAT_EQ(p.rect.width, own.width) << what;
  EXPECT_FLOAT_EQ(p.rect.height, own.height) << what;
}

TEST_F(Placements, AWalkDownPlacesNodesAsReadingUpTheTreeDoes) {
  // Canvas > Outer > List > Row, the row stretched across the top of the list.
  struct Tree {
    engine::Canvas* canvas;
    RectTransform *outer, *list, *row;
  };
  struct Case {
    const char* what;
    std::function<void(Tree&)> shape;
  };
  const Case cases[] = {
      {"as built", [](Tree&) {}},
      {"the list resized", [](Tree& t) { t.list->SetSizeDelta({500, 300}); }},
      {"the outer node turned and the list scaled",
       [](Tree& t) {
         t.outer->SetLocalEulerAngles({0, 0, 30});
         t.list->SetLocalScale({2, 0.5f, 1});
       }},
      {"the row turned", [](Tree& t) { t.row->SetLocalEulerAngles({0, 0, -45}); }},
      {"a node without a rectangle between the outer node and the list",
       [](Tree& t) {
         engine::GameObject* bare = engine::GameObject::Create("Bare", t.outer->gameObject());
         t.list->gameObject()->SetParent(bare);
       }},
      {"the screen resized and the canvas scaled",
       [](Tree& t) {
         engine::Screen::SetResolution(800, 600);
         t.canvas->SetScaleFactor(2);
       }},
  };
  for (const Case& c : cases) {
    engine::Screen::Reset();
    Tree t{};
    t.canvas = RootCanvas("Canvas");
    t.outer = Placed("Outer", RectOf(t.canvas), {100, 100}, {600, 400});
    t.list = Placed("List", t.outer, {20, 30}, {400, 200});
    t.row = Node("Row", t.list, {0, 40});
    t.row->SetAnchorMin({0, 1});
    t.row->SetAnchorMax({1, 1});
    t.row->SetAnchoredPosition({0, -20});
    c.shape(t);
    RectTransform::Placement outer;
    bool found = false;
    ExpectSame(engine::Placements::Of(*t.row, t.outer, &outer, &found), *t.row, c.what);
    ExpectSame(engine::Placements::Of(*t.list), *t.list, c.what);
    // The outer node is on the way down unless a node without a rectangle cut the walk short.
    const bool cut = t.list->gameObject()->GetParent() != t.outer->gameObject();
    EXPECT_EQ(found, !cut) << c.what;
    if (found) ExpectSame(outer, *t.outer, c.what);
    E().DestroyImmediate(t.canvas->gameObject());
  }
}

TEST_F(Placements, AnAncestorOffTheWayIsNotFound) {
  engine::Canvas* canvas = RootCanvas("Canvas");
  RectTransform* list = Placed("List", RectOf(canvas), {10, 10}, {400, 200});
  RectTransform* row = Placed("Row", list, {10, 10}, {50, 20});
  RectTransform* elsewhere = Placed("Elsewhere", RectOf(canvas), {500, 10}, {100, 100});
  RectTransform::Placement unused;
  bool found = true;
  ExpectSame(engine::Placements::Of(*row, elsewhere, &unused, &found), *row, "another branch");
  EXPECT_FALSE(found);
}

}  // namespace
