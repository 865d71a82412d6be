#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/Color.h"

namespace tavomi {

/// A colour as textures and vertices hold it, with straight alpha.
struct Pixel {
  std::uint8_t r = 255, g = 255, b = 255, a = 0;

  static Pixel Of(Color color);
  friend bool operator==(Pixel, Pixel) = default;
};

/// A picture in memory, in rows from the top. A new one is clear.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  Pixel At(int x, int y) const { return pixels[y * width + x]; }
  /// Bytes to a row.
  int Pitch() const { return width * static_cast<int>(sizeof(Pixel)); }

  /// Logs the reason when it fails.
  bool SavePng(const std::filesystem::path& file) const;

  int width = 0, height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace tavomi
