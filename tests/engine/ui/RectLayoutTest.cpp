// Rectangles of UI nodes against rectangles worked out by hand, on a 1280 x 720 screen.
#include <gtest/gtest.h>

#include "engine/ui/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Transform.h"
#include "UiFixture.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

// Builds small trees of canvases and nodes, sets their anchors, scale or camera, and compares the
// resulting world rectangles within a thousandth of a unit. On an overlay canvas world units are
// screen pixels counted from the bottom-left corner, so the expected numbers can be read as places
// on the screen. Screen and the list of canvas layers are shared by the whole program, so a change
// to them shows in canvases that already exist. The last tests check that shared state itself:
// layer order, orientation, safe area and cutouts.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class RectLayout : public uitest::UiFixture {};

TEST_F(RectLayout, OverlayCanvasCoversTheScreenInPixels) {
  engine::Canvas* canvas = RootCanvas("Canvas");
  ExpectRect(WorldRect(*RectOf(canvas)), {0, 0, 1280, 720});
  engine::Screen::SetResolution(800, 600);
  // The canvas itself was not touched, so its rectangle has to follow the screen.
  ExpectRect(WorldRect(*RectOf(canvas)), {0, 0, 800, 600});
  canvas->SetScaleFactor(2);
  // At a scale of 2, 800 x 600 pixels are 400 x 300 canvas units, measured from the pivot in the
  // middle. The world rectangle stays in pixels.
  ExpectRect(RectOf(canvas)->rect(), {-200, -150, 400, 300});
  ExpectRect(WorldRect(*RectOf(canvas)), {0, 0, 800, 600});
}

struct PlacementCase {
  const char* what;
  // Anchors and pivot are fractions, of the parent's rectangle and of the node's own; position and
  // size are in units.
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect world;  // inside a 400 x 200 parent centred on the screen: (440, 260) to (840, 460)
};

TEST_F(RectLayout, AnchorsPivotAndOffsetsPlaceTheRectangle) {
  // Size is the anchor span times the parent's size, plus sizeDelta; the pivot lands at the anchor
  // point plus anchoredPosition. For "stretched both ways" that is 400 - 40 = 360 by 200 - 60 =
  // 140, with the pivot at (630, 350). Taking off half the size gives the corner (450, 280).
  const PlacementCase cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {100, 50}, {600, 355, 100, 50}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 50}, {445, 265, 50, 50}},
      {"top-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {80, 40}, {750, 410, 80, 40}},
      {"stretched both ways", {0, 0}, {1, 1}, {.5f, .5f}, {-10, -10}, {-40, -60}, {450, 280, 360, 140}},
      {"stretched across, fixed height", {0, .5f}, {1, .5f}, {.5f, .5f}, {0, 0}, {-20, 30}, {450, 345, 380, 30}},
      {"pivot off centre moves the box, not the anchor", {.5f, .5f}, {.5f, .5f}, {0, 1}, {0, 0}, {100, 40},
       {640, 320, 100, 40}},
  };
  RectTransform* parent = Node("Parent", RectOf(RootCanvas("Canvas")), {400, 200});
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.what);
    RectTransform* child = Node(c.what, parent);
    child->SetAnchorMin(c.anchorMin);
    child->SetAnchorMax(c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetAnchoredPosition(c.anchoredPosition);
    child->SetSizeDelta(c.sizeDelta);
    ExpectRect(WorldRect(*child), c.world);
  }
}

TEST_F(RectLayout, OffsetsAreTheCornersAgainstTheAnchorArea) {
  RectTransform* parent = Node("Parent", RectOf(RootCanvas("Canvas")), {400, 200});
  RectTransform* child = Node("Child", parent);
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({1, 1});
  // Off centre on purpose: offsets are measured from the corners, so the pivot must not show in
  // the results.
  child->SetPivot({0.25f, 0.5f});
  child->SetOffsetMin({10, 20});
  child->SetOffsetMax({-30, -40});
  // Left is 440 + 10, bottom 260 + 20, right 840 - 30 and top 460 - 40.
  ExpectRect(WorldRect(*child), {450, 280, 360, 140});
  EXPECT_EQ(child->offsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(child->offsetMax(), (Vector2{-30, -40}));
  EXPECT_EQ(child->sizeDelta(), (Vector2{-40, -60}));

  // The anchors stay stretched over the parent's 400, so a width of 100 takes a sizeDelta of -300.
  child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_NEAR(child->rect().width, 100, 1e-4f);
  child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 30);
  // x is taken from the node itself and so is not tested here; the width of 100 must survive the
  // call on the other axis.
  ExpectRect(WorldRect(*child), {WorldRect(*child).x, 460 - 15 - 30, 100, 30});
}

