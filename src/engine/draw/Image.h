#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

namespace tavomi {

/// A picture that fills its object's rectangle. Without a sprite it draws nothing.
class Image : public Graphic {
 public:
  enum class Mode {
    Stretched,
    /// As large as fits without changing its shape, centred.
    KeepAspect,
    /// The `border` keeps its size and the middle stretches.
    Sliced,
    /// Repeated from the bottom left.
    Tiled,
  };

  /// An object without a size is given the sprite's native one.
  explicit Image(Sprite sprite = {}, Color color = kWhite, Mode mode = Mode::Stretched);

  Sprite GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite);
  /// Gives the object the size that the sprite's file names.
  void SetNativeSize();

  Mode mode;
  /// For slicing: the width of the left and right borders and the height of the other two, in the
  /// sprite's units.
  Vec2 border{0};
  /// For slicing and tiling: the object's units to one of the sprite's.
  float unitScale = 1;
  bool flipX = false, flipY = false;

  void Draw(const Painter& painter) const override;

 private:
  Sprite sprite_;
  Vec2 nativeSize_{0};
};

}  // namespace tavomi
