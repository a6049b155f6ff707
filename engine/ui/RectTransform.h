#pragma once
// The layout rectangle of a UI node, placed inside its parent's rectangle:
//   the anchors (minimum and maximum, fractions of the parent rectangle) give an anchor area;
//   the rectangle's size is the anchor area's size plus `sizeDelta`;
//   its pivot point (a fraction of its own size) sits at the anchor area's pivot point plus
//   `anchoredPosition`.
// `rect` is in the node's own space with the pivot at the origin. Offsets are the rectangle's
// corners relative to the anchor area's corners. A node whose parent has no rectangle is placed in
// a zero rectangle at its parent's origin; the root of a screen-space canvas takes the screen's size
// and place. Nothing is cached: every read follows the current values up the tree.
// Main thread only.
#include <array>

#include "engine/core/SceneChanges.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectChanges.h"
#include "engine/ui/Transform.h"

namespace engine {

class Canvas;

class RectTransform : public Transform {
public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  static RectTransform* Of(const GameObject* object);

  Vector2 anchorMin() const { return mAnchorMin; }
  Vector2 anchorMax() const { return mAnchorMax; }
  Vector2 pivot() const { return mPivot; }
  Vector2 anchoredPosition() const { return mAnchoredPosition; }
  Vector2 sizeDelta() const { return mSizeDelta; }
  // Setters that can change a size (anchors, size delta) mark the layout for the next canvas
  // update; moving a node (pivot, anchored position) changes no size, so a moving node (a tween)
  // costs no layout.
  void SetAnchorMin(Vector2 v) { Change(mAnchorMin, v, true); }
  void SetAnchorMax(Vector2 v) { Change(mAnchorMax, v, true); }
  void SetPivot(Vector2 v) { Change(mPivot, v, false); }
  // Inline: a node moved every frame (a floater, a tween) sets it without a call.
  void SetAnchoredPosition(Vector2 v) {
    if (v == mAnchoredPosition) return;
    mAnchoredPosition = v;
    NoteRectChange();
  }
  void SetSizeDelta(Vector2 v) { Change(mSizeDelta, v, true); }

  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors both ends of `edge` on the parent's edge, `inset` away from it, with that size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The rectangle in local space (pivot at the origin).
  Rect rect() const;

  // Where a node is, for walks down the tree that know where its parent is: the map from its local
  // space to the world (LocalToWorld) and its rectangle (rect), as those compute them.
  struct Placement {
    Affine2 world;
    Rect rect;
  };
  // `parent`: the placement of the parent node's rectangle, or null when the parent has none (the
  // values are then followed up the tree).
  Placement PlacementUnder(const Placement* parent) const;
  // World corners: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  void GetWorldCorners(Vector3 (&corners)[4]) const;

  // The local position follows the anchors; setting it moves the anchored position.
  Vector3 localPosition() const override;
  void SetLocalPosition(Vector3 p) override;
  Affine2 LocalToParent() const override;

  // The canvas on this node, or null.
  Canvas* OwnCanvas() const;
  // The world-space size of one local unit along each axis.
  Vector2 WorldScale() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  friend class Canvas;
  void Change(Vector2& field, Vector2 value, bool resizes);
  // Counts a change of the rectangle's own values, and notes it for those who follow them.
  void NoteRectChange() {
    NoteChange();
    SceneChanges::NotePlacement();
    RectChanges::Note(*this);
  }
  // True for the node of a root canvas that the screen sizes and places.
  bool PlacedByCanvas() const;
  Rect ParentRect() const;
  // The rectangle inside a parent rectangle.
  Rect RectIn(const Rect& parent) const;
  Vector2 AnchorReference(const Rect& parent) const;

  // First, next to the change counts at the end of the transform: a node moved every frame (a
  // floater, a scrolled list's content) reads and writes them together.
  Vector2 mAnchoredPosition;
  Vector2 mAnchorMin{0.5f, 0.5f};
  Vector2 mAnchorMax{0.5f, 0.5f};
  Vector2 mPivot{0.5f, 0.5f};
  Vector2 mSizeDelta{100, 100};
  Handle<Canvas> mCanvas;
};

}  // namespace engine
