#pragma once
// A camera looking down the z axis from its node's position. Orthographic (the default):
// `orthographicSize` is half the visible height in world units, at every depth. Perspective
// (`orthographic` false): the view widens with the distance along z, `fieldOfView` degrees from
// the bottom to the top edge, so a point `d` units in front shows as if the visible height there
// were 2 d tan(fieldOfView / 2). The screen's pixels map onto that view. The main camera is the
// first enabled camera marked `isMain`, else the first enabled camera. Main thread only.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera : public Component {
public:
  Camera();
  ~Camera() override;

  static Camera* main();

  bool orthographic = true;
  float orthographicSize = 5.0f;
  float fieldOfView = 60.0f;  // degrees, vertical
  bool isMain = true;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // Screen pixels per world unit (for a perspective camera at `depth` units in front of it; points
  // at or behind the camera's plane count as one unit in front).
  float PixelsPerUnit(float depth = 1) const;
  Vector3 Center() const;
};

}  // namespace engine
