#pragma once
// Mappings between screen points (pixels, origin bottom-left, y up) and UI spaces. A null camera
// means an overlay canvas, whose world space is the screen's pixels. Main thread only.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

namespace RectTransformUtility {
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
Vector3 ScreenToWorldPoint(const Camera* camera, Vector2 screen);
// The screen point in `rect`'s local space; false when the node collapses the plane (zero scale).
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                        Vector2& local);
// Edges count as inside.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera);
}  // namespace RectTransformUtility

}  // namespace engine
