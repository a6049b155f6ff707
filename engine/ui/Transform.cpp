/*
 * Converts between a node's local values and world values by walking up its ancestors. Position
 * and scale in the plane go through 2D affine matrices, while depth and angles are simply added
 * level by level. World values are worked out on each call, so the cost grows with the depth of
 * the tree.
 */
#include "engine/ui/Transform.h"

#include <cmath>

namespace engine {

Transform* Transform::Of(const GameObject* object) { return object ? object->GetComponent<Transform>() : nullptr; }

// The nearest ancestor that has a Transform; objects without one are skipped.
Transform* Transform::parent() const {
  const GameObject* go = gameObject();
  for (const GameObject* up = go ? go->GetParent() : nullptr; up; up = up->GetParent())
    if (Transform* t = Of(up)) return t;
  return nullptr;
}

void Transform::SetLocalEulerAngles(Vector3 e) {
  // Only z turns the 2D matrix, so the sine and cosine are redone only when z changes.
  if (e.z != mLocalEuler.z) {
    // As Affine2::TRS turns: unturned nodes skip the sine and cosine.
    const float r = e.z * 3.14159265358979f / 180.0f;
    mCosZ = r == 0.0f ? 1.0f : std::cos(r);
    mSinZ = r == 0.0f ? r : std::sin(r);
  }
  mLocalEuler = e;
  NoteTurn();
  SceneChanges::NoteTransform();
}

Affine2 Transform::LocalToParent() const {
  const Vector3 p = localPosition();
  return LocalToParentAt({p.x, p.y});
}

Affine2 Transform::LocalToWorld() const {
  const Transform* up = parent();
  // The local matrix is applied first, then the parent's.
  return up ? up->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vector3 Transform::position() const {
  const Transform* up = parent();
  const Vector3 local = localPosition();
  if (!up) return local;
  const Vector3 base = up->position();
  const Vector2 p = up->LocalToWorld().Apply({local.x, local.y});
  // Depth is a plain sum, untouched by scale or rotation: a parent at z 5 and a local z of 2 give
  // 7.
  return {p.x, p.y, base.z + local.z};
}

// The reverse of position(): undoes the parent's matrix in the plane and subtracts its depth.
void Transform::SetPosition(Vector3 world) {
  const Transform* up = parent();
  if (!up) {
    SetLocalPosition(world);
    return;
  }
  const Vector2 p = up->LocalToWorld().Inverse().Apply({world.x, world.y});
  SetLocalPosition({p.x, p.y, world.z - up->position().z});
}

// Angles add up without wrapping: 350 under a parent at 20 reads 370.
Vector3 Transform::eulerAngles() const {
  const Transform* up = parent();
  if (!up) return mLocalEuler;
  const Vector3 base = up->eulerAngles();
  return {base.x + mLocalEuler.x, base.y + mLocalEuler.y, base.z + mLocalEuler.z};
}

void Transform::SetEulerAngles(Vector3 world) {
  const Transform* up = parent();
  const Vector3 base = up ? up->eulerAngles() : Vector3{};
  // A world z of 10 under a parent at 30 is stored as -20.
  SetLocalEulerAngles({world.x - base.x, world.y - base.y, world.z - base.z});
}

Vector3 Transform::lossyScale() const {
  const Transform* up = parent();
  const Vector2 flat = LocalToWorld().AxisScale();
  // x and y are read off the combined matrix; z is the product of the local scales up the chain,
  // so 2 under 3 gives 6.
  return {flat.x, flat.y, up ? up->lossyScale().z * mLocalScale.z : mLocalScale.z};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  const Vector2 p = LocalToWorld().Apply({local.x, local.y});
  // As in position(), depth is offset but not scaled; InverseTransformPoint subtracts the same
  // amount, so the two undo each other in z.
  return {p.x, p.y, position().z + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Vector2 p = LocalToWorld().Inverse().Apply({world.x, world.y});
  return {p.x, p.y, world.z - position().z};
}

}  // namespace engine
