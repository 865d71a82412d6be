#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/draw/Fill.h"
#include "engine/draw/Mesh.h"

namespace tavomi {

/// Cuts triangles down to the share of a rectangle that a `Fill` shows, with a smooth edge.
class FillCutter {
 public:
  /// The side of a line, in pixels, that stays.
  struct HalfPlane {
    Vec2 point, inward;
    float Depth(Vec2 p) const { return (p.x - point.x) * inward.x + (p.y - point.y) * inward.y; }
  };

  FillCutter(const Fill& fill, const Rect& rect, const Affine& toPixels);

  /// Adds to the mesh what stays of those triangles of its vertices.
  void Cut(std::span<const int> triangles, Mesh& mesh) const;

 private:
  /// A dial is two of these, which meet along its middle.
  struct Region {
    HalfPlane edge;
    std::optional<HalfPlane> seam;
  };

  std::vector<Region> regions_;
};

}  // namespace tavomi
