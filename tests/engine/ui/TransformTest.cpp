// A node's own change count, which code that placed it reads to tell it has not moved: every setter
// that moves, turns, scales or resizes it adds to it, and a value set again as it was does not. The
// turn kept with the angles places the node as its angle does, however it was set.
#include <functional>

#include <gtest/gtest.h>

#include "engine/math/Affine2.h"
#include "engine/ui/Transform.h"
#include "UiFixture.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

class Transforms : public uitest::UiFixture {};

TEST_F(Transforms, EverySetterThatMovesANodeCountsAChange) {
  struct Case {
    const char* what;
    // Takes the node by reference and makes the one change under test. Some cases read the node's
    // present value first, so that only a single part differs or nothing does.
    std::function<void(RectTransform&)> change;
    // False for a value set again as it was, where both counts must stay exactly the same.
    bool counted;
    // A change of the Euler angles alone, which leaves the count of the other changes.
    bool turnOnly = false;
  };
  const Case cases[] = {
      {"local position", [](RectTransform& r) { r.SetLocalPosition({5, 6, 0}); }, true},
      {"depth only", [](RectTransform& r) { r.SetLocalPosition({r.localPosition().x, r.localPosition().y, 3}); }, true},
      {"world position", [](RectTransform& r) { r.SetPosition({400, 300, 0}); }, true},
      {"local turn", [](RectTransform& r) { r.SetLocalEulerAngles({0, 0, 30}); }, true, true},
      {"turn about x only", [](RectTransform& r) { r.SetLocalEulerAngles({20, 0, 0}); }, true, true},
      {"world turn", [](RectTransform& r) { r.SetEulerAngles({0, 0, 90}); }, true, true},
      {"scale", [](RectTransform& r) { r.SetLocalScale({2, 2, 1}); }, true},
      {"anchor min", [](RectTransform& r) { r.SetAnchorMin({0, 0}); }, true},
      {"anchor max", [](RectTransform& r) { r.SetAnchorMax({1, 1}); }, true},
      {"pivot", [](RectTransform& r) { r.SetPivot({0, 0}); }, true},
      {"anchored position", [](RectTransform& r) { r.SetAnchoredPosition({7, 8}); }, true},
      {"size", [](RectTransform& r) { r.SetSizeDelta({50, 60}); }, true},
      {"offset min", [](RectTransform& r) { r.SetOffsetMin({-10, -10}); }, true},
      {"size along an axis", [](RectTransform& r) { r.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 12); }, true},
      {"inset from an edge", [](RectTransform& r) { r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 4, 30); }, true},
      {"turn with its cosine and sine", [](RectTransform& r) { r.SetLocalEulerAngles({0, 0, 90}, 0, 1); }, true, true},
      {"the same anchored position again", [](RectTransform& r) { r.SetAnchoredPosition(r.anchoredPosition()); }, false},
      {"the same size again", [](RectTransform& r) { r.SetSizeDelta(r.sizeDelta()); }, false},
  };
  RectTransform* canvas = RectOf(RootCanvas("Canvas"));
  for (const Case& c : cases) {
    // Each case gets a new node, so its change starts from the same state and does not depend on
    // the cases before it.
    RectTransform* node = Node("Node", canvas, {100, 100});
    // Read only after the node is built, because giving it its size already counts. The tests
    // compare with these values and not with zero.
    const uint64_t before = node->changes(), unturnedBefore = node->unturnedChanges();
    c.change(*node);
    // Only growth is asked for here, so a setter may add more than one when it changes several
    // things.
    if (c.counted)
      EXPECT_GT(node->changes(), before) << c.what;
    else
      EXPECT_EQ(node->changes(), before) << c.what;
    // A turn raises the full count but must leave this one alone, so code that cares only about
    // place, size and scale can tell that nothing it uses has changed.
    if (c.counted && !c.turnOnly)
      EXPECT_GT(node->unturnedChanges(), unturnedBefore) << c.what;
    else
      EXPECT_EQ(node->unturnedChanges(), unturnedBefore) << c.what;
    E().DestroyImmediate(node->gameObject());
  }
  // A node without a layout rectangle counts its changes too.
  auto* plain = engine::GameObject::Create("Plain")->AddComponent<engine::Transform>();
  const uint64_t before = plain->changes();
  plain->SetLocalPosition({1, 2, 0});
  plain->SetLocalEulerAngles({0, 0, 10});
  plain->SetLocalScale({3, 3, 1});
  // Exact here: the move, the turn and the scale add one each.
  EXPECT_EQ(plain->changes(), before + 3);
}

