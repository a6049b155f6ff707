/*
 * Converts points between the screen, the world and a rectangle's local space. The hit test builds
 * on the local mapping, which takes the screen point to the world through the camera, or unchanged
 * without one, and then through the inverse of the node's map.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine::RectTransformUtility {

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world) {
  if (!camera) return {world.x, world.y};
  const Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

Vector3 ScreenToWorldPoint(const Camera* camera, Vector2 screen) {
  if (!camera) return {screen.x, screen.y, 0};
  return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                        Vector2& local) {
  const Affine2 m = rect.LocalToWorld();
  // A zero determinant means the map has no inverse; `local` is then left untouched.
  if (m.a * m.d - m.b * m.c == 0.0f) return false;
  const Vector3 world = ScreenToWorldPoint(camera, screen);
  local = m.Inverse().Apply({world.x, world.y});
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera) {
  Vector2 local;
  // The mapping comes first, so `local` is read only once it has been filled in.
  return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.rect().Contains(local);
}

}  // namespace engine::RectTransformUtility
