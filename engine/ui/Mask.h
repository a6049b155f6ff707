#pragma once
// Clipping of a subtree to a node's rectangle: what lies outside is neither drawn nor hit.
//   RectMask2D  clips the node's children to its rectangle;
//   Mask        clips them to the graphic on the same node, which is drawn only with
//               `showMaskGraphic`.
// Main thread only.
#include "engine/core/Component.h"
#include "engine/core/SceneChanges.h"

namespace engine {

class RectMask2D : public Component {};

class Mask : public RectMask2D {
public:
  bool showMaskGraphic() const { return mShowMaskGraphic; }
  void SetShowMaskGraphic(bool show) {
    if (show == mShowMaskGraphic) return;
    mShowMaskGraphic = show;
    SceneChanges::NoteLook();
  }

private:
  bool mShowMaskGraphic = true;
};

}  // namespace engine
