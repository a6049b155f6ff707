// Anchor and pivot presets, world rectangles, overlap tests and areas against values worked out by
// hand on a 1280 x 720 overlay canvas (world units are screen pixels).
#include <gtest/gtest.h>

#include "engine/ui/Camera.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFixture.h"
#include "framework/ui/RectTransformExtensions.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using VantrelGames::AnchorPresets;
using VantrelGames::PivotPresets;
using VantrelGames::RectTransformExtensions;

class RectExtensions : public uitest::UiFixture {
protected:
  // Runs while the fixture is being constructed, after its base, so every test body starts with
  // the canvas in place.
  RectTransform* canvas = RectOf(RootCanvas("Canvas"));
};

struct AnchorCase {
  AnchorPresets preset;
  Vector2 min, max;
  // Expected size after the call; every node starts at 30 x 40.
  Vector2 sizeAfter;
};

TEST_F(RectExtensions, SetAnchorPutsTheOffsetThenThePresetAnchors) {
  // Stretching along one axis leaves the size alone; only StretchAll clears it, so that the rect
  // matches its parent exactly.
  const AnchorCase cases[] = {
      {AnchorPresets::TopLeft, {0, 1}, {0, 1}, {30, 40}},
      {AnchorPresets::TopCenter, {0.5f, 1}, {0.5f, 1}, {30, 40}},
      {AnchorPresets::TopRight, {1, 1}, {1, 1}, {30, 40}},
      {AnchorPresets::MiddleLeft, {0, 0.5f}, {0, 0.5f}, {30, 40}},
      {AnchorPresets::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 40}},
      {AnchorPresets::MiddleRight, {1, 0.5f}, {1, 0.5f}, {30, 40}},
      {AnchorPresets::BottomLeft, {0, 0}, {0, 0}, {30, 40}},
      {AnchorPresets::BottomCenter, {0.5f, 0}, {0.5f, 0}, {30, 40}},
      {AnchorPresets::BottomRight, {1, 0}, {1, 0}, {30, 40}},
      {AnchorPresets::VertStretchLeft, {0, 0}, {0, 1}, {30, 40}},
      {AnchorPresets::VertStretchRight, {1, 0}, {1, 1}, {30, 40}},
      {AnchorPresets::VertStretchCenter, {0.5f, 0}, {0.5f, 1}, {30, 40}},
      {AnchorPresets::HorStretchTop, {0, 1}, {1, 1}, {30, 40}},
      {AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}, {30, 40}},
      {AnchorPresets::HorStretchBottom, {0, 0}, {1, 0}, {30, 40}},
      {AnchorPresets::StretchAll, {0, 0}, {1, 1}, {0, 0}},
      // No anchors of its own, and a value outside the presets: only the position moves.
      {AnchorPresets::BottomStretch, {0.2f, 0.3f}, {0.6f, 0.7f}, {30, 40}},
      {static_cast<AnchorPresets>(42), {0.2f, 0.3f}, {0.6f, 0.7f}, {30, 40}},
  };
  for (const AnchorCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.preset));
    RectTransform* rect = Node("r", canvas, {30, 40});
    // These starting anchors match no preset, so a preset that sets nothing can be told from one
    // that sets its own values.
    rect->SetAnchorMin({0.2f, 0.3f});
    rect->SetAnchorMax({0.6f, 0.7f});
    RectTransformExtensions::SetAnchor(rect, c.preset, 10, 20);
    EXPECT_EQ(rect->anchorMin(), c.min);
    EXPECT_EQ(rect->anchorMax(), c.max);
    EXPECT_EQ(rect->sizeDelta(), c.sizeAfter);
    // Holds for every row, including those that leave the anchors untouched.
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{10, 20}));
  }
}

