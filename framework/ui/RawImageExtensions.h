#pragma once
// Sizes a raw image (a UI element drawing a whole texture) to a target box or to its own box,
// keeping the picture's aspect ratio. Main thread only.
#include "engine/math/Vector2.h"
#include "engine/ui/RawImage.h"

namespace VantrelGames {

class RawImageExtensions {
public:
  // Fits the texture inside targetRect (its layout size becomes s x texture size, s the smaller of
  // the two ratios); with centerAlign its anchored position becomes (0, 0). Nothing without texture.
  static void ScaleToDimension(engine::RawImage& image, engine::Vector2 targetRect, bool centerAlign = false);
  // Fits the texture inside the image's own rectangle, less `padding` (a fraction of it); width and
  // height of the box swap when the image is turned by 90 or 270 degrees. 0 x 0 without texture.
  // Returns the image's layout size.
  static engine::Vector2 SizeToParent(engine::RawImage& image, float padding = 0.0f);
};

}  // namespace VantrelGames
