#pragma once
// Position, rotation and scale of a scene object relative to its parent object's transform.
// Rotation is kept as Euler angles in degrees; the flat UI uses only the z angle for drawing and
// mapping, x and y are kept as set. An object without a transform sits at its parent's origin.
// Each node counts its own changes (`changes()`): every setter that moves, turns or scales it (and,
// on a layout rectangle, every change of anchors, pivot, place or size) adds one, so code that
// placed a node can tell it has not moved since without comparing its values; the changes that
// were not a turn are counted apart (`unturnedChanges()`), so that code whose answer stands however
// a node turns can tell that only its turn changed. The cosine and sine of the z turn are kept with
// the angles, so placing a turned node works out no trigonometry.
// Main thread only.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/SceneChanges.h"
#include "engine/math/Affine2.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform : public Component {
public:
  // The transform of `object` (a layout rectangle counts), or null.
  static Transform* Of(const GameObject* object);
  // The nearest transform above this one, or null at a root.
  Transform* parent() const;

  virtual Vector3 localPosition() const { return mLocalPosition; }
  virtual void SetLocalPosition(Vector3 p) {
    mLocalPosition = p;
    NoteChange();
    SceneChanges::NoteTransform();
  }
  Vector3 localEulerAngles() const { return mLocalEuler; }
  void SetLocalEulerAngles(Vector3 e);
  // The same, for a caller that has the cosine and sine of `e.z` at hand (a spinner reading them
  // from a table): they are kept as given.
  // Inline, so a spinner that sets it every frame hands the angles over in registers.
  void SetLocalEulerAngles(Vector3 e, float cosineZ, float sineZ) {
    mLocalEuler = e;
    mCosZ = cosineZ;
    mSinZ = sineZ;
    NoteTurn();
    SceneChanges::NoteTransform();
  }
  // World rotation: the Euler angles of this node and its ancestors added up (the flat UI turns
  // about z only, where angles add); setting it sets the local angles that give it.
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 world);
  Vector3 localScale() const { return mLocalScale; }
  void SetLocalScale(Vector3 s) {
    mLocalScale = s;
    NoteChange();
    SceneChanges::NoteTransform();
  }
  // The number of changes to this node's own values so far (never the same again once it moved).
  uint64_t changes() const { return mChanges; }
  // The number of those changes that were not to its Euler angles alone: it stands while the node
  // only turns.
  uint64_t unturnedChanges() const { return mChanges - mTurns; }

  // World position (the origin of this node in world space) and scale.
  Vector3 position() const;
  void SetPosition(Vector3 world);
  Vector3 lossyScale() const;

  // Map from this node's local space to its parent's, and to the world.
  virtual Affine2 LocalToParent() const;
  Affine2 LocalToWorld() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

protected:
  void NoteChange() { ++mChanges; }
  // A change of the Euler angles alone.
  void NoteTurn() {
    ++mChanges;
    ++mTurns;
  }
  // The map to the parent's space with the origin at `p`: the kept turn and the scale.
  Affine2 LocalToParentAt(Vector2 p) const {
    return {mCosZ * mLocalScale.x, mSinZ * mLocalScale.x, -mSinZ * mLocalScale.y, mCosZ * mLocalScale.y, p.x, p.y};
  }

  // The turn first, then its cosine and sine and the change counts, so that a node turned every
  // frame (a spinner) writes them together; a layout rectangle's own values follow the position
  // and scale.
  Vector3 mLocalEuler;

private:
  // Of mLocalEuler.z.
  float mCosZ = 1, mSinZ = 0;
  uint64_t mChanges = 0;
  uint64_t mTurns = 0;

protected:
  Vector3 mLocalPosition;
  Vector3 mLocalScale{1, 1, 1};
};

}  // namespace engine
