/*
 * Plain value arithmetic on two floats: every operation returns its result and leaves its operands
 * as they were. Equality is exact, without a tolerance.
 */
#pragma once
// Two-number vector of UI positions, sizes, anchors and pivots.
#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
  friend constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
  friend constexpr bool operator==(Vector2 a, Vector2 b) = default;
  // Component by component.
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // `t` is not clamped: from (0, 0) to (10, 20), 0.5 gives (5, 10) and 1.5 gives (15, 30).
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  float magnitude() const { return std::sqrt(x * x + y * y); }
};

}  // namespace engine
