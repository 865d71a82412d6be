#pragma once

#include <optional>
#include <vector>

#include "engine/draw/Graphic.h"

namespace tavomi {

/// A live graphic with all that it inherits. Good until the scene next changes.
struct PlacedGraphic {
  Graphic* graphic = nullptr;
  /// From the object's units to the world's, and its rectangle in its own.
  Affine transform;
  Rect rect;
  /// In the world.
  std::optional<Rect> clip;
  float alpha = 1;
  int order = 0;
  float z = 0;
  bool touchable = true;
  bool onCanvas = false;

  /// Whether the point of the world is in its rectangle and not clipped away.
  bool Covers(Vec2 world) const;
};

/// Every live graphic from back to front: by order, then depth, then place in the hierarchy.
/// Each of `Camera::Views()` draws those that it sees, in this order.
std::vector<PlacedGraphic> GraphicsInDrawOrder();

/// The front-most touchable graphic at a screen point that blocks touches, if any.
Graphic* TouchedGraphic(Vec2 screen);

}  // namespace tavomi
