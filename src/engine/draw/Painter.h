#pragma once

#include <span>

#include "engine/draw/Atlas.h"
#include "engine/draw/Corners.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

namespace tavomi {

class DrawList;
class Typeface;

/// What a graphic draws with, in its object's units. It applies the alpha that the object inherits,
/// but not the graphic's own colour.
class Painter {
 public:
  Painter(DrawList& list, const Affine& worldToPixels, const Affine& transform, const Rect& area, float alpha,
          Motion motion);

  /// The object's rectangle.
  const Rect& Area() const { return area_; }

  /// A painter for something placed in the object's units, or in the world's, that may change its
  /// size in every frame, like a particle.
  Painter Placed(const Affine& local) const;
  Painter PlacedInWorld(const Affine& world) const;
  /// A painter mirrored about the middle of the area, where `signs` is -1.
  Painter Mirrored(Vec2 signs) const;

  /// Filled, or outlined on the inside when there is a `thickness`.
  void Box(const Rect& rect, Color color, Corners corners = {}, float thickness = 0) const;
  /// With round ends.
  void Segment(Vec2 from, Vec2 to, float width, Color color) const;
  void Polygon(std::span<const Vec2> points, Color color) const;

  void Picture(Sprite sprite, const Rect& rect, Color color) const;
  /// Stretches `part` of the sprite (0 to 1, y up) over `rect`, with hard edges that join without a
  /// seam. It is sharpest where the whole sprite would have the size `whole`.
  void PicturePart(Sprite sprite, Vec2 whole, const Rect& part, const Rect& rect, Color color) const;
  void Glyph(const Typeface& face, char32_t character, Vec2 pen, float size, bool italic, Color color) const;

 private:
  Painter With(const Affine& toPixels, Motion motion) const;
  Pixel Ink(Color color) const { return Pixel::Of(color.WithAlpha(color.a * alpha_)); }
  bool Shows(const Rect& rect) const;
  bool IsUpright() const;
  /// Whether a raster of exactly the size on screen is worth making.
  bool WantsExactRaster() const { return motion_ != Motion::Scaling && IsUpright(); }
  const Atlas::Entry* RasterOf(Sprite sprite, Vec2 size) const;
  /// Draws the `texels` of an entry, measured from its top left, where `toPixels` puts them.
  void Blit(const Atlas::Entry& entry, const Rect& texels, const Affine& toPixels, Color color) const;
  void SharpBox(const Rect& pixels, Color color) const;

  DrawList* list_;
  Affine worldToPixels_, toPixels_;
  /// Pixels to a unit, along each axis.
  Vec2 scale_;
  Rect area_;
  float alpha_;
  Motion motion_;
};

}  // namespace tavomi
