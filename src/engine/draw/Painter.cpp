/*
 * Draws sprites and characters as textured quads. Picture, PicturePart and Glyph first drop what
 * is out of sight, then pick a raster size, fetch that raster's entry from the list's atlas, and
 * hand Blit its texels with a transform from texels to pixels. Texels count down from the top left
 * while units count up, so Covering and Glyph flip the y axis. Placed, PlacedInWorld and Mirrored
 * leave the painter as it is and return a copy made by With, which keeps the transform, scale and
 * motion in step.
 */
#include "engine/draw/Painter.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/draw/Artwork.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Typeface.h"

namespace tavomi {
namespace {

/// Glyphs are rasterised in this many sizes, and at this many places, to a pixel.
constexpr float kSubpixels = 4;
constexpr float kMinRasterPixels = 16;
constexpr float kMaxGlyphPixels = 1024;

/// What changes its size is drawn from rasters that are a power of two apart, so that it needs few.
float CoarsePixels(float pixels) {
  // For example, 100 pixels become 128 and 5 become 16, so a growing particle changes its raster
  // just when it passes a power of two.
  return std::exp2(std::ceil(std::log2(std::max(pixels, kMinRasterPixels))));
}

/// An entry with half of its clear margin, which smooths the edges when it is turned or moving.
Rect WithFringe(const Atlas::Entry& entry) { return {Vec2(-0.5f), entry.size + 0.5f}; }

/// Lays `texels`, which count down from their top left, over `rect`.
Affine Covering(const Rect& rect, const Rect& texels) {
  const Vec2 step = rect.Size() / texels.Size();
  return {
      {step.x, 0}, {0, -step.y}, {rect.min.x - texels.min.x * step.x, rect.max.y + texels.min.y * step.y}};
}

}  // namespace

Painter::Painter(DrawList& list, const Affine& worldToPixels, const Affine& transform, const Rect& area,
                 float alpha, Motion motion)
    : list_(&list), worldToPixels_(worldToPixels), area_(area), alpha_(alpha) {
  *this = With(worldToPixels * transform, motion);
}

Painter Painter::With(const Affine& toPixels, Motion motion) const {
  Painter other = *this;
  other.toPixels_ = toPixels;
  other.scale_ = {glm::length(toPixels.xAxis), glm::length(toPixels.yAxis)};
  other.motion_ = motion;
  return other;
}

Painter Painter::Placed(const Affine& local) const { return With(toPixels_ * local, Motion::Scaling); }
Painter Painter::PlacedInWorld(const Affine& world) const {
  return With(worldToPixels_ * world, Motion::Scaling);
}

Painter Painter::Mirrored(Vec2 signs) const {
  // A sign of -1 maps x to twice the centre less x: about a centre of 5, 3 goes to 7.
  return With(toPixels_ * Affine{{signs.x, 0}, {0, signs.y}, area_.Centre() * (1.f - signs)}, motion_);
}

bool Painter::IsUpright() const {
  constexpr float kTolerance = 1e-4f;
  return std::abs(toPixels_.xAxis.y) <= kTolerance * scale_.x &&
         std::abs(toPixels_.yAxis.x) <= kTolerance * scale_.y;
}

bool Painter::Shows(const Rect& rect) const {
  constexpr float kInvisiblePixels = 0.01f;
  const Vec2 pixels = rect.Size() * scale_;
  return pixels.x > kInvisiblePixels && pixels.y > kInvisiblePixels && list_->Shows(toPixels_.Bounds(rect));
}

const Atlas::Entry* Painter::RasterOf(Sprite sprite, Vec2 size) const {
  const Artwork* artwork = Artwork::Of(sprite);
  if (!artwork) return nullptr;
  Vec2 pixels = size * scale_;
  if (!WantsExactRaster()) {
    // The longer side of `shape` is 1. Artwork of 200 by 100 drawn at 90 by 60 pixels needs 120
    // along that side, so it is rasterised at 128 by 64.
    const Vec2 shape = artwork->Size() / std::max(artwork->Size().x, artwork->Size().y);
    pixels = shape * CoarsePixels(std::max(pixels.x / shape.x, pixels.y / shape.y));
  }
  pixels *= std::min(1.f, Atlas::kMaxEntrySize / std::max(pixels.x, pixels.y));
  const int width = std::max(1, RoundToInt(pixels.x)), height = std::max(1, RoundToInt(pixels.y));
  // The key packs the width above the height; as both are at least 1, no sign bit of the height
  // spills into the width. The artwork is copied into the inner function, which then does not rely
  // on the pointer.
  return list_->GetAtlas().GetSoon({artwork, std::uint64_t(width) << 32 | height}, pixels, [&] {
    return [artwork = *artwork, width, height] { return Atlas::Raster{artwork.Rasterise(width, height)}; };
  });
}

void Painter::Picture(Sprite sprite, const Rect& rect, Color color) const {
  const Atlas::Entry* entry = Shows(rect) ? RasterOf(sprite, rect.Size()) : nullptr;
  if (!entry) return;
  Affine place = toPixels_ * Covering(rect, {{0, 0}, entry->size});
  // A raster that RasterOf shrank to fit the atlas can differ by a pixel or more, and is then
  // stretched instead of snapped.
  const Vec2 rounding = glm::abs(rect.Size() * scale_ - entry->size);
  if (motion_ == Motion::Still && IsUpright() && rounding.x < 1 && rounding.y < 1) {
    // One texel to each pixel.
    const Vec2 signs = glm::sign(Vec2(place.xAxis.x, place.yAxis.y));
    place = {
        {signs.x, 0}, {0, signs.y}, glm::round(toPixels_.Point(rect.Centre()) - signs * entry->size / 2.f)};
  }
  Blit(*entry, WithFringe(*entry), place, color);
}

void Painter::PicturePart(Sprite sprite, Vec2 whole, const Rect& part, const Rect& rect, Color color) const {
  const Atlas::Entry* entry = Shows(rect) ? RasterOf(sprite, whole) : nullptr;
  if (!entry) return;
  // Staying half a texel inside keeps the margin from showing, however far the part is stretched.
  const auto texel = [&](float u, float v) {
    return glm::clamp(Vec2(u, 1 - v) * entry->size, Vec2(0.5f), entry->size - 0.5f);
  };
  Rect texels{texel(part.min.x, part.max.y), texel(part.max.x, part.min.y)};
  // A part without width, or one squeezed flat by the clamp, would make Covering divide by zero.
  texels.max = glm::max(texels.max, texels.min + 0.25f);
  Blit(*entry, texels, toPixels_ * Covering(rect, texels), color);
}

void Painter::Glyph(const Typeface& face, char32_t character, Vec2 pen, float size, bool italic,
                    Color color) const {
  if (!Shows(Rect::Around(pen, Vec2(3 * size)))) return;
  const float pixels = size * std::max(scale_.x, scale_.y);
  const bool exact = WantsExactRaster() && toPixels_.xAxis.x > 0 && toPixels_.yAxis.y < 0 &&
                     size * std::abs(scale_.x - scale_.y) < 1 / kSubpixels && pixels <= kMaxGlyphPixels;
  // Exact sizes go in quarter pixels: 13.3 becomes 13.25.
  const float rasterSize = exact ? std::max(1.f, std::round(pixels * kSubpixels) / kSubpixels)
                                 : std::min(CoarsePixels(pixels), kMaxGlyphPixels);

  Affine place = toPixels_ * Affine{{size / rasterSize, 0}, {0, -size / rasterSize}, pen};
  float shift = 0;
  if (exact) {
    // An origin at 20.6 is rounded to 20.5: the raster is made with a shift of 0.5 and laid at 20.
    const float x = std::round(place.origin.x * kSubpixels) / kSubpixels;
    shift = x - std::floor(x);
    // The bias keeps a baseline that lies on half a pixel from flickering between two rows.
    const float y = motion_ == Motion::Still ? std::round(place.origin.y + 0.03f) : place.origin.y;
    place = {.origin = {std::floor(x), y}};
  }

  // From the top: the character, the size in quarter pixels from bit 8, the shift in bits 1 and 2,
  // and italic in bit 0. The size takes at most 4096 and the shift at most 3, so the fields never
  // overlap. A size of 13.25 with a shift of 0.5 gives 53 << 8 | 2 << 1.
  const auto variant = std::uint64_t{character} << 32 | std::uint64_t(rasterSize * kSubpixels) << 8 |
                       std::uint64_t(shift * kSubpixels) << 1 | italic;
  const Atlas::Entry& entry = list_->GetAtlas().Get(
      {&face, variant}, [&] { return face.Rasterise(character, rasterSize, shift, italic); });
  place.origin = place.Point({entry.offset.x, -entry.offset.y});
  Blit(entry, WithFringe(entry), place, color);
}

void Painter::Blit(const Atlas::Entry& entry, const Rect& texels, const Affine& toPixels, Color color) const {
  Mesh& mesh = list_->Textured(entry.page);
  const Pixel ink = Ink(color);
  // Must come before the loop: NextVertex is the index that the first corner is about to get.
  mesh.Cover(mesh.NextVertex(), 4);
  for (const Vec2 texel : texels.Corners()) {
    mesh.vertices.push_back({toPixels.Point(texel), ink, (entry.position + texel) / float{Atlas::kPageSize}});
  }
}

}  // namespace tavomi
