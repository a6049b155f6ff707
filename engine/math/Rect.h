#pragma once
// An axis-aligned rectangle: position of its minimum corner, and its size.
#include <algorithm>

#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 position() const { return {x, y}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  // Edges count as inside.
  bool Contains(Vector2 p) const {
    return p.x >= std::min(xMin(), xMax()) && p.x <= std::max(xMin(), xMax()) && p.y >= std::min(yMin(), yMax()) &&
           p.y <= std::max(yMin(), yMax());
  }
  bool Overlaps(const Rect& o) const { return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax(); }
  // With `allowInverse`, a rectangle of negative width or height is first turned the right way round.
  bool Overlaps(const Rect& o, bool allowInverse) const {
    if (!allowInverse) return Overlaps(o);
    return Upright().Overlaps(o.Upright());
  }
  Rect Upright() const {
    return MinMax({std::min(xMin(), xMax()), std::min(yMin(), yMax())}, {std::max(xMin(), xMax()), std::max(yMin(), yMax())});
  }
  static Rect MinMax(Vector2 lo, Vector2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
  friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

}  // namespace engine