TEST_F(RectExtensions, PivotPresetsRoundTripAndAnOddPivotReadsAsMiddleCenter) {
  RectTransform* rect = Node("r", canvas);
  // Listed in enumerator order, since the loop casts the index to a preset: top row left to right,
  // then middle, then bottom. Reordering either side breaks the match.
  const Vector2 pivots[] = {{0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}};
  for (int i = 0; i < 9; ++i) {
    RectTransformExtensions::SetPivot(rect, static_cast<PivotPresets>(i));
    EXPECT_EQ(rect->pivot(), pivots[i]);
    EXPECT_EQ(RectTransformExtensions::GetPivot(rect->gameObject()), static_cast<PivotPresets>(i));
  }
  // A value outside the presets is ignored, so the pivot keeps (1, 0) from the last pass of the
  // loop.
  RectTransformExtensions::SetPivot(rect, static_cast<PivotPresets>(12));
  EXPECT_EQ(rect->pivot(), (Vector2{1, 0}));

  rect->SetPivot({0.25f, 0.5f});
  mLogs.Clear();
  // The failed lookup is logged as an exception but not thrown, and the caller still gets a usable
  // preset.
  EXPECT_EQ(RectTransformExtensions::GetPivot(rect), PivotPresets::MiddleCenter);
  EXPECT_TRUE(mLogs.Contains("Could not find Pivot", engine::LogKind::Exception));
}

TEST_F(RectExtensions, SizesAndWorldPlaces) {
  // A 200 x 100 node at (100, 50) with its pivot at the bottom-left, scaled twice.
  RectTransform* rect = Placed("r", canvas, {100, 50}, {200, 100});
  // The pivot stays at the bottom-left, so the node grows right and up from (100, 50). The world
  // position checked below is the middle of the rect, not the pivot: 100 + 300 / 2 = 250 and 50 +
  // 80 / 2 = 90.
  RectTransformExtensions::Width(rect, 300);
  RectTransformExtensions::Height(rect, 80);
  EXPECT_EQ(RectTransformExtensions::GetSize(rect), (Vector2{300, 80}));
  EXPECT_EQ(RectTransformExtensions::GetWorldPosition(rect), (engine::Vector3{250, 90, 0}));

  // The world rectangle is centred on the node's position, so a corner pivot shifts it.
  rect->SetLocalScale({2, 2, 1});
  // Scaling by 2 turns 300 x 80 into 600 x 160. Centred on (100, 50), it starts at (-200, -30).
  const Rect world = RectTransformExtensions::WorldRect(rect);
  EXPECT_EQ(world, (Rect{100 - 300, 50 - 80, 600, 160}));
}

struct OverlapCase {
  const char* what;
  Vector2 aAt, aSize, bAt, bSize;
  bool overlaps;
  float area;  // of a inside b shrunk by one pixel on each side
};

TEST_F(RectExtensions, OverlapTestsAndAreas) {
  // For equal rectangles, b shrinks from 300..400 by 300..350 to 301..399 by 301..349, which
  // leaves 98 x 48. In the third row a starts at x = 350, so the width left is 399 - 350 = 49.
  // Rectangles that merely share an edge do not count as overlapping.
  const OverlapCase cases[] = {
      {"equal rectangles", {300, 300}, {100, 50}, {300, 300}, {100, 50}, true, 98 * 48},
      {"a inside b", {310, 310}, {20, 10}, {300, 300}, {100, 50}, true, 20 * 10},
      {"a across b's right edge", {350, 300}, {100, 50}, {300, 300}, {100, 50}, true, 49 * 48},
      {"touching edges", {400, 300}, {100, 50}, {300, 300}, {100, 50}, false, 0},
      {"apart", {600, 600}, {10, 10}, {300, 300}, {100, 50}, false, 0},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.what);
    RectTransform* a = Placed("a", canvas, c.aAt, c.aSize);
    RectTransform* b = Placed("b", canvas, c.bAt, c.bSize);
    // The world rectangle is centred on the node's position, so it matches the drawn one only with
    // a centred pivot. Changing the pivot alone would shift the node, hence the half size added to
    // the position below, which puts the bottom-left corner back where the table says.
    a->SetPivot({0.5f, 0.5f});
    b->SetPivot({0.5f, 0.5f});
    a->SetAnchoredPosition(c.aAt + c.aSize / 2);
    b->SetAnchoredPosition(c.bAt + c.bSize / 2);
    EXPECT_EQ(RectTransformExtensions::Overlaps(a, b), c.overlaps);
    EXPECT_EQ(RectTransformExtensions::OverlapsWorldRect(a, b), c.overlaps);
    EXPECT_FLOAT_EQ(RectTransformExtensions::OverlapArea(nullptr, a, b), c.area);
  }
}

