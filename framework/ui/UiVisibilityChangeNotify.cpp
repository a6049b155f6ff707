#include "framework/ui/UiVisibilityChangeNotify.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/core/SceneChanges.h"
#include "engine/core/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Placements.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"

namespace VantrelGames {

namespace {
constexpr int kBottomLeft = 0, kTopLeft = 1, kBottomRight = 3;

// The map from a list's content node (a row's parent) to its visible area, with both rectangles.
// Worked out by the frame's first look and shared by the other rows of the list (a node moved
// during the frame's own updates is seen from the next frame on, as a change of frame is), and kept
// into later frames while nothing in the scene has moved. The nodes are held by address: they stay
// while the tree count stands, and a node destroyed and another made in its place change that count.
struct Kept {
  const engine::RectTransform* parent = nullptr;
  const engine::RectTransform* area = nullptr;
  uint64_t tree = ~uint64_t(0), placement = 0, transform = 0;
  int64_t frame = -1;
  engine::Affine2 parentToArea;
  engine::Rect parentRect, areaRect;
  // When the map neither turns nor shears (a list scrolls by moving its content), the area in the
  // parent's space: a row's corners are then tested as they stand in their parent.
  bool upright = false;
  engine::Vector2 areaLow, areaHigh;
  // Stands while the slot is worked out again for the same pair and parent rectangle; new (and
  // never seen in any slot before) otherwise. A row's corners in its parent hold while it stands.
  uint64_t stamp = 0;
};
constexpr size_t kKept = 4;
Kept gKept[kKept];
size_t gNextKept = 0;
uint64_t gLastStamp = 0;

bool SamePair(const Kept& k, const engine::RectTransform& parent, const engine::RectTransform& area, uint64_t tree) {
  return k.parent == &parent && k.area == &area && k.tree == tree;
}

// `hint`: the slot the caller used last, tried first. At most one slot holds for a pair at a time
// (the counts and the frame only grow), and a pair worked out again takes the slot it had, so the
// rows of a list find theirs at the first try frame after frame.
const Kept& PlacedForArea(const engine::RectTransform& parent, const engine::RectTransform& area, const Kept* hint) {
  const uint64_t tree = engine::SceneChanges::Tree(), placement = engine::SceneChanges::Placement(),
                 transform = engine::SceneChanges::Transform();
  const auto counted = [&](const Kept& k) {
    return SamePair(k, parent, area, tree) && k.placement == placement && k.transform == transform;
  };
  if (hint && counted(*hint)) return *hint;
  for (const Kept& k : gKept)
    if (counted(k)) return k;
  // Worked out earlier in this frame, before something moved.
  const int64_t frame = engine::Time::frameCount();
  for (const Kept& k : gKept)
    if (SamePair(k, parent, area, tree) && k.frame == frame) return k;
  Kept* slot = nullptr;
  for (Kept& k : gKept)
    if (k.parent == &parent && k.area == &area) slot = &k;
  if (!slot) {
    slot = &gKept[gNextKept];
    gNextKept = (gNextKept + 1) % kKept;
  }
  Kept& k = *slot;
  const engine::RectTransform::Placement parentPlacement = engine::Placements::Of(parent);
  const engine::RectTransform::Placement areaPlacement = engine::Placements::Of(area);
  const bool sameRows = k.parent == &parent && k.area == &area && k.parentRect == parentPlacement.rect;
  const uint64_t stamp = sameRows ? k.stamp : ++gLastStamp;
  k = {&parent, &area, tree, placement, transform, frame, areaPlacement.world.Inverse() * parentPlacement.world,
       parentPlacement.rect, areaPlacement.rect};
  k.stamp = stamp;
  const engine::Affine2& m = k.parentToArea;
  k.upright = m.b == 0 && m.c == 0 && m.a != 0 && m.d != 0;
  if (k.upright) {
    const engine::Rect& r = k.areaRect;
    const float x0 = (r.xMin() - m.tx) / m.a, x1 = (r.xMax() - m.tx) / m.a;
    const float y0 = (r.yMin() - m.ty) / m.d, y1 = (r.yMax() - m.ty) / m.d;
    k.areaLow = {std::min(x0, x1), std::min(y0, y1)};
    k.areaHigh = {std::max(x0, x1), std::max(y0, y1)};
  }
  return k;
}

void CornersOf(const engine::RectTransform::Placement& placement, engine::Vector2 (&corners)[4]) {
  const engine::Rect& r = placement.rect;
  const engine::Vector2 local[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  for (int i = 0; i < 4; ++i) corners[i] = placement.world.Apply(local[i]);
}
}  // namespace

bool UiVisibilityWatcher::pIsVisible() {
  if (!mVisibilityStatus) Evaluate();
  return mVisibilityStatus.value_or(false);
}

bool UiVisibilityWatcher::TakeCorners(const engine::RectTransform& area, bool onceAFrame) {
  const uint64_t tree = engine::SceneChanges::Tree();
  // The row as the last look found it while the tree stands (its removal would change the count).
  const engine::RectTransform* row = mInParent.tree == tree ? mInParent.row : nullptr;
  if (!row) {
    if (!mRectTransform) mRectTransform = engine::RectTransform::Of(gameObject());
    row = mRectTransform.Get();
  }
  mArea = row ? &area : nullptr;
  if (!row) {
    mUpright = false;
    return true;
  }
  // Whether any camera is on stands with the tree: none found is kept while the count holds.
  static uint64_t sNoCameraTree = ~uint64_t(0);
  mCamera = sNoCameraTree == tree ? nullptr : engine::Camera::main();
  if (!mCamera) sNoCameraTree = tree;
  if (mCamera) {
    mUpright = false;
    mTested = mCorners;
    engine::Vector3 world[4];
    row->GetWorldCorners(world);
    for (int i = 0; i < 4; ++i) mCorners[i] = engine::RectTransformUtility::WorldToScreenPoint(mCamera, world[i]);
    return true;
  }
  // An overlay, whose world is the screen.
  if (!onceAFrame) {
    mUpright = false;
    mTested = mCorners;
    // One walk down to the row places the area on the way when it lies above the row, as a list's
    // visible area does.
    engine::RectTransform::Placement areaPlacement;
    bool areaAbove = false;
    CornersOf(engine::Placements::Of(*row, &area, &areaPlacement, &areaAbove), mCorners);
    if (!areaAbove) areaPlacement = engine::Placements::Of(area);
    mToArea = areaPlacement.world.Inverse();
    mAreaRect = areaPlacement.rect;
    return true;
  }
  if (mLastLook.tree == tree && mLastLook.placement == engine::SceneChanges::Placement() &&
      mLastLook.transform == engine::SceneChanges::Transform() && mLastLook.area == &area)
    return false;
  mQuick.tree = ~uint64_t(0);
  RowInParent& in = mInParent;
  if (in.tree != tree || in.row != row) {
    const engine::GameObject* node = row->gameObject();
    in.parent = node->GetParent() ? engine::RectTransform::Of(node->GetParent()) : nullptr;
    in.row = row;
    in.tree = tree;
    in.placed = false;
    // A canvas added or removed changes the tree count.
    in.ownCanvas = row->OwnCanvas() != nullptr;
  }
  if (!in.parent) {
    // No parent rectangle to share: the row alone, placed from the top.
    mUpright = false;
    mTested = mCorners;
    CornersOf(engine::Placements::Of(*row), mCorners);
    const engine::RectTransform::Placement areaPlacement = engine::Placements::Of(area);
    mToArea = areaPlacement.world.Inverse();
    mAreaRect = areaPlacement.rect;
    mLastLook = {tree, engine::SceneChanges::Placement(), engine::SceneChanges::Transform(), &area};
    return true;
  }
  const Kept& kept = PlacedForArea(*in.parent, area, static_cast<const Kept*>(mKeptHint));
  mKeptHint = &kept;
  if (!in.placed || in.rowChanges != row->changes() || !(in.parentRect == kept.parentRect) || in.ownCanvas) {
    const engine::RectTransform::Placement inParent{{}, kept.parentRect};
    CornersOf(row->PlacementUnder(&inParent), in.corners);
    in.placed = true;
    in.rowChanges = row->changes();
    in.parentRect = kept.parentRect;
  }
  mTested = in.corners;
  mUpright = kept.upright;
  if (mUpright) {
    mAreaLow = kept.areaLow;
    mAreaHigh = kept.areaHigh;
  } else {
    mToArea = kept.parentToArea;
    mAreaRect = kept.areaRect;
  }
  // What the shared map was worked out under: a move after it, in this frame, is seen next frame.
  mLastLook = {tree, kept.placement, kept.transform, &area};
  // A row that is a canvas of its own is placed again at every look.
  if (!in.ownCanvas) {
    mQuick = {tree, &kept, kept.stamp, row, in.rowChanges, {}};
    std::copy(std::begin(in.corners), std::end(in.corners), mQuick.corners);
  }
  return true;
}

int UiVisibilityWatcher::QuickVisibility(const engine::RectTransform* area, int index) const {
  const Quick& q = mQuick;
  // A tree count that stands means a look filled mQuick under it (the slot is set then).
  if (q.tree != engine::SceneChanges::Tree()) return -1;
  const Kept& kept = *static_cast<const Kept*>(q.kept);
  if (kept.stamp != q.stamp || kept.area != area || !kept.upright || kept.tree != q.tree ||
      kept.placement != engine::SceneChanges::Placement() || kept.transform != engine::SceneChanges::Transform() ||
      q.row->changes() != q.rowChanges)
    return -1;
  const auto inside = [&kept](engine::Vector2 p) {
    return p.x >= kept.areaLow.x && p.x <= kept.areaHigh.x && p.y >= kept.areaLow.y && p.y <= kept.areaHigh.y;
  };
  return inside(q.corners[kTopLeft]) || inside(q.corners[index]) ? 1 : 0;
}

bool UiVisibilityWatcher::CornerInsideTurned(int index) const {
  if (!mArea) return false;
  if (mCamera) return engine::RectTransformUtility::RectangleContainsScreenPoint(*mArea, mTested[index], mCamera);
  return mAreaRect.Contains(mToArea.Apply(mTested[index]));
}

void UiVisibilityWatcher::Evaluate() { Settle(ComputeVisibility()); }

void UiVisibilityWatcher::Settle(bool visible) {
  if (mVisibilityStatus && *mVisibilityStatus == visible) return;
  mVisibilityStatus = visible;
  if (!mSkipped) {
    mSkipped = true;  // the first state is not a change
    return;
  }
  if (OnVisibilityChangeEvent) OnVisibilityChangeEvent(this, visible);
}

void UiVisibilityChangeNotify::OnStart() {
  mRectTransform = engine::RectTransform::Of(gameObject());
  engine::ScrollRect* scroll = _ScrollRect.Get();
  if (!scroll) return;
  mScrollRectTransform = engine::RectTransform::Of(scroll->gameObject());
  scroll->onValueChanged.Add(engine::Event<engine::Vector2>::Handler(this, &UiVisibilityChangeNotify::OnScrolled));
  mSubscribed = scroll;
}

void UiVisibilityChangeNotify::OnDestroy() {
  if (engine::ScrollRect* scroll = mSubscribed.Get())
    scroll->onValueChanged.Remove(engine::Event<engine::Vector2>::Handler(this, &UiVisibilityChangeNotify::OnScrolled));
}

void UiVisibilityChangeNotify::OnScrolled(engine::Vector2) { Evaluate(); }

bool UiVisibilityChangeNotify::ComputeVisibility() {
  engine::ScrollRect* scroll = _ScrollRect.Get();
  if (!mScrollRectTransform && scroll) mScrollRectTransform = engine::RectTransform::Of(scroll->gameObject());
  const engine::RectTransform* area = mScrollRectTransform.Get();
  if (!area || !scroll) return false;
  TakeCorners(*area, false);
  if (CornerInside(kTopLeft)) return true;
  if (scroll->vertical && CornerInside(kBottomLeft)) return true;
  if (scroll->horizontal && CornerInside(kBottomRight)) return true;
  return false;
}

void UiVisibilityChangeNotifyMasked::OnUpdate() {
  const int quick = QuickVisibility(_MaskedRectTransform.Get(),
                                    _ScrollDirection == ScrollDirection::Vertical ? kBottomLeft : kBottomRight);
  if (quick < 0)
    Evaluate();
  else
    Settle(quick != 0);
}

bool UiVisibilityChangeNotifyMasked::ComputeVisibility() {
  const engine::RectTransform* area = _MaskedRectTransform.Get();
  if (!area) return false;
  if (!TakeCorners(*area, true) && mLastDirection == _ScrollDirection) return mLastResult;
  mLastDirection = _ScrollDirection;
  mLastResult = CornerInside(kTopLeft) ||
                CornerInside(_ScrollDirection == ScrollDirection::Vertical ? kBottomLeft : kBottomRight);
  return mLastResult;
}

}  // namespace VantrelGames
