#pragma once
// Fitting and fading a UI image. Main thread only.
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"

namespace VantrelGames {

class ImageExtensions {
public:
  // Sizes the image's rectangle so that its sprite's whole texture fits inside `targetRect`
  // keeping its proportions; with `centerAlign` also moves it to (0, -height / 2). No sprite: nothing.
  static void ScaleToDimension(engine::Image* image, engine::Vector2 targetRect, bool centerAlign);
  // The current colour with the given alpha.
  static void SetAlpha(engine::Image* image, float alpha);
};

}  // namespace VantrelGames
