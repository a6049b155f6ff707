#pragma once
// Watchers that tell a listener when a row of a scrolling list comes into or leaves the visible
// area, for example to load a picture only once its row is seen. The row counts as visible when its
// top-left corner lies inside the area; failing that, its bottom-left corner (vertical lists) or its
// bottom-right corner (horizontal lists) decides. Corners go to the screen through the scene's main
// camera (none: an overlay, whose world space is the screen's pixels).
//
// The listener hears changes only: the first state a watcher finds is recorded silently, and every
// later change calls `OnVisibilityChangeEvent` with the watcher and the new state. The first state is
// read from `pIsVisible`, which evaluates at once while nothing is recorded yet.
//
// `UiVisibilityChangeNotify` evaluates each time its scroll view moves; `UiVisibilityChangeNotifyMasked`
// evaluates every frame against `_MaskedRectTransform`. On an overlay, the rows of one parent share
// the map from that parent to the area, worked out by the frame's first look (a parent moved by an
// update later in the frame is seen from the next frame); each row keeps its corners in its
// parent's space while it and its parent's rectangle stay as they were, so a scroll tests them
// through that one map (a row whose tree, own count and shared map stand is tested from its kept
// corners alone, without placing anything); and while nothing in the scene has moved, a row is not
// tested again.
// Neither allocates while it watches.
// Main thread only.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/math/Affine2.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace VantrelGames {

class UiVisibilityWatcher : public engine::Component {
public:
  using VisibilityChanged = engine::Delegate<void(UiVisibilityWatcher*, bool)>;
  VisibilityChanged OnVisibilityChangeEvent;

  bool pIsVisible();

protected:
  // Whether the row's corner `index` (bottom-left 0, top-left 1, top-right 2, bottom-right 3) lies
  // inside the area of the last `TakeCorners` on the screen.
  bool CornerInside(int index) const {
    if (!mUpright) return CornerInsideTurned(index);
    const engine::Vector2 p = mTested[index];
    return p.x >= mAreaLow.x && p.x <= mAreaHigh.x && p.y >= mAreaLow.y && p.y <= mAreaHigh.y;
  }
  // The row's corners, into the watcher's buffer, and the area they are tested against.
  // `onceAFrame`: for a look taken every frame, where the rows of a list share the map from their
  // parent to the area as the frame's first look found it. Returns false when, on an overlay,
  // nothing in the scene has moved since the look that `mLastLook` noted (the corners are then
  // left as they were).
  bool TakeCorners(const engine::RectTransform& area, bool onceAFrame);
  // The visibility test for the watcher's area and axis.
  virtual bool ComputeVisibility() = 0;
  void Evaluate();
  // Records `visible` and tells it when it is a change (never the first state found).
  void Settle(bool visible);
  // For a masked row each frame: whether its corner `index` or its top-left corner lies inside
  // `area`, from the corners and the shared map of the last look, when nothing that placed them has
  // changed since (the tree, the row's own count, the map's slot and the scene's counts); -1 when
  // the row must be looked at again (TakeCorners).
  int QuickVisibility(const engine::RectTransform* area, int index) const;

  engine::Handle<engine::RectTransform> mRectTransform;

private:
  // The scene's change counts when a look placed the row, and the area it was placed against.
  struct Look {
    uint64_t tree = ~uint64_t(0), placement = 0, transform = 0;
    const engine::RectTransform* area = nullptr;
  };
  // The row's corners in its parent's space, and what they were worked out from: the row's own
  // change count (engine::Transform::changes) and its parent's rectangle.
  struct RowInParent {
    uint64_t tree = ~uint64_t(0);
    bool placed = false;
    // The row is a canvas of its own (it may be placed by the screen: worked out at every look).
    bool ownCanvas = false;
    const engine::RectTransform* row = nullptr;
    const engine::RectTransform* parent = nullptr;
    uint64_t rowChanges = 0;
    engine::Rect parentRect;
    engine::Vector2 corners[4];
  };

  // The corner of `mTested` inside the area, for maps that are not upright.
  bool CornerInsideTurned(int index) const;

  bool mSkipped = false;
  // On the screen through a camera; otherwise in the space `mToArea` maps into the area's.
  engine::Vector2 mCorners[4];
  // The corners tested: mCorners, or the row's corners in its parent (mInParent.corners).
  const engine::Vector2* mTested = mCorners;
  // The area as the corners are tested against it: through the camera, or (overlays, the usual
  // case) in the area's own space, read once per evaluation rather than once per corner.
  const engine::RectTransform* mArea = nullptr;
  const engine::Camera* mCamera = nullptr;
  engine::Affine2 mToArea;
  engine::Rect mAreaRect;
  // The corners are in an upright list's parent space, tested against the area's bounds there.
  bool mUpright = false;
  engine::Vector2 mAreaLow, mAreaHigh;
  Look mLastLook;
  RowInParent mInParent;
  // The shared map this watcher used last (a slot of a small table), tried first at the next look.
  const void* mKeptHint = nullptr;

  // What QuickVisibility reads, kept together (it runs for every row every frame): the last look
  // through an upright shared map, with the tree count it stands under (the row, its parent and no
  // camera), the slot and the slot's stamp (the pair and parent rectangle it was worked out for),
  // the row's count, and its corners in its parent's space.
  struct Quick {
    uint64_t tree = ~uint64_t(0);
    const void* kept = nullptr;
    uint64_t stamp = 0;
    const engine::RectTransform* row = nullptr;
    uint64_t rowChanges = 0;
    engine::Vector2 corners[4];
  };
  Quick mQuick;
  // Next to mQuick, which settles it every frame.
  std::optional<bool> mVisibilityStatus;
};

class UiVisibilityChangeNotify : public UiVisibilityWatcher {
public:
  engine::Handle<engine::ScrollRect> _ScrollRect;

  void OnStart() override;
  void OnDestroy() override;

private:
  bool ComputeVisibility() override;
  void OnScrolled(engine::Vector2);

  engine::Handle<engine::RectTransform> mScrollRectTransform;
  engine::Handle<engine::ScrollRect> mSubscribed;
};

class UiVisibilityChangeNotifyMasked : public UiVisibilityWatcher {
public:
  enum class ScrollDirection : int32_t { Vertical = 0, Horizontal = 1 };

  ScrollDirection _ScrollDirection = ScrollDirection::Vertical;
  engine::Handle<engine::RectTransform> _MaskedRectTransform;

  void OnUpdate() override;

private:
  bool ComputeVisibility() override;

  bool mLastResult = false;
  ScrollDirection mLastDirection = ScrollDirection::Vertical;
};

}  // namespace VantrelGames
