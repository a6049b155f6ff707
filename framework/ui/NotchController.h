#pragma once
// An invisible marker rectangle over the screen's first cut-out, on a screen-space overlay canvas.
// It follows the cut-out every frame for 3 seconds of real time after it is enabled and after each
// orientation change, then stays where it is (one flag test per frame). A screen without a cut-out
// removes the marker's object; a canvas in another render mode leaves the marker untouched. The
// scene anchors the marker (bottom-left anchors and pivot) so that its anchored position and size
// place it over the cut-out. The last marker created is the instance. Main thread only.
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Screen.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

namespace VantrelGames {

class NotchController : public engine::Component {
public:
  // How long the marker follows the cut-out after a change, in real seconds.
  static constexpr double kFollowSeconds = 3.0;

  static NotchController* Instance() { return instance.Get(); }

  // Set in the scene: make the marker visible.
  bool debugView = false;

  engine::Vector2 NotchSize() const { return notchSize; }
  engine::Vector2 NotchPosition() const { return notchPosition; }
  bool IsFollowing() const { return updateNotch; }

  // Screen-pixel area in which `rect` overlaps the marker; 0 when they do not overlap.
  float OverlapsWithNotch(const engine::RectTransform* rect) const;
  void OnOrientationChange(engine::ScreenOrientation orientation);
  void UpdateNotch();
  void SetUpNotch();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

private:
  engine::Task StopFollowing();

  static inline engine::Handle<NotchController> instance;
  engine::Handle<engine::RectTransform> rectTransform;
  engine::Handle<engine::Canvas> parentCanvas;
  engine::Handle<engine::Camera> mainCamaera;
  engine::Handle<engine::RectTransform> parentCanvasRectTransform;
  bool updateNotch = false;
  bool mJoined = false;
  engine::Rect notchRect;
  engine::Vector2 notchSize;
  engine::Vector2 notchPosition;
};

}  // namespace VantrelGames
