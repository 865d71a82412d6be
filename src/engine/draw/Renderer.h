#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/draw/Layers.h"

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
  ///
  /// What has lain still for a while below and above the part that changes from frame to frame is kept in a
  /// layer each, a texture of the screen's size that is drawn again only when something in it changes, where
  /// laying it costs less than drawing what it holds: a frame in which only a few things move draws those,
  /// between the two layers. Nothing needs to say what moved.
  bool DrawChanged(Vec2 topLeft);
  /// What the window shows was lost or spoilt, so the next `DrawChanged` draws; so may the layers be.
  void ForgetDrawn();
  /// Whether `DrawChanged` keeps layers (by default) or draws everything each time.
  void KeepLayers(bool keep);
  /// How many layers the last frame of `DrawChanged` was drawn over and under, none to two.
  int LayersLaid() const { return laid_; }
  /// Draws the last frame of `DrawChanged` again as it is, without layers, so that the two can be compared.
  /// Only while layers are kept.
  void DrawLastFlat(Vec2 topLeft);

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

  /// What was drawn into a texture, and for which screen, background and pictures of the atlas.
  struct Layer {
    Texture texture;
    bool valid = false;
    Unrolled content;
    Vec2 size{0};
    Color background;
    std::uint64_t atlasGeneration = 0;
    /// What it covers.
    Coverage coverage;
  };

  void DrawBuilt(Vec2 topLeft, bool layered);
  /// Clears the target, and gives the picture's place the background unless a layer will `cover` it.
  void BeginFrame(Vec2 topLeft, Color background, bool covered);
  void UploadAtlas();
  /// Draws the vertices of the frame from `from` up to `to`, only within those pixels if given.
  void DrawPart(const Unrolled& frame, int from, int to, const Rect* within = nullptr);
  /// Draws the frame with what layers still hold, and layers made of what did not change since the last one.
  void DrawLayered();
  bool Holds(const Layer& layer) const;
  /// Draws that part of the frame into the layer: over the background when `below`, else over nothing, with
  /// its colours multiplied by their alpha, so that it lies over what is drawn below it as its graphics
  /// would.
  bool Make(Layer& layer, int from, int to, bool below);
  void Lay(const Layer& layer);

  std::unique_ptr<Offscreen> offscreen_;
  SDL_Renderer* target_;
  DrawList list_;
  /// Of `DrawChanged`; captures draw elsewhere.
  DrawnFrame drawn_;
  std::vector<Texture> pages_;
  /// Of `DrawChanged`: the frame being drawn, and the one before.
  Unrolled frame_, last_;
  bool lastTaken_ = false;
  Vec2 lastSize_{0};
  Color lastBackground_;
  std::uint64_t lastAtlasGeneration_ = 0;
  Layer below_, above_;
  /// Of the last frames, how many vertices each began and ended with that did not change: the layers hold no
  /// more than the least of them, so that what moves now and then does not make them again each time.
  std::vector<std::pair<int, int>> recent_;
  std::size_t nextRecent_ = 0;
  bool layered_ = true;
  int laid_ = 0;
  /// Whether the renderer can lay one texture over another as the layer above needs it.
  bool composes_ = true;
};

}  // namespace tavomi
