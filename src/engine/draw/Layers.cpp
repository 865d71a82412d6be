/*
 * Compares two frames triangle by triangle, and finds which parts of a picture are opaque.
 * `Unroll` resolves a list's indices into plain vertices with runs of one page and clip, so frames
 * can be compared however their vertices were numbered. `SameAtStart` and `SameAtEnd` share one
 * walk that steps through the runs of both frames together. `CoverageOf` stands apart: it classes
 * squares of a bitmap by alpha and merges them into rectangles.
 */
#include "engine/draw/Layers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tavomi {
namespace {

bool SameVertices(const Vertex* a, const Vertex* b, int count) {
  // Comparing bytes relies on `Vertex` having no padding, which DrawList.cpp asserts.
  return count == 0 || std::memcmp(a, b, count * sizeof(Vertex)) == 0;
}

/// How many of the `count` vertices from those two places are the same, by whole triangles from the first
/// on or from the last back.
int SameTriangles(const Vertex* a, const Vertex* b, int count, bool fromEnd) {
  // One comparison settles a stretch that is wholly the same; only a difference somewhere costs
  // the walk by triangles.
  if (SameVertices(a, b, count)) return count;
  int same = 0;
  while (same + 3 <= count) {
    // From the end, with 9 vertices and 3 already matched, the next triangle starts at 3.
    const int at = fromEnd ? count - same - 3 : same;
    if (!SameVertices(a + at, b + at, 3)) break;
    same += 3;
  }
  return same;
}

/// The run that holds that vertex.
std::size_t RunOf(const Unrolled& frame, int vertex) {
  // Finds the first run that begins after the vertex and steps back one. With runs at 0, 6 and 12,
  // vertex 7 finds the third and so lies in the second. The first run begins at 0, so there is one
  // to step back to.
  const auto after = std::ranges::upper_bound(frame.runs, vertex, {}, &Unrolled::Run::first);
  return static_cast<std::size_t>(after - frame.runs.begin()) - 1;
}

/// Walks two frames side by side, from the start or from the end, a stretch of one run in each at a time,
/// and counts the vertices that the same page and clip draw the same.
int Same(const Unrolled& a, const Unrolled& b, int most, bool fromEnd) {
  most = std::min({most, a.Size(), b.Size()});
  int same = 0;
  while (same < most) {
    // The vertex `same` from that end of each frame, and the stretch of its run from it towards the other
    // end.
    const int atA = fromEnd ? a.Size() - 1 - same : same, atB = fromEnd ? b.Size() - 1 - same : same;
    const std::size_t runA = RunOf(a, atA), runB = RunOf(b, atB);
    if (a.runs[runA].page != b.runs[runB].page || a.runs[runA].clip != b.runs[runB].clip) break;
    // Vertices left in the run, counting the current one, which is why the backward case adds 1.
    const int leftA = fromEnd ? atA - a.runs[runA].first + 1 : a.EndOf(runA) - atA;
    const int leftB = fromEnd ? atB - b.runs[runB].first + 1 : b.EndOf(runB) - atB;
    // Stops at whichever run ends first. With 6 left in one and 9 in the other, 6 are compared,
    // and the next pass sets a new run against the remaining 3.
    const int count = std::min({leftA, leftB, most - same});
    const int firstA = fromEnd ? atA - count + 1 : atA, firstB = fromEnd ? atB - count + 1 : atB;
    const int matched = SameTriangles(&a.vertices[firstA], &b.vertices[firstB], count, fromEnd);
    same += matched;
    if (matched < count) break;
  }
  // `most` need not be a multiple of three, so a match of 7 counts as 6.
  return same - same % 3;
}

}  // namespace

void Unrolled::Unroll(const DrawList& list) {
  const Mesh& mesh = list.GetMesh();
  const auto batches = list.Batches();
  vertices.clear();
  runs.clear();
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const DrawList::Batch& batch = batches[i];
    // The last batch has no successor and runs to the end of the indices.
    const int end = i + 1 < batches.size() ? batches[i + 1].firstIndex : mesh.NextIndex();
    // An empty batch would add a run that begins where the next one does and holds no vertex.
    if (end == batch.firstIndex) continue;
    runs.push_back({batch.page, batch.clip, Size()});
    // A vertex shared by several triangles is repeated here, which makes every three entries a
    // triangle.
    for (int at = batch.firstIndex; at < end; ++at) vertices.push_back(mesh.vertices[mesh.indices[at]]);
  }
}

