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
  };

  /// Replaces the list with what the cameras show now. When `complete`, or in a scene's first frame, every
  /// picture is drawn from a raster of its own size, even one that its atlas rasterises in the background.
  void Build(bool complete = false);

  Color Background() const { return background_; }
  const Mesh& GetMesh() const { return mesh_; }
  std::span<const Batch> Batches() const { return batches_; }
  Atlas& GetAtlas() { return atlas_; }

 private:
  friend class Painter;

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

}  // namespace tavomi
