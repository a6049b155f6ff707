#pragma once
// The display the client draws on: size in pixels, density, orientation and the safe area (the
// part not covered by cut-outs). The host program or a test sets them; changes of orientation raise
// `orientationChanged`. Main thread only.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Rect.h"

namespace engine {

enum class ScreenOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };
// "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight", "Unknown".
const char* ToString(ScreenOrientation orientation);
// The orientation of one of those names (exactly as written); none for any other text.
std::optional<ScreenOrientation> ParseScreenOrientation(std::string_view name);

class Screen {
public:
  static int width();
  static int height();
  static float dpi();
  static ScreenOrientation orientation();
  // Defaults to the whole screen.
  static Rect safeArea();
  // The cut-outs of the screen, in screen pixels. This display has one where the safe area leaves
  // a margin: the strip between that screen edge and the safe area, across the whole edge, in the
  // order top, bottom, left, right. A safe area of the whole screen has none.
  static std::vector<Rect> cutouts();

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
