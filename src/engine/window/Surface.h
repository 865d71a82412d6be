#pragma once

#include <memory>
#include <string>

#include "engine/draw/Renderer.h"
#include "engine/window/WindowSize.h"

struct SDL_Window;

namespace tavomi {

/// The video system, for as long as it lives. Throws std::runtime_error when it cannot be started.
class Video {
 public:
  /// `Offscreen` draws as `Display` does, but needs no display and shows nothing.
  enum class Kind { Display, Offscreen };

  explicit Video(Kind kind);
  ~Video();
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
};

/// A window of the running `Video` with the renderer that draws into it. Throws std::runtime_error.
class Surface {
 public:
  Surface(const std::string& title, WindowSize size);

  SDL_Window* Handle() const { return window_.get(); }
  /// The size that the mouse moves in, and the one that is drawn. They differ on a high-density display.
  Vec2 Points() const;
  Vec2 Pixels() const;

  /// Draws and shows a frame with its top left at that pixel, unless the window already shows just that
  /// frame: then it does nothing, and the window keeps its picture. Returns whether it showed one.
  bool Present(Vec2 topLeft);
  /// Like `Present`, and reads the picture back before it is shown: as it was drawn into `layered`, and as
  /// the same triangles give it without layers into `flat`, which the window then shows.
  bool PresentBothWays(Vec2 topLeft, Bitmap& layered, Bitmap& flat);
  /// The window's picture was lost or spoilt, as when it was uncovered or resized: the next `Present` shows
  /// one.
  void Expose() { renderer_.ForgetDrawn(); }
  /// As `Renderer::KeepLayers`.
  void KeepLayers(bool keep) { renderer_.KeepLayers(keep); }
  int LayersLaid() const { return renderer_.LayersLaid(); }
  /// How many frames `Present` has shown.
  int Presents() const { return presents_; }
  Bitmap Capture() { return renderer_.Capture(); }
  void RasteriseInBackground() { renderer_.RasteriseInBackground(); }

 private:
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> target_;
  Renderer renderer_;
  int presents_ = 0;
};

/// Draws frames into memory.
class Offscreen {
 public:
  Bitmap Capture() { return surface_.Capture(); }

 private:
  Video video_{Video::Kind::Offscreen};
  Surface surface_{"", {}};
};

}  // namespace tavomi
