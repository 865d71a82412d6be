#include "engine/draw/Atlas.h"

namespace tavomi {
namespace {

constexpr int kWhiteSize = 2;
/// Shelves come in steps of this height, so that entries of nearly one height share them.
constexpr int kShelfStep = 8;

/// Gives the clear pixels beside visible ones their colour: filtering would darken the edges otherwise.
Bitmap WithMargin(const Bitmap& source) {
  Bitmap padded(source.width + 2, source.height + 2);
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      const Pixel pixel = source.At(x, y);
      if (pixel.a == 0) continue;
      padded.At(x + 1, y + 1) = pixel;
      for (int i = 0; i < 9; ++i) {
        Pixel& near = padded.At(x + i % 3, y + i / 3);
        if (near.a == 0) near = {pixel.r, pixel.g, pixel.b, 0};
      }
    }
  }
  return padded;
}

}  // namespace

void Atlas::Trim() {
  if (PageCount() > kPageBudget) *this = {};
}

Atlas::Entry Atlas::Insert(const Raster& raster) {
  Bitmap padded = WithMargin(raster.bitmap);
  Shelf& shelf = ShelfFor(padded.width, padded.height);
  const int x = std::exchange(shelf.usedWidth, shelf.usedWidth + padded.width);
  uploads_.push_back({shelf.page, x, shelf.y, std::move(padded)});
  return {shelf.page, {x + 1, shelf.y + 1}, {raster.bitmap.width, raster.bitmap.height}, raster.offset};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  height = std::min((height + kShelfStep - 1) / kShelfStep * kShelfStep, kPageSize - kWhiteSize);
  for (Shelf& shelf : shelves_) {
    const bool snug = shelf.height >= height && shelf.height <= height + height / 2;
    if (snug && shelf.usedWidth + width <= kPageSize) return shelf;
  }

  int page = 0;
  while (page < PageCount() && pageHeights_[page] + height > kPageSize) ++page;
  if (page == PageCount()) {
    Bitmap white(kWhiteSize, kWhiteSize);
    std::ranges::fill(white.pixels, Pixel::Of(kWhite));
    uploads_.push_back({page, 0, 0, std::move(white)});
    pageHeights_.push_back(kWhiteSize);
  }
  const int y = std::exchange(pageHeights_[page], pageHeights_[page] + height);
  return shelves_.emplace_back(Shelf{page, y, height, 0});
}

}  // namespace tavomi
