#pragma once
// An orthographic camera looking down the z axis at its node's position. `orthographicSize` is
// half the visible height in world units; the screen's pixels map onto that view. The main camera
// is the first enabled camera marked `isMain`, else the first enabled camera. Main thread only.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera : public Component {
public:
  Camera();
  ~Camera() override;

  static Camera* main();

  float orthographicSize = 5.0f;
  bool isMain = true;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // Screen pixels per world unit.
  float PixelsPerUnit() const;
  Vector3 Center() const;
};

}  // namespace engine
