#include "engine/draw/Layers.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cstring>

namespace tavomi {
namespace {

bool SameVertices(const Vertex* a, const Vertex* b, int count) {
  return count == 0 || std::memcmp(a, b, count * sizeof(Vertex)) == 0;
}

/// How many of the `count` vertices from those two places are the same, by whole triangles from the first
/// on or from the last back.
int SameTriangles(const Vertex* a, const Vertex* b, int count, bool fromEnd) {
  if (SameVertices(a, b, count)) return count;
  int same = 0;
  while (same + 3 <= count) {
    const int at = fromEnd ? count - same - 3 : same;
    if (!SameVertices(a + at, b + at, 3)) break;
    same += 3;
  }
  return same;
}

/// The run that holds that vertex.
std::size_t RunOf(const Unrolled& frame, int vertex) {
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
    const int leftA = fromEnd ? atA - a.runs[runA].first + 1 : a.EndOf(runA) - atA;
    const int leftB = fromEnd ? atB - b.runs[runB].first + 1 : b.EndOf(runB) - atB;
    const int count = std::min({leftA, leftB, most - same});
    const int firstA = fromEnd ? atA - count + 1 : atA, firstB = fromEnd ? atB - count + 1 : atB;
    const int matched = SameTriangles(&a.vertices[firstA], &b.vertices[firstB], count, fromEnd);
    same += matched;
    if (matched < count) break;
  }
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
    const int end = i + 1 < batches.size() ? batches[i + 1].firstIndex : mesh.NextIndex();
    if (end == batch.firstIndex) continue;
    runs.push_back({batch.page, batch.clip, Size()});
    for (int at = batch.firstIndex; at < end; ++at) vertices.push_back(mesh.vertices[mesh.indices[at]]);
  }
}

Unrolled Unrolled::Part(int from, int to) const {
  Unrolled part;
  part.vertices.assign(vertices.begin() + from, vertices.begin() + to);
  for (std::size_t run = 0; run < runs.size(); ++run) {
    const int first = std::max(runs[run].first, from), end = std::min(EndOf(run), to);
    if (first < end) part.runs.push_back({runs[run].page, runs[run].clip, first - from});
  }
  return part;
}

Rect Unrolled::Bounds(int from, int to, Vec2 screen) const {
  Rect bounds{Vec2(screen), Vec2(0)};
  for (std::size_t run = 0; run < runs.size(); ++run) {
    const int first = std::max(runs[run].first, from), end = std::min(EndOf(run), to);
    if (first >= end) continue;
    Rect reach{vertices[first].position, vertices[first].position};
    for (int at = first; at < end; ++at) {
      reach.min = glm::min(reach.min, vertices[at].position);
      reach.max = glm::max(reach.max, vertices[at].position);
    }
    reach = Rect{glm::floor(reach.min), glm::ceil(reach.max)}.Intersection(runs[run].clip);
    if (reach.IsEmpty()) continue;
    bounds.min = glm::min(bounds.min, reach.min);
    bounds.max = glm::max(bounds.max, reach.max);
  }
  bounds = bounds.Intersection({Vec2(0), screen});
  return bounds.IsEmpty() ? Rect{} : bounds;
}

int SameAtStart(const Unrolled& a, const Unrolled& b, int most) { return Same(a, b, most, false); }

int SameAtEnd(const Unrolled& a, const Unrolled& b, int most) { return Same(a, b, most, true); }

}  // namespace tavomi
