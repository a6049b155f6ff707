#pragma once
// The display the client draws on: size in pixels, density, orientation and the safe area (the
// part not covered by cut-outs). The host program or a test sets them; changes of orientation raise
// `orientationChanged`. Main thread only.
#include "engine/core/Event.h"
#include "engine/math/Rect.h"

namespace engine {

enum class ScreenOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

class Screen {
public:
  static int width();
  static int height();
  static float dpi();
  static ScreenOrientation orientation();
  // Defaults to the whole screen.
  static Rect safeArea();

  static void SetResolution(int width, int height);
  static void SetDpi(float dpi);
  // Raises `orientationChanged` when the orientation differs from the current one.
  static void SetOrientation(ScreenOrientation orientation);
  static void SetSafeArea(const Rect& area);
  // Back to 1280 x 720, 160 dpi, landscape left, no cut-out.
  static void Reset();

  static Event<ScreenOrientation>& orientationChanged();
};

}  // namespace engine
