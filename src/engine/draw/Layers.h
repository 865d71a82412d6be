#pragma once

#include <vector>

#include "engine/draw/DrawList.h"

namespace tavomi {

/// A frame's triangles one after another, three vertices to a triangle, in runs that share a page of the
/// atlas and a clip: just what the draw calls take. Two of them draw the same picture where they hold the
/// same vertices in runs of the same page and clip, wherever their runs begin.
struct Unrolled {
  struct Run {
    int page;
    Rect clip;
    /// The vertices from `first` up to the next run.
    int first;
  };

  std::vector<Vertex> vertices;
  std::vector<Run> runs;

  /// Replaces what it holds with the list's triangles, leaving out empty batches.
  void Unroll(const DrawList& list);
  int Size() const { return static_cast<int>(vertices.size()); }
  int EndOf(std::size_t run) const { return run + 1 < runs.size() ? runs[run + 1].first : Size(); }
  /// The vertices from `from` up to `to`, which are whole triangles, in their runs.
  Unrolled Part(int from, int to) const;
  /// The pixels that the triangles from `from` up to `to` cover, one over another counted again.
  float Area(int from, int to) const;
};

/// Where a picture drawn over nothing holds anything, in squares of `tile` pixels joined into rectangles:
/// those that it covers wholly, those that it covers in part, and those that it does not cover wholly,
/// through which what lies below shows.
struct Coverage {
  std::vector<Rect> opaque, partly, open;
};
Coverage CoverageOf(const Bitmap& picture, int tile);

/// How many vertices, whole triangles, the two begin with that draw the same, up to `most`.
int SameAtStart(const Unrolled& a, const Unrolled& b, int most);
/// How many vertices, whole triangles, the two end with that draw the same, up to `most`.
int SameAtEnd(const Unrolled& a, const Unrolled& b, int most);

}  // namespace tavomi
