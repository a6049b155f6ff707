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

  // Each setting changes where everything it shows lies on the screen: a change of placement
  // (SceneChanges::Placement()).
  bool orthographic() const { return mOrthographic; }
  void SetOrthographic(bool orthographic);
  float orthographicSize() const { return mOrthographicSize; }
  void SetOrthographicSize(float size);
  float fieldOfView() const { return mFieldOfView; }  // degrees, vertical
  void SetFieldOfView(float degrees);
  bool isMain() const { return mIsMain; }
  void SetIsMain(bool isMain);

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // Screen pixels per world unit (for a perspective camera at `depth` units in front of it; points
  // at or behind the camera's plane count as one unit in front).
  float PixelsPerUnit(float depth = 1) const;
  Vector3 Center() const;

private:
  bool mOrthographic = true;
  float mOrthographicSize = 5.0f;
  float mFieldOfView = 60.0f;
  bool mIsMain = true;
};

}  // namespace engine
