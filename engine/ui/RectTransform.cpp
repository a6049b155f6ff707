/*
 * Works out where a UI node stands from its anchors, pivot, anchored position and size delta, read
 * afresh up the tree on each call. RectIn gives the rectangle and AnchorReference the point the
 * pivot is measured from; rect, localPosition and PlacementUnder build on these two. Setters go
 * through Change, which counts the change and, where a size may follow, marks the layout. A node
 * for which PlacedByCanvas holds takes its size and place from the canvas instead, so the reading
 * methods test for that first.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

RectTransform* RectTransform::Of(const GameObject* object) {
  return object ? object->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::OwnCanvas() const { return mCanvas.Get(); }

// Picks up a canvas that is already on the node; without one mCanvas is left as it is. Canvas is a
// friend and can reach the field itself.
void RectTransform::OnCreate() {
  if (Canvas* canvas = GetComponent<Canvas>()) mCanvas = canvas;
  LayoutRebuilder::MarkDirty();
}
void RectTransform::OnEnable() { LayoutRebuilder::MarkDirty(); }
void RectTransform::OnDisable() { LayoutRebuilder::MarkDirty(); }

// An equal value returns before anything is counted, so setting the same value each frame costs no
// layout. The field is written before the change is noted, so whoever reacts to the note reads the
// new value.
void RectTransform::Change(Vector2& field, Vector2 value, bool resizes) {
  if (field == value) return;
  field = value;
  NoteRectChange();
  if (resizes) LayoutRebuilder::MarkDirty();
}

// All three conditions matter: a world-space canvas or one nested in another is laid out by its
// anchors like any other node.
bool RectTransform::PlacedByCanvas() const {
  const Canvas* canvas = mCanvas.Get();
  return canvas && canvas->renderMode() != RenderMode::WorldSpace && canvas->isRootCanvas();
}

Vector2 RectTransform::WorldScale() const { return LocalToWorld().AxisScale(); }

Vector2 RectTransform::offsetMin() const { return mAnchoredPosition - Vector2::Scale(mSizeDelta, mPivot); }

Vector2 RectTransform::offsetMax() const {
  return mAnchoredPosition + Vector2::Scale(mSizeDelta, Vector2{1, 1} - mPivot);
}

// Moves the lower-left corner and leaves the upper-right where it is. With pivot 0.5, size delta
// 100 and position 0 the offsets are -50 and 50; setting the minimum to -30 gives offset 20, size
// delta 80 and position 10, so the maximum stays 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 v) {
  // Taken before either field changes, since offsetMin() reads both of them.
  const Vector2 offset = v - offsetMin();
  Change(mSizeDelta, mSizeDelta - offset, true);
  Change(mAnchoredPosition, mAnchoredPosition + Vector2::Scale(offset, Vector2{1, 1} - mPivot), false);
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 offset = v - offsetMax();
  Change(mSizeDelta, mSizeDelta + offset, true);
  Change(mAnchoredPosition, mAnchoredPosition + Vector2::Scale(offset, mPivot), false);
}

Rect RectTransform::ParentRect() const {
  const GameObject* go = gameObject();
  const RectTransform* up = go && go->GetParent() ? Of(go->GetParent()) : nullptr;
  return up ? up->rect() : Rect{};
}

// The point in the parent's space where the pivot sits when the anchored position is zero: the
// pivot's fraction of the way across the anchor area. A parent from -100 to 100 with anchors 0 and
// 1 and pivot 0.25 gives -50.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  const Vector2 lo = parent.min() + Vector2::Scale(parent.size(), mAnchorMin);
  const Vector2 hi = parent.min() + Vector2::Scale(parent.size(), mAnchorMax);
  return lo + Vector2::Scale(hi - lo, mPivot);
}

// Solves size = anchor area + size delta for the delta. In a parent 200 wide with anchors 0 and 1,
// a size of 150 stores -50; a later change of the parent's size therefore changes this size too.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Vector2 parentSize = ParentRect().size();
  Vector2 delta = mSizeDelta;
  if (axis == Axis::Horizontal)
    delta.x = size - parentSize.x * (mAnchorMax.x - mAnchorMin.x);
  else
    delta.y = size - parentSize.y * (mAnchorMax.y - mAnchorMin.y);
  Change(mSizeDelta, delta, true);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
  const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  const float anchor = fromEnd ? 1.0f : 0.0f;
  const float pivot = vertical ? mPivot.y : mPivot.x;
  // The pivot's distance from the anchored edge, negative when measured back from the top or
  // right. Top edge, inset 10, size 40 and pivot 0.5 give -10 - 20 = -30.
  const float position = fromEnd ? -inset - size * (1 - pivot) : inset + size * pivot;
  const int i = vertical ? 1 : 0;
  Vector2 lo = mAnchorMin, hi = mAnchorMax, delta = mSizeDelta, at = mAnchoredPosition;
  (i ? lo.y : lo.x) = anchor;
  (i ? hi.y : hi.x) = anchor;
  (i ? delta.y : delta.x) = size;
  (i ? at.y : at.x) = position;
  Change(mAnchorMin, lo, true);
  Change(mAnchorMax, hi, true);
  Change(mSizeDelta, delta, true);
  Change(mAnchoredPosition, at, false);
}

// The pivot is the origin, so the minimum corner is minus the pivot's share of the size. For a
// node placed by its canvas the parent rectangle is ignored.
Rect RectTransform::RectIn(const Rect& parent) const {
  const Vector2 size =
      PlacedByCanvas() ? mCanvas->CanvasSize() : Vector2::Scale(parent.size(), mAnchorMax - mAnchorMin) + mSizeDelta;
  return {-mPivot.x * size.x, -mPivot.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const { return RectIn(PlacedByCanvas() ? Rect{} : ParentRect()); }

RectTransform::Placement RectTransform::PlacementUnder(const Placement* parent) const {
  if (!parent) {
    const GameObject* go = gameObject();
    // A root stands in a zero rectangle at the world's origin, or where its canvas puts it.
    if (go && !go->GetParent()) {
      if (PlacedByCanvas()) return {mCanvas->RootToWorld(), RectIn(Rect{})};
      return {LocalToParentAt(AnchorReference(Rect{}) + mAnchoredPosition), RectIn(Rect{})};
    }
    return {LocalToWorld(), rect()};
  }
  // LocalToParent already cancels the parent's world map here, so the product is the canvas's own
  // place.
  if (PlacedByCanvas()) return {parent->world * LocalToParent(), RectIn(parent->rect)};
  // LocalToParent with the parent's rectangle at hand.
  const Vector2 p = AnchorReference(parent->rect) + mAnchoredPosition;
  return {parent->world * LocalToParentAt(p), RectIn(parent->rect)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  const Affine2 m = LocalToWorld();
  const float z = position().z;
  const Vector2 pts[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  std::array<Vector3, 4> out;
  for (int i = 0; i < 4; ++i) {
    const Vector2 w = m.Apply(pts[i]);
    out[size_t(i)] = {w.x, w.y, z};
  }
  return out;
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
  const auto c = GetWorldCorners();
  for (int i = 0; i < 4; ++i) corners[i] = c[size_t(i)];
}

Vector3 RectTransform::localPosition() const {
  if (PlacedByCanvas()) {
    const Affine2 m = mCanvas->RootToWorld();
    return {m.tx, m.ty, mLocalPosition.z};
  }
  const Vector2 p = AnchorReference(ParentRect()) + mAnchoredPosition;
  return {p.x, p.y, mLocalPosition.z};
}

// The inverse of localPosition: x and y are stored relative to the anchor reference point. On a
// node placed by its canvas only z is kept, as the canvas decides the rest.
void RectTransform::SetLocalPosition(Vector3 p) {
  if (p.z != mLocalPosition.z) NoteChange();
  mLocalPosition.z = p.z;
  if (PlacedByCanvas()) return;
  Change(mAnchoredPosition, Vector2{p.x, p.y} - AnchorReference(ParentRect()), false);
}

Affine2 RectTransform::LocalToParent() const {
  if (PlacedByCanvas()) {
    // A screen-space canvas is placed in the world by its render mode, whatever lies above it.
    const Transform* up = parent();
    const Affine2 world = mCanvas->RootToWorld();
    // Undoes the map of everything above, so that multiplying by the parent's world map again
    // gives exactly RootToWorld.
    return up ? up->LocalToWorld().Inverse() * world : world;
  }
  return Transform::LocalToParent();
}

}  // namespace engine
