/*
 * Converts colours to bytes and writes bitmaps to PNG files through SDL.
 */
#include "engine/draw/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace tavomi {

Pixel Pixel::Of(Color color) {
  const auto byte = [](float value) {
    // Clamped first, so that the byte can't wrap; 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  // SDL only reads the pixels.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height,
                                                            32, Pitch(), SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && !pixels.empty() && IMG_SavePNG(surface, file.c_str()) == 0;
  if (!saved) log::Error("Can't save {}: {}", file.string(), SDL_GetError());
  // The surface only borrowed the pixels, so they stay with the bitmap.
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace tavomi
