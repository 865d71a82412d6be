#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/draw/Bitmap.h"

namespace tavomi {

/// Positions are pixels from the top left of the screen.
struct Vertex {
  Vec2 position;
  Pixel color;
  Vec2 uv;
};

/// Triangles, as three indices each.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  int NextVertex() const { return static_cast<int>(vertices.size()); }
  int NextIndex() const { return static_cast<int>(indices.size()); }
  /// Covers the convex outline of `count` vertices from `first`.
  void Cover(int first, int count);
  /// Joins two closed outlines of `count` vertices each.
  void Band(int outer, int inner, int count);
};

}  // namespace tavomi
