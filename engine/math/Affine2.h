#pragma once
// A 2D affine map (scale, rotation about z, translation): p' = (a*x + c*y + tx, b*x + d*y + ty).
// The UI is flat, so positions keep their z as it is.
#include <cmath>

#include "engine/math/Vector2.h"

namespace engine {

struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  // Translation, then rotation by `degrees` about z, then scale, as a node applies them.
  static Affine2 TRS(Vector2 t, float degrees, Vector2 s) {
    const float r = degrees * 3.14159265358979f / 180.0f;
    // Unturned nodes (nearly all of a UI) skip the sine and cosine: sin(+-0) is +-0, cos(+-0) is 1.
    const float cs = r == 0.0f ? 1.0f : std::cos(r), sn = r == 0.0f ? r : std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // this after other: (this * other)(p) = this(other(p)).
  friend Affine2 operator*(const Affine2& m, const Affine2& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b, m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
  }
  // The inverse; a map that collapses the plane (zero scale) inverts to the identity.
  Affine2 Inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Length of the images of the unit axes.
  Vector2 AxisScale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
};

}  // namespace engine