TEST_F(RectLayout, NestingCarriesScaleRotationAndPosition) {
  RectTransform* outer = Node("Outer", RectOf(RootCanvas("Canvas")), {400, 200});
  outer->SetLocalScale({2, 2, 1});
  RectTransform* inner = Node("Inner", outer, {50, 20});
  inner->SetAnchorMin({1, 0});
  inner->SetAnchorMax({1, 0});
  inner->SetPivot({1, 0});
  // The outer box spans (240, 160) to (1040, 560) at scale 2; the inner one sits in its
  // bottom-right corner at twice its size.
  ExpectRect(WorldRect(*outer), {240, 160, 800, 400});
  ExpectRect(WorldRect(*inner), {940, 160, 100, 40});
  EXPECT_EQ(inner->WorldScale(), (Vector2{2, 2}));
  EXPECT_NEAR(inner->lossyScale().x, 2, 1e-5f);

  // Back to scale 1 first, or the turned corner would lie twice as far from the centre.
  outer->SetLocalScale({1, 1, 1});
  outer->SetLocalEulerAngles({0, 0, 90});
  // A quarter turn about the outer centre (640, 360): the inner box's bottom-right corner
  // (840, 260) goes to (740, 560).
  const auto corners = inner->GetWorldCorners();
  // Corner 3 is the bottom right one. Its offset from the centre, (200, -100), turns
  // counterclockwise into (100, 200).
  EXPECT_NEAR(corners[3].x, 740, 1e-3f);
  EXPECT_NEAR(corners[3].y, 560, 1e-3f);
}

TEST_F(RectLayout, ScreenPointsMapToLocalPointsThroughTheCanvasCamera) {
  engine::GameObject* cameraNode = engine::GameObject::Create("Camera");
  // Away from the origin, so that world and screen coordinates cannot agree by chance.
  cameraNode->AddComponent<engine::Transform>()->SetPosition({3, -2, -10});
  auto* camera = cameraNode->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(5);  // 72 pixels a unit on a 720-pixel-high screen

  for (bool withCamera : {false, true}) {
    SCOPED_TRACE(withCamera ? "camera canvas" : "overlay canvas");
    engine::Canvas* canvas = RootCanvas(withCamera ? "CameraCanvas" : "Overlay");
    if (withCamera) {
      canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
      canvas->SetWorldCamera(camera);
    }
    RectTransform* box = Node("Box", RectOf(canvas), {200, 100});
    box->SetAnchoredPosition({100, 50});
    const engine::Camera* through = canvas->EventCamera();
    EXPECT_EQ(through, withCamera ? camera : nullptr);

    // The box covers screen pixels (640, 360) to (840, 460) either way.
    Vector2 local;
    // The point is the box's top-right corner. The box is centred on (740, 410), and local points
    // are counted from its pivot there, which gives (100, 50).
    ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, {840, 460}, through, local));
    EXPECT_NEAR(local.x, 100, 1e-2f);
    EXPECT_NEAR(local.y, 50, 1e-2f);
    // One pixel inside the left edge at 640; the next check is one pixel outside it.
    EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(*box, {641, 361}, through));
    EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(*box, {639, 361}, through));
    const auto corners = box->GetWorldCorners();
    const Vector2 topRight = engine::RectTransformUtility::WorldToScreenPoint(through, corners[2]);
    EXPECT_NEAR(topRight.x, 840, 1e-2f);
    EXPECT_NEAR(topRight.y, 460, 1e-2f);
    if (withCamera) {
      // 840 lies 200 pixels right of the screen's centre, which is where the camera's x of 3
      // appears.
      EXPECT_NEAR(corners[2].x, 3 + 200.0f / 72, 1e-4f);
    }
    // Leaves just one of the two canvases active at a time.
    canvas->gameObject()->SetActive(false);
  }
}

