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
  /// The pixels that the vertices from `from` up to `to` can reach, within their clips and the screen of that
  /// size: whole pixels, empty when there are none.
  Rect Bounds(int from, int to, Vec2 screen) const;
};

/// How many vertices, whole triangles, the two begin with that draw the same, up to `most`.
int SameAtStart(const Unrolled& a, const Unrolled& b, int most);
/// How many vertices, whole triangles, the two end with that draw the same, up to `most`.
int SameAtEnd(const Unrolled& a, const Unrolled& b, int most);

}  // namespace tavomi
