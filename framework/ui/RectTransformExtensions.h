#pragma once
// Functions on UI node rectangles: anchor and pivot presets, sizes, world rectangles and overlap
// tests, scrolling a list so that a row is in view, and screen-relative rectangles. All static,
// all on the main thread. A null rectangle is ignored (reads give zero values).
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace VantrelGames {

enum class AnchorPresets : int {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
  BottomStretch = 9,
  VertStretchLeft = 10,
  VertStretchRight = 11,
  VertStretchCenter = 12,
  HorStretchTop = 13,
  HorStretchMiddle = 14,
  HorStretchBottom = 15,
  StretchAll = 16,
};

enum class PivotPresets : int {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

class RectTransformExtensions {
public:
  // Anchored position first, then the preset's anchors (StretchAll also zeroes the size delta).
  // BottomStretch and values outside the presets change only the anchored position.
  static void SetAnchor(engine::RectTransform* source, AnchorPresets allign, int offsetX = 0, int offsetY = 0);
  // The preset whose pivot equals the rectangle's exactly; any other pivot logs and gives MiddleCenter.
  static PivotPresets GetPivot(const engine::RectTransform* rect);
  static PivotPresets GetPivot(const engine::GameObject* node);
  static void SetPivot(engine::RectTransform* source, PivotPresets preset);

  // Centre of the four world corners, z = 0.
  static engine::Vector3 GetWorldPosition(const engine::RectTransform* rect);
  static engine::Vector2 GetSize(const engine::RectTransform* rect);
  static void Width(engine::RectTransform* rect, float width);
  static void Height(engine::RectTransform* rect, float height);

  // Moves the scroll view's content so that the target's position lands on the view's origin.
  static void SnapTo(engine::ScrollRect* scrollView, const engine::RectTransform* target);

  // Size delta times the world scale, centred on the world position (exact for centred pivots).
  static engine::Rect WorldRect(const engine::RectTransform* rect);
  static bool Overlaps(const engine::RectTransform* a, const engine::RectTransform* b);
  // With allowInverse, rectangles of negative width or height are normalised first.
  static bool Overlaps(const engine::RectTransform* a, const engine::RectTransform* b, bool allowInverse);
  // The overlap test on the bottom-left to top-right world corners (any pivot).
  static bool OverlapsWorldRect(const engine::RectTransform* a, const engine::RectTransform* b);
  // Screen-pixel area of the part of `a` inside `b` shrunk by one pixel on each side (`b` null:
  // the whole screen shrunk the same way). A null camera maps world points as overlay pixels.
  static float OverlapArea(const engine::Camera* camera, const engine::RectTransform* a,
                           const engine::RectTransform* b);

  // Pixels to fractions of the display's resolution, and back.
  static engine::Rect ToScreenRelativeRect(const engine::Rect& absoluteRect);
  static engine::Rect RelativeToReal(const engine::Rect& relative);
};

}  // namespace VantrelGames