Unrolled Unrolled::Part(int from, int to) const {
  Unrolled part;
  part.vertices.assign(vertices.begin() + from, vertices.begin() + to);
  for (std::size_t run = 0; run < runs.size(); ++run) {
    // Trims the run to the range and counts from its start: a run from 6 to 18 in a part from 9 to
    // 15 begins at 0.
    const int first = std::max(runs[run].first, from), end = std::min(EndOf(run), to);
    if (first < end) part.runs.push_back({runs[run].page, runs[run].clip, first - from});
  }
  return part;
}

float Unrolled::Area(int from, int to) const {
  float area = 0;
  for (int at = from; at + 3 <= to; at += 3) {
    const Vec2 a = vertices[at].position, b = vertices[at + 1].position, c = vertices[at + 2].position;
    // Half the cross product of two sides; the absolute value makes the winding irrelevant.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

Coverage CoverageOf(const Bitmap& picture, int tile) {
  enum class Square : std::uint8_t { Clear, Opaque, Partly };
  // Rounded up, so that a rest gets a square of its own: 100 pixels in tiles of 32 make 4 columns.
  const int columns = (picture.width + tile - 1) / tile, rows = (picture.height + tile - 1) / tile;
  std::vector<Square> squares(std::size_t(columns) * rows);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      bool any = false, all = true;
      for (int y = row * tile; y < std::min((row + 1) * tile, picture.height); ++y) {
        for (int x = column * tile; x < std::min((column + 1) * tile, picture.width); ++x) {
          const std::uint8_t alpha = picture.At(x, y).a;
          any = any || alpha != 0;
          all = all && alpha == 255;
        }
      }
      // Clear is tested first. Rounding up leaves at least one pixel in each square, so `all`
      // never stays true for want of pixels.
      squares[std::size_t(row) * columns + column] = !any  ? Square::Clear
                                                     : all ? Square::Opaque
                                                           : Square::Partly;
    }
  }
  // Each row's stretches of squares of a kind, joined with the same stretch of the row above.
  const auto join = [&](auto joins) {
    std::vector<Rect> joined;
    std::vector<std::pair<int, int>> above, stretches;
    std::vector<std::size_t> aboveRects, rects;
    for (int row = 0; row < rows; ++row) {
      stretches.clear();
      rects.clear();
      for (int column = 0; column < columns; ++column) {
        if (!joins(squares[std::size_t(row) * columns + column])) continue;
        // Stretches exclude their end, so one from 2 to 3 grows to 4 when column 3 joins.
        if (!stretches.empty() && stretches.back().second == column) {
          ++stretches.back().second;
        } else {
          stretches.emplace_back(column, column + 1);
        }
      }
      for (const auto& stretch : stretches) {
        // Only a stretch with the very same columns continues a rectangle: 2 to 5 below 2 to 4
        // starts a new one, so the rectangles never overlap.
        const auto same = std::ranges::find(above, stretch);
        if (same != above.end()) {
          const std::size_t rect = aboveRects[same - above.begin()];
          joined[rect].max.y = static_cast<float>((row + 1) * tile);
          rects.push_back(rect);
        } else {
          joined.push_back({Vec2(stretch.first, row) * static_cast<float>(tile),
                            Vec2(stretch.second, row + 1) * static_cast<float>(tile)});
          rects.push_back(joined.size() - 1);
        }
      }
      // Only the row directly above can be continued, so a gap of one row ends a rectangle.
      std::swap(above, stretches);
      std::swap(aboveRects, rects);
    }
    // The last squares may reach past the picture: four of 32 end at 128 and are cut back to 100.
    for (Rect& rect : joined) rect = rect.Intersection({Vec2(0), Vec2(picture.width, picture.height)});
    return joined;
  };
  // The open squares are joined afresh, so that clear and partly covered neighbours share
  // rectangles.
  return {join([](Square square) { return square == Square::Opaque; }),
          join([](Square square) { return square == Square::Partly; }),
          join([](Square square) { return square != Square::Opaque; })};
}

int SameAtStart(const Unrolled& a, const Unrolled& b, int most) { return Same(a, b, most, false); }

int SameAtEnd(const Unrolled& a, const Unrolled& b, int most) { return Same(a, b, most, true); }

}  // namespace tavomi
