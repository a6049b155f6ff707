#include "framework/ui/UiVisibilityChangeNotify.h"

#include <cstddef>

#include "engine/core/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Placements.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"

namespace VantrelGames {

namespace {
constexpr int kBottomLeft = 0, kTopLeft = 1, kBottomRight = 3;

// A list's content node and its visible area, placed once a frame: the first watcher of the frame
// places them, the other rows of the list share that (a node moved during the frame's own updates
// is seen from the next frame on, as a change of frame is). The handle tells a node destroyed and
// another made in its place apart.
struct Kept {
  engine::Handle<const engine::RectTransform> rect;
  int64_t frame = -1;
  engine::RectTransform::Placement placement;
  engine::Affine2 fromWorld;
};
constexpr size_t kKept = 4;
Kept gKept[kKept];
size_t gNextKept = 0;

const Kept& PlacedThisFrame(const engine::RectTransform& rect) {
  const int64_t frame = engine::Time::frameCount();
  for (const Kept& k : gKept)
    if (k.frame == frame && k.rect.Get() == &rect) return k;
  Kept& k = gKept[gNextKept];
  gNextKept = (gNextKept + 1) % kKept;
  k.rect = &rect;
  k.frame = frame;
  k.placement = engine::Placements::Of(rect);
  k.fromWorld = k.placement.world.Inverse();
  return k;
}
}  // namespace

bool UiVisibilityWatcher::pIsVisible() {
  if (!mVisibilityStatus) Evaluate();
  return mVisibilityStatus.value_or(false);
}

void UiVisibilityWatcher::TakeCorners(const engine::RectTransform& area, bool onceAFrame) {
  if (!mRectTransform) mRectTransform = engine::RectTransform::Of(gameObject());
  const engine::RectTransform* row = mRectTransform.Get();
  mArea = row ? &area : nullptr;
  if (!row) return;
  mCamera = engine::Camera::main();
  if (mCamera) {
    engine::Vector3 world[4];
    row->GetWorldCorners(world);
    for (int i = 0; i < 4; ++i) mCorners[i] = engine::RectTransformUtility::WorldToScreenPoint(mCamera, world[i]);
    return;
  }
  // An overlay, whose world is the screen. Once a frame, the row is placed in its parent's
  // placement of this frame and the area's is this frame's too; otherwise one walk down to the row
  // places the area on the way when it lies above the row, as a list's visible area does.
  engine::RectTransform::Placement placement;
  if (onceAFrame) {
    const engine::GameObject* node = row->gameObject();
    const engine::RectTransform* parent = node->GetParent() ? engine::RectTransform::Of(node->GetParent()) : nullptr;
    placement = parent ? row->PlacementUnder(&PlacedThisFrame(*parent).placement) : engine::Placements::Of(*row);
    const Kept& at = PlacedThisFrame(area);
    mAreaFromWorld = at.fromWorld;
    mAreaRect = at.placement.rect;
  } else {
    engine::RectTransform::Placement areaPlacement;
    bool areaAbove = false;
    placement = engine::Placements::Of(*row, &area, &areaPlacement, &areaAbove);
    if (!areaAbove) areaPlacement = engine::Placements::Of(area);
    mAreaFromWorld = areaPlacement.world.Inverse();
    mAreaRect = areaPlacement.rect;
  }
  const engine::Rect& r = placement.rect;
  const engine::Vector2 local[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  for (int i = 0; i < 4; ++i) mCorners[i] = placement.world.Apply(local[i]);
}

bool UiVisibilityWatcher::CornerInside(int index) const {
  if (!mArea) return false;
  if (mCamera) return engine::RectTransformUtility::RectangleContainsScreenPoint(*mArea, mCorners[index], mCamera);
  return mAreaRect.Contains(mAreaFromWorld.Apply(mCorners[index]));
}

void UiVisibilityWatcher::Evaluate() {
  const bool visible = ComputeVisibility();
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

void UiVisibilityChangeNotifyMasked::OnUpdate() { Evaluate(); }

bool UiVisibilityChangeNotifyMasked::ComputeVisibility() {
  const engine::RectTransform* area = _MaskedRectTransform.Get();
  if (!area) return false;
  TakeCorners(*area, true);
  if (CornerInside(kTopLeft)) return true;
  return CornerInside(_ScrollDirection == ScrollDirection::Vertical ? kBottomLeft : kBottomRight);
}

}  // namespace VantrelGames
