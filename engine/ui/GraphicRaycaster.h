#pragma once
// Makes the canvas on its node hit-testable: the event system finds what lies under a pointer only
// in canvases whose node has an enabled raycaster. Main thread only.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class Graphic;

class GraphicRaycaster : public Component {
public:
  // The topmost graphic of `canvas` (its own tree, without nested canvases that sort on their own)
  // under the screen point: raycast targets that are active and enabled, inside their masks, not
  // below a canvas group that lets hits through. Null when none.
  static Graphic* Raycast(const Canvas& canvas, Vector2 screen);
};

}  // namespace engine
