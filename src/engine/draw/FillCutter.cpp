/*
 * Clips triangles, in pixels, to the part that a fill shows and softens the cut. The constructor
 * turns the fill into one region for a bar or two for a dial. `Cut` takes each triangle through
 * each region, appending a solid piece and a strip that fades out across the edge.
 */
#include "engine/draw/FillCutter.h"

#include <array>
#include <glm/geometric.hpp>

namespace tavomi {
namespace {

using HalfPlane = FillCutter::HalfPlane;

/// A triangle after at most three cuts.
struct Piece {
  // Cutting a convex shape by a line adds at most one corner, so three cuts of a triangle give no
  // more than six.
  std::array<Vertex, 8> corners;
  int count = 0;
};

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  // Only alpha is blended; the other channels are taken from `a`.
  const auto alpha = static_cast<std::uint8_t>(std::lround(Lerp<float>(a.color.a, b.color.a, t)));
  return {Lerp(a.position, b.position, t), {a.color.r, a.color.g, a.color.b, alpha}, Lerp(a.uv, b.uv, t)};
}

/// What lies at least `depth` inside.
Piece Inside(const Piece& piece, const HalfPlane& plane, float depth) {
  Piece kept;
  for (int previous = piece.count - 1, i = 0; i < piece.count; previous = i++) {
    const Vertex &a = piece.corners[previous], &b = piece.corners[i];
    const float da = plane.Depth(a.position) - depth, db = plane.Depth(b.position) - depth;
    // Depths of 3 and -1 cross at t = 0.75. The signs differ here, so the divisor is never zero.
    if ((da < 0) != (db < 0)) kept.corners[kept.count++] = Between(a, b, da / (da - db));
    if (db >= 0) kept.corners[kept.count++] = b;
  }
  return kept;
}

/// The strip of one pixel along the edge, fading outwards.
Piece Fringe(const Piece& piece, const HalfPlane& edge) {
  // The first cut keeps depths from -0.5 up; the second, with the plane turned round, keeps those
  // up to 0.5.
  Piece strip = Inside(Inside(piece, edge, -0.5f), {edge.point, -edge.inward}, -0.5f);
  for (Vertex& corner : std::span(strip.corners).first(strip.count)) {
    corner.color.a *= std::clamp(edge.Depth(corner.position) + 0.5f, 0.f, 1.f);
  }
  return strip;
}

void Append(const Piece& piece, Mesh& mesh) {
  // Called before the insertion, while the next vertex is still the number that the piece's first
  // corner will get.
  mesh.Cover(mesh.NextVertex(), piece.count);
  mesh.vertices.insert(mesh.vertices.end(), piece.corners.begin(), piece.corners.begin() + piece.count);
}

}  // namespace

FillCutter::FillCutter(const Fill& fill, const Rect& rect, const Affine& toPixels) {
  const Affine inverse = toPixels.Inverse();
  const auto plane = [&](Vec2 point, float inwardDegrees) {
    const Vec2 inward = Direction(inwardDegrees);
    // The inverse's axes keep the normal square to the edge even when the two axes scale
    // differently. Normalising it makes `Depth` count pixels, which the half-pixel margins rely
    // on.
    return HalfPlane{toPixels.Point(point),
                     glm::normalize(Vec2(glm::dot(inverse.xAxis, inward), glm::dot(inverse.yAxis, inward)))};
  };

  // Relies on the order of `Edge`: Bottom gives -90 degrees, Right 0, Top 90 and Left 180.
  const float origin = 90.f * static_cast<int>(fill.origin) - 90;
  const Vec2 centre = rect.Centre();
  if (fill.method == Fill::Method::Straight) {
    // From the left at 0.25 of a width of 100, the line lies 25 left of the centre and keeps what
    // is further left.
    regions_ = {{plane(centre + Direction(origin) * rect.Size() * (0.5f - fill.amount), origin)}};
    return;
  }
  const float sweep = 360 * fill.amount;
  const float from = fill.method == Fill::Method::Clockwise ? origin - sweep : origin;
  // The seam halves the sweep, since a sector over 180 degrees can't be the overlap of two half
  // planes. A quarter clockwise from the top spans 0 to 90 degrees, with its seam at 45.
  const HalfPlane seam = plane(centre, from + sweep / 2 - 90);
  regions_ = {{plane(centre, from + 90), seam},
              {plane(centre, from + sweep - 90), HalfPlane{seam.point, -seam.inward}}};
}

void FillCutter::Cut(std::span<const int> triangles, Mesh& mesh) const {
  for (; !triangles.empty(); triangles = triangles.subspan(3)) {
    const auto& vertices = mesh.vertices;
    // Copied by value, because appending may move the mesh's vertices.
    const Piece whole{{vertices[triangles[0]], vertices[triangles[1]], vertices[triangles[2]]}, 3};
    for (const Region& region : regions_) {
      // The seam is cut hard, without a fringe, so that the two halves meet with no faded line
      // between them.
      const Piece piece = region.seam ? Inside(whole, *region.seam, 0) : whole;
      Append(Inside(piece, region.edge, 0.5f), mesh);
      Append(Fringe(piece, region.edge), mesh);
    }
  }
}

}  // namespace tavomi
