#pragma once
// Moves one UI element off the screen's cut-out when the two overlap. At each orientation change
// (and when enabled) the element first goes back to the place it had when enabled; two frame ends
// later, when a cut-out marker (NotchController) exists and the element overlaps it, it is moved by
// the marker's size away from the cut-out's edge (down in portrait, up upside down, right in
// landscape left, left in landscape right), plus `Offset`. Main thread only.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Screen.h"

namespace engine {
class RectTransform;
}

namespace VantrelGames {

class AvoidNotch : public engine::Component {
public:
  // Set in the scene: an extra shift added whenever the element is moved.
  engine::Vector2 Offset;
  // The element's rectangle; its own when unset.
  engine::Handle<engine::RectTransform> rectTransform;

  void OnOrientationChange(engine::ScreenOrientation orientation);
  // Applies the shift for the current orientation again.
  void SetDirty() { OnOrientationChange(engine::Screen::orientation()); }
  engine::Task SetObjectPosition(engine::ScreenOrientation orientation);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  engine::Vector2 initialPosition;
  bool mJoined = false;
};

}  // namespace VantrelGames
