/*
 * Draws a sprite into its object's rectangle, stretched, fitted, in nine slices or in tiles.
 * `SetSprite` caches the native size that the drawing modes divide by, and `Draw` returns early
 * when there is none. Flipping goes through a mirrored painter, so the modes themselves know
 * nothing of it.
 */
#include "engine/draw/Image.h"

#include <array>

#include "engine/draw/Painter.h"

namespace tavomi {
namespace {

/// Beyond this many a side, tiles are made larger.
constexpr float kMaxTiles = 256;

/// The edges of three slices from `min` to `max`.
std::array<float, 4> Cuts(float min, float max, float border) {
  return {min, min + border, max - border, max};
}

void DrawSliced(const Painter& painter, const Image& image, Vec2 native) {
  const Rect& area = painter.Area();
  // Borders that don't fit shrink together, so that the corners keep their shape.
  float scale = image.unitScale;
  // Both axes share the smallest scale. Borders of 20 in an area 30 wide get at most 30 / 40 =
  // 0.75.
  for (int axis : {0, 1}) {
    if (image.border[axis] > 0) scale = std::min(scale, area.Size()[axis] / (2 * image.border[axis]));
  }
  const auto xs = Cuts(area.min.x, area.max.x, image.border.x * scale);
  const auto ys = Cuts(area.min.y, area.max.y, image.border.y * scale);
  // Texture cuts use the unscaled border: 16 of a native 64 gives 0.25 and 0.75, however much the
  // corners shrink on screen.
  const auto us = Cuts(0, 1, image.border.x / native.x), vs = Cuts(0, 1, image.border.y / native.y);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      painter.PicturePart(image.GetSprite(), native * scale,
                          {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}},
                          {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}}, image.color);
    }
  }
}

void DrawTiled(const Painter& painter, const Image& image, Vec2 native) {
  const Rect& area = painter.Area();
  const Vec2 smallest = area.Size() / kMaxTiles / native;
  // One factor for both axes keeps the tile's shape. It also keeps the step of the loops above
  // zero when `unitScale` is 0.
  const Vec2 tile = native * std::max({image.unitScale, smallest.x, smallest.y});
  for (float y = area.min.y; y < area.max.y; y += tile.y) {
    for (float x = area.min.x; x < area.max.x; x += tile.x) {
      // The last tile is cut off rather than squeezed: with tiles of 40 in a width of 100, the
      // third shows 20 and half of the picture.
      const Rect shown = area.Intersection({{x, y}, Vec2(x, y) + tile});
      painter.PicturePart(image.GetSprite(), tile, {{0, 0}, shown.Size() / tile}, shown, image.color);
    }
  }
}

}  // namespace

Image::Image(Sprite sprite, Color color, Mode mode) : Graphic(color), mode(mode) {
  SetSprite(sprite);
  const Object& object = GetObject();
  // With anchors apart, a size of zero can still mean a real rectangle, stretched with the parent,
  // so it is left alone.
  if (object.size == Vec2(0) && object.anchorMin == object.anchorMax) SetNativeSize();
}

void Image::SetSprite(Sprite sprite) {
  sprite_ = sprite;
  nativeSize_ = sprite.NativeSize();
}

void Image::SetNativeSize() {
  Object& object = GetObject();
  // Takes off what the anchors add to the rectangle: if they give 30 of a native 100, the size
  // becomes 70.
  if (nativeSize_ != Vec2(0)) object.size = nativeSize_ - (object.LocalRect().Size() - object.size);
}

void Image::Draw(const Painter& painter) const {
  const Rect& area = painter.Area();
  if (nativeSize_ == Vec2(0) || area.IsEmpty()) return;
  const Painter flipped = flipX || flipY ? painter.Mirrored({flipX ? -1 : 1, flipY ? -1 : 1}) : painter;
  switch (mode) {
    case Mode::Stretched: return flipped.Picture(sprite_, area, color);
    case Mode::KeepAspect: {
      // A 100 by 50 sprite in a 200 by 200 area has room for 2 and 4 times its size; the smaller
      // factor makes it 200 by 100.
      const Vec2 room = area.Size() / nativeSize_;
      return flipped.Picture(sprite_, Rect::Around(area.Centre(), nativeSize_ * std::min(room.x, room.y)),
                             color);
    }
    case Mode::Sliced: return DrawSliced(flipped, *this, nativeSize_);
    case Mode::Tiled: return DrawTiled(flipped, *this, nativeSize_);
  }
}

}  // namespace tavomi
