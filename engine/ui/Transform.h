#pragma once
// Position, rotation and scale of a scene object relative to its parent object's transform.
// Rotation is kept as Euler angles in degrees; the flat UI uses only the z angle for drawing and
// mapping, x and y are kept as set. An object without a transform sits at its parent's origin.
// Main thread only.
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
    SceneChanges::NoteTransform();
  }
  Vector3 localEulerAngles() const { return mLocalEuler; }
  void SetLocalEulerAngles(Vector3 e) {
    mLocalEuler = e;
    SceneChanges::NoteTransform();
  }
  // World rotation: the Euler angles of this node and its ancestors added up (the flat UI turns
  // about z only, where angles add); setting it sets the local angles that give it.
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 world);
  Vector3 localScale() const { return mLocalScale; }
  void SetLocalScale(Vector3 s) {
    mLocalScale = s;
    SceneChanges::NoteTransform();
  }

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
  Vector3 mLocalPosition;
  Vector3 mLocalEuler;
  Vector3 mLocalScale{1, 1, 1};
};

}  // namespace engine
