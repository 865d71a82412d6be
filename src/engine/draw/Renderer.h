#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/draw/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tavomi {

/// Draws what the cameras show. It must go before the SDL renderer that it was given.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* target) : target_(target) {}

  /// Draws a frame of `Screen::Size()` with its top left at that pixel of the window, and black bars
  /// around it. The caller presents it.
  void Draw(Vec2 topLeft = {});

  /// Draws a frame into memory, whatever the window's size. Empty, and logged, when that fails.
  Bitmap Capture();
  bool SaveScreenshot(const std::filesystem::path& png) { return Capture().SavePng(png); }

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
  };
  using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

  void UploadAtlas();
  void DrawBatches();

  SDL_Renderer* target_;
  DrawList list_;
  std::vector<Texture> pages_;
};

}  // namespace tavomi
