#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/vec2.hpp>
#include <numbers>

namespace tavomi {

/// x points right and y up, in the world and on canvases alike.
using Vec2 = glm::vec2;

constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

/// Rounds halves to the even neighbour.
inline int RoundToInt(double value) { return static_cast<int>(std::nearbyint(value)); }

inline float Length(Vec2 v) { return std::hypot(v.x, v.y); }
/// The unit vector `degrees` anticlockwise from the x axis.
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

/// Not clamped, so that curves may overshoot; exact at both ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}

struct Rect {
  Vec2 min{0}, max{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  std::array<Vec2, 4> Corners() const { return {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}; }
  Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

/// A placement in the plane: where the unit axes and the origin end up.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0};

  Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  /// A placement that is flattened to nothing has no inverse; everything then maps to the origin.
  Affine Inverse() const {
    const float scale = Determinant() == 0 ? 0 : 1 / Determinant();
    Affine inverse{Vec2(yAxis.y, -xAxis.y) * scale, Vec2(-yAxis.x, xAxis.x) * scale};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  /// The upright box around `rect` once it is placed.
  Rect Bounds(const Rect& rect) const {
    const Vec2 x = xAxis * (rect.Size().x / 2), y = yAxis * (rect.Size().y / 2);
    const Vec2 reach(std::abs(x.x) + std::abs(y.x), std::abs(x.y) + std::abs(y.y));
    return {Point(rect.Centre()) - reach, Point(rect.Centre()) + reach};
  }

  friend Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.Vector(inner.xAxis), outer.Vector(inner.yAxis), outer.Point(inner.origin)};
  }
  friend bool operator==(const Affine&, const Affine&) = default;
};

}  // namespace tavomi
