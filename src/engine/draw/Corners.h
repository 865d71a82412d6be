#pragma once

namespace tavomi {

/// The radii of a rectangle's corners. Each is held to half the shorter side.
struct Corners {
  constexpr Corners(float all = 0) : Corners(all, all, all, all) {}
  constexpr Corners(float topLeft, float topRight, float bottomRight, float bottomLeft)
      : topLeft(topLeft), topRight(topRight), bottomRight(bottomRight), bottomLeft(bottomLeft) {}

  float topLeft, topRight, bottomRight, bottomLeft;
  friend constexpr bool operator==(Corners, Corners) = default;
};

/// The radius that makes a pill of a rectangle and a circle of a square.
inline constexpr float kFullyRound = 1e6f;

}  // namespace tavomi