TEST_F(RectExtensions, OverlapAreaWithoutBUsesTheScreenLessOnePixel) {
  // The screen of 1280 x 720 shrinks to 1..1279 by 1..719. The pivot stays in the corner here, and
  // the area follows the node's real corners: a rectangle centred on (-50, 700) would end at x = 0
  // and miss the screen.
  RectTransform* a = Placed("a", canvas, {-50, 700}, {100, 100});
  // x from 1 to 50, y from 700 to 719.
  EXPECT_FLOAT_EQ(RectTransformExtensions::OverlapArea(nullptr, a, nullptr), 49 * 19);
}

TEST_F(RectExtensions, InvertedRectanglesOverlapOnlyWhenAllowed) {
  RectTransform* a = Placed("a", canvas, {100, 100}, {100, 100});
  // a spans 50..150; b is centred on a's top-right corner with a size of -60 by -60.
  RectTransform* b = Placed("b", canvas, {150, 150}, {-60, -60});
  // Centring the pivot keeps the position, so each rect moves to surround its point.
  a->SetPivot({0.5f, 0.5f});
  b->SetPivot({0.5f, 0.5f});
  // With a negative width b starts at 180 and ends at 120. Compared as they stand, its start lies
  // beyond a's right edge at 150. Allowing inversion sorts the edges to 120..180, which meets a
  // between 120 and 150.
  EXPECT_FALSE(RectTransformExtensions::Overlaps(a, b));
  EXPECT_TRUE(RectTransformExtensions::Overlaps(a, b, true));
}

TEST_F(RectExtensions, ScreenRelativeRectanglesRoundTrip) {
  // Both conversions depend on the current screen size, so it is fixed first. Unequal sides show
  // that x goes by the width, 100 / 1000, and y by the height, 50 / 500.
  engine::Screen::SetResolution(1000, 500);
  const Rect relative = RectTransformExtensions::ToScreenRelativeRect({100, 50, 500, 250});
  EXPECT_EQ(relative, (Rect{0.1f, 0.1f, 0.5f, 0.5f}));
  EXPECT_EQ(RectTransformExtensions::RelativeToReal(relative), (Rect{100, 50, 500, 250}));
}

TEST_F(RectExtensions, SnapToBringsTheRowToTheViewOrigin) {
  RectTransform* view = Placed("View", canvas, {100, 100}, {300, 200});
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  RectTransform* content = Placed("Content", view, {0, 0}, {300, 1000});
  // The scroll view has to know its content before the call, since SnapTo gets only the view and
  // the row and moves the content.
  scroll->SetContent(content);
  RectTransform* row = Placed("Row", content, {0, 640}, {300, 40});
  RectTransformExtensions::SnapTo(scroll, row);
  // The row sits 640 above the content's origin, so the content moves down by 640 and the row
  // lands on the view's origin: 100 - 640 + 640 = 100.
  EXPECT_EQ(content->anchoredPosition(), (Vector2{0, -640}));
  EXPECT_NEAR(row->position().x, view->position().x, 1e-3f);
  EXPECT_NEAR(row->position().y, view->position().y, 1e-3f);
}

}  // namespace
