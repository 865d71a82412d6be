#include "engine/draw/Mesh.h"

namespace tavomi {
namespace {

int* Grow(std::vector<int>& indices, int triangles) {
  indices.resize(indices.size() + 3 * triangles);
  return indices.data() + indices.size() - 3 * triangles;
}

}  // namespace

void Mesh::Fan(int first, int count) {
  if (count < 3) return;
  int* out = Grow(indices, count - 2);
  for (int i = 2; i < count; ++i) {
    for (int index : {first, first + i - 1, first + i}) *out++ = index;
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
