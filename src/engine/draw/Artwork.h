#pragma once

#include <string>

#include "engine/draw/Bitmap.h"
#include "engine/draw/Sprite.h"

namespace tavomi {

/// The SVG behind a sprite, read on first use.
class Artwork {
 public:
  /// Null when there is no sprite, or its file is missing or broken.
  static const Artwork* Of(Sprite sprite);
  static std::vector<std::string> Missing();

  /// Throws std::runtime_error when the text is no picture.
  explicit Artwork(std::string_view svg);

  Vec2 Size() const { return size_; }
  /// Stretched to exactly that many pixels.
  Bitmap Rasterise(int width, int height) const;

 private:
  /// The text before and after the place where the root element's attributes end.
  std::string head_, tail_;
  Vec2 size_{0};
};

}  // namespace tavomi