TEST_F(RectLayout, CanvasLayersSortByOrderAndNestedCanvasesInheritUnlessOverriding) {
  engine::Canvas* top = RootCanvas("Top", 10);
  engine::Canvas* bottom = RootCanvas("Bottom", -5);
  engine::Canvas* middle = RootCanvas("Middle", 0);
  engine::GameObject* nestedNode = Node("Nested", RectOf(bottom))->gameObject();
  auto* nested = nestedNode->AddComponent<engine::Canvas>();
  nested->SetSortingOrder(20);
  // The 20 is stored but has no effect yet: a nested canvas answers with its root's order and is
  // missing from the layers below.
  EXPECT_EQ(nested->sortingOrder(), -5);
  EXPECT_EQ(nested->rootCanvas(), bottom);
  EXPECT_EQ(engine::Canvas::SortedLayers(), (std::vector<engine::Canvas*>{bottom, middle, top}));

  nested->SetOverrideSorting(true);
  // The order was not set again, so this is the 20 stored earlier.
  EXPECT_EQ(nested->sortingOrder(), 20);
  EXPECT_EQ(engine::Canvas::SortedLayers(), (std::vector<engine::Canvas*>{bottom, middle, top, nested}));

  // Two ways out of the list: a disabled component and an inactive node. Nested stays, as its own
  // root is still active.
  middle->SetEnabled(false);
  top->gameObject()->SetActive(false);
  EXPECT_EQ(engine::Canvas::SortedLayers(), (std::vector<engine::Canvas*>{bottom, nested}));
}

TEST_F(RectLayout, ScreenReportsOrientationChangesOnceAndDefaultsTheSafeArea) {
  std::vector<engine::ScreenOrientation> seen;
  auto handler = engine::Delegate<void(engine::ScreenOrientation)>::Bind(
      &seen, [&seen](engine::ScreenOrientation o) { seen.push_back(o); });
  engine::Screen::orientationChanged().Add(handler);
  engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);  // unchanged
  engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
  engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
  EXPECT_EQ(seen, (std::vector<engine::ScreenOrientation>{engine::ScreenOrientation::Portrait}));

  engine::Screen::SetResolution(1080, 2400);
  // With no safe area set for this size, the whole screen is given.
  EXPECT_EQ(engine::Screen::safeArea(), (Rect{0, 0, 1080, 2400}));
  engine::Screen::SetSafeArea({0, 80, 1080, 2250});
  EXPECT_EQ(engine::Screen::safeArea(), (Rect{0, 80, 1080, 2250}));
  engine::Screen::SetDpi(420);
  EXPECT_EQ(engine::Screen::dpi(), 420);
}

TEST_F(RectLayout, CutoutsAreTheMarginsTheSafeAreaLeaves) {
  engine::Screen::SetResolution(1080, 2400);
  // Margins are compared as a list, top before bottom. In the third case the safe area ends at 80
  // + 2250 = 2330, leaving 70 above it and 80 below.
  const struct {
    Rect safe;
    std::vector<Rect> cutouts;
  } cases[] = {
      {{0, 0, 1080, 2400}, {}},
      {{0, 0, 1080, 2300}, {{0, 2300, 1080, 100}}},
      {{0, 80, 1080, 2250}, {{0, 2330, 1080, 70}, {0, 0, 1080, 80}}},
      {{90, 0, 990, 2400}, {{0, 0, 90, 2400}}},
      {{0, 0, 1000, 2400}, {{1000, 0, 80, 2400}}},
  };
  for (const auto& c : cases) {
    engine::Screen::SetSafeArea(c.safe);
    EXPECT_EQ(engine::Screen::cutouts(), c.cutouts) << c.safe.x << "," << c.safe.y;
  }
  // Each name written out must read back as the same value.
  for (auto o : {engine::ScreenOrientation::Portrait, engine::ScreenOrientation::PortraitUpsideDown,
                 engine::ScreenOrientation::LandscapeLeft, engine::ScreenOrientation::LandscapeRight})
    EXPECT_EQ(engine::ParseScreenOrientation(engine::ToString(o)), o);
  // A name that only resembles a known one is refused, not matched to the nearest.
  EXPECT_FALSE(engine::ParseScreenOrientation("landscape"));
  EXPECT_FALSE(engine::ParseScreenOrientation("Unknown"));
}

}  // namespace
