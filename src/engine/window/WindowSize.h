#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace tavomi {

/// A portrait size in pixels, from 9:16 to 9:20.
struct WindowSize {
  int width = 540;
  int height = 960;

  /// From "540x960". Throws std::runtime_error saying what is wrong with any other text or shape.
  static WindowSize Parse(std::string_view text);
  /// The 9:16 size that leaves a little room on a desktop of that size.
  static WindowSize Fitting(Vec2 desktop);

  /// The largest centred box of this shape in `area`, on whole pixels.
  Rect PlacedIn(Vec2 area) const;
};

}  // namespace tavomi