// The map to the parent follows the last angle set, by whichever setter, back to unturned.
TEST_F(Transforms, TheKeptTurnFollowsEveryAngleSet) {
  struct Case {
    const char* what;
    // Receives the node and then its parent, since a world angle depends on how the parent is
    // turned.
    std::function<void(RectTransform&, RectTransform&)> turn;
    // The local z angle as it must read back, not brought into a single turn: 400 stays 400,
    // though it places the node as 40 does.
    float expected;
  };
  const Case cases[] = {
      {"turned locally", [](RectTransform& n, RectTransform&) { n.SetLocalEulerAngles({0, 0, 30}); }, 30},
      {"turned and back to upright",
       [](RectTransform& n, RectTransform&) {
         n.SetLocalEulerAngles({0, 0, 30});
         // Had the cosine and sine of 30 degrees been kept from the call before, the angle would
         // read 0 while the map still turned the node.
         n.SetLocalEulerAngles({0, 0, 0});
       },
       0},
      {"turned past a whole turn", [](RectTransform& n, RectTransform&) { n.SetLocalEulerAngles({0, 0, 400}); }, 400},
      {"x changed after z", [](RectTransform& n, RectTransform&) {
         n.SetLocalEulerAngles({0, 0, -45});
         // Only x differs from the call before, and the map must still turn by the -45 about z.
         n.SetLocalEulerAngles({10, 0, -45});
       },
       -45},
      {"world angle under a turned parent",
       [](RectTransform& n, RectTransform& parent) {
         // The parent has to be turned first: the world angle of 90 is then stored as 90 - 20 = 70
         // in the node.
         parent.SetLocalEulerAngles({0, 0, 20});
         n.SetEulerAngles({0, 0, 90});
       },
       70},
      {"given with its cosine and sine", [](RectTransform& n, RectTransform&) {
         // The cosine comes before the sine: 0.5 and 0.8660254 for 60 degrees.
         n.SetLocalEulerAngles({0, 0, 60}, 0.5f, 0.8660254f);
       },
       60},
  };
  RectTransform* canvas = RectOf(RootCanvas("Canvas"));
  for (const Case& c : cases) {
    RectTransform* parent = Node("Parent", canvas, {300, 300});
    RectTransform* node = Node("Node", parent, {100, 50});
    // With equal scales, scaling before or after the turn would give the same map. Scales of 2 and
    // 3 make a wrong order show.
    node->SetLocalScale({2, 3, 1});
    c.turn(*node, *parent);
    EXPECT_FLOAT_EQ(node->localEulerAngles().z, c.expected) << c.what;
    // The position is taken from the node itself, so the comparison tests the turn and the scale
    // and not the layout.
    const Vector3 at = node->localPosition();
    // Built from the angle alone, so it does not share the cosine and sine that the node keeps.
    const engine::Affine2 want = engine::Affine2::TRS({at.x, at.y}, c.expected, {2, 3});
    const engine::Affine2 got = node->LocalToParent();
    // The turned and scaled terms get a small tolerance, since a cosine and sine given by the
    // caller are rounded. The offsets involve no turn and are compared more tightly.
    EXPECT_NEAR(got.a, want.a, 1e-5) << c.what;
    EXPECT_NEAR(got.b, want.b, 1e-5) << c.what;
    EXPECT_NEAR(got.c, want.c, 1e-5) << c.what;
    EXPECT_NEAR(got.d, want.d, 1e-5) << c.what;
    EXPECT_FLOAT_EQ(got.tx, want.tx) << c.what;
    EXPECT_FLOAT_EQ(got.ty, want.ty) << c.what;
    E().DestroyImmediate(parent->gameObject());
  }
}

}  // namespace
