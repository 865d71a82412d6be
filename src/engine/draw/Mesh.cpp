#include "engine/draw/Mesh.h"

namespace tavomi {
namespace {

int* Grow(std::vector<int>& indices, int triangles) {
  indices.resize(indices.size() + 3 * triangles);
  return indices.data() + indices.size() - 3 * triangles;
}

}  // namespace

void Mesh::Cover(int first, int count) {
  if (count < 3) return;
  int* out = Grow(indices, count - 2);
  // Cutting off every other corner, round after round, avoids long slivers, which are slow to fill.
  for (int step = 1; 2 * step < count; step *= 2) {
    for (int i = 0; i + step < count; i += 2 * step) {
      const int last = i + 2 * step < count ? i + 2 * step : 0;
      for (int index : {i, i + step, last}) *out++ = first + index;
    }
  }
}

void Mesh::Band(int outer, int inner, int count) {
  int* out = Grow(indices, 2 * count);
  for (int previous = count - 1, i = 0; i < count; previous = i++) {
    for (int index : {outer + previous, outer + i, inner + i}) *out++ = index;
    for (int index : {outer + previous, inner + i, inner + previous}) *out++ = index;
  }
}

}  // namespace tavomi
