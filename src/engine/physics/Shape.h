#pragma once

#include "engine/base/Math.h"

namespace tavomi {

/// A box, a circle or a capsule about the origin: a box of half size `core`, grown by `radius`.
struct Shape {
  Vec2 core{0};
  float radius = 0;

  static Shape Box(Vec2 size) { return {size / 2.f, 0}; }
  static Shape Circle(float radius) { return {Vec2(0), radius}; }
  /// Lies along x; `length` is the distance between the centres of its round ends.
  static Shape Capsule(float length, float radius) { return {{length / 2, 0}, radius}; }
};

}  // namespace tavomi
