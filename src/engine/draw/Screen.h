#pragma once

#include "engine/base/Math.h"

namespace tavomi {

/// The game's area of the window, without the bars beside it.
/// Screen points are pixels from its bottom left; viewport points run from (0, 0) there to (1, 1).
class Screen {
 public:
  /// In whole pixels; 540 x 960 until it is set.
  static Vec2 Size();
  /// Width over height.
  static float Aspect() { return Size().x / Size().y; }
  /// Also refits the canvases.
  static void SetSize(Vec2 pixels);

  /// Between a screen point and pixels from the top left, either way.
  static Vec2 FlipY(Vec2 point) { return {point.x, Size().y - point.y}; }
};

}  // namespace tavomi
