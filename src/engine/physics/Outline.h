#pragma once

#include <array>
#include <optional>

#include "engine/physics/Shape.h"

namespace tavomi {

class Collider;

/// A shape that has been scaled and put somewhere.
struct Outline {
  Shape shape;
  Vec2 centre{0};
  /// Where the shape's x axis points; of unit length.
  Vec2 axis{1, 0};

  /// In the world, now. A box that is scaled to nothing remains a sliver, which still bears a stack.
  static Outline Of(const Collider& collider);

  /// `placement` may only move and turn.
  Outline Placed(const Affine& placement) const;
  std::array<Vec2, 4> CoreCorners() const;
  Rect Bounds() const;
  bool IsUprightBox() const;
  /// Equal but for rounding.
  bool Resembles(const Outline& other) const;

  bool Touches(const Outline& other) const;
  /// How far it can move along the unit vector `direction` until it touches `other`. Nothing when that
  /// is more than `limit`, or when they touch already.
  std::optional<float> TravelTo(const Outline& other, Vec2 direction, float limit) const;
};

}  // namespace tavomi
