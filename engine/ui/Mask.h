#pragma once
// Clipping of a subtree to a node's rectangle: what lies outside is neither drawn nor hit.
//   RectMask2D  clips the node's children to its rectangle;
//   Mask        clips them to the graphic on the same node, which is drawn only with
//               `showMaskGraphic`.
// Main thread only.
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

class Mask : public RectMask2D {
public:
  bool showMaskGraphic = true;
};

}  // namespace engine
