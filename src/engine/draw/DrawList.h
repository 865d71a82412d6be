#pragma once

#include <span>
#include <vector>

#include "engine/draw/Atlas.h"
#include "engine/draw/Mesh.h"

namespace tavomi {

class FillCutter;
struct PlacedGraphic;

/// One frame as triangles in batches, ready for the draw calls. Building it needs no window.
class DrawList {
 public:
  static constexpr int kNoPage = -1;

  /// The indices up to the next batch, which share a page of the atlas and a clip.
  struct Batch {
    int page;
    /// In whole pixels from the top left.
    Rect clip;
    int firstIndex;
    friend bool operator==(const Batch&, const Batch&) = default;
  };

  /// Replaces the list with what the cameras show now. When `complete`, or in a scene's first frame, every
  /// picture is drawn from a raster of its own size, even one that its atlas rasterises in the background.
  void Build(bool complete = false);

  Color Background() const { return background_; }
  const Mesh& GetMesh() const { return mesh_; }
  std::span<const Batch> Batches() const { return batches_; }
  Atlas& GetAtlas() { return atlas_; }
  const Atlas& GetAtlas() const { return atlas_; }

 private:
  friend class Painter;
  friend class DrawnFrame;

  void Clear(Color background);
  void Add(const PlacedGraphic& placed, const Affine& worldToPixels);
  /// Replaces the triangles from that index on with what the cutter leaves of them.
  void CutFrom(int firstIndex, const FillCutter& cutter);
  /// The mesh, ready for triangles from that page.
  Mesh& Textured(int page);
  /// The mesh, ready for flat triangles within those pixels.
  Mesh& Flat(const Rect& bounds);
  bool Shows(const Rect& bounds) const;

  Atlas atlas_;
  int sceneLoads_ = -1;
  Mesh mesh_;
  std::vector<Batch> batches_;
  Color background_;
  Rect clip_;
};

/// A copy of the list that was last drawn, so that a frame that would draw the very same can rest: it
/// compares everything that the draw calls take, so that nothing that moves needs to say so.
class DrawnFrame {
 public:
  /// Whether `list`, drawn with its top left at that pixel, gives the picture that was drawn when this was
  /// taken. Never before the first `Take`, nor after `Forget`.
  bool Repeats(const DrawList& list, Vec2 topLeft) const;
  /// Takes over the list's triangles, which leaves it empty until it is built again.
  void Take(DrawList& list, Vec2 topLeft);
  /// The picture is lost, as when the window was uncovered.
  void Forget() { taken_ = false; }

 private:
  bool taken_ = false;
  Vec2 topLeft_{0}, screen_{0};
  Color background_;
  std::uint64_t atlasGeneration_ = 0;
  Mesh mesh_;
  std::vector<DrawList::Batch> batches_;
};

}  // namespace tavomi
