#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/draw/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tavomi {

/// Draws what the cameras show.
class Renderer {
 public:
  /// Draws with a window's SDL renderer, which must outlast it.
  explicit Renderer(SDL_Renderer* target);
  /// Only for captures, and needs no display. Throws std::runtime_error when SDL can't draw at all.
  Renderer();
  ~Renderer();

  /// Draws a frame of `Screen::Size()` with its top left at that pixel of the window, and black bars
  /// around it. The caller presents it. `complete` as in `DrawList::Build`.
  void Draw(Vec2 topLeft = {}, bool complete = false);
  /// Like `Draw`, but only when the frame differs from what the last call drew, or `ForgetDrawn` came
  /// between: a still picture costs no upload and no draw call. Returns whether it drew.
  bool DrawChanged(Vec2 topLeft);
  /// What the window shows was lost or spoilt, so the next `DrawChanged` draws.
  void ForgetDrawn() { drawn_.Forget(); }

  /// So that no frame waits for a large picture; what it shows in the meantime is drawn from another size.
  void RasteriseInBackground() { list_.GetAtlas().RasteriseInBackground(); }

  /// Draws a frame into memory, whatever the window's size, with every picture at its own size. Empty,
  /// and logged, when that fails.
  Bitmap Capture();

 private:
  struct Offscreen;
  struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
  };
  using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

  void DrawBuilt(Vec2 topLeft);
  void UploadAtlas();
  void DrawBatches();

  std::unique_ptr<Offscreen> offscreen_;
  SDL_Renderer* target_;
  DrawList list_;
  /// Of `DrawChanged`; captures draw elsewhere.
  DrawnFrame drawn_;
  std::vector<Texture> pages_;
};

}  // namespace tavomi
