// The painter's flat shapes. Their edges are smoothed by a band, one pixel wide, that fades out.

#include <array>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numeric>

#include "engine/draw/DrawList.h"
#include "engine/draw/Painter.h"

namespace tavomi {
namespace {

constexpr int kMaxArcSteps = 32;

/// Unit vectors over a quarter turn, close enough to stay within a tenth of a pixel of that circle.
std::span<const Vec2> QuarterArc(float radiusPixels) {
  static const auto arcs = [] {
    std::array<std::vector<Vec2>, kMaxArcSteps + 1> all;
    for (int steps = 1; steps <= kMaxArcSteps; ++steps) {
      for (int i = 0; i <= steps; ++i) all[steps].push_back(Direction(90.f * i / steps));
    }
    return all;
  }();
  // A radius of 16 pixels takes 7 steps, so 8 vectors. The lower limit gives a square corner one
  // step and avoids the empty list at 0; from about 314 pixels up the count stays at 32.
  return arcs[std::clamp(static_cast<int>(std::ceil(1.75f * std::sqrt(radiusPixels))), 1, kMaxArcSteps)];
}

/// Outlines of one rounded rectangle at several insets, each with the same number of vertices.
class BoxOutlines {
 public:
  BoxOutlines(const Rect& rect, Corners corners, const Affine& toPixels, float pixelsPerUnit)
      : rect_(rect), toPixels_(toPixels) {
    radii_ = {corners.topRight, corners.topLeft, corners.bottomLeft, corners.bottomRight};
    for (int corner = 0; corner < 4; ++corner) {
      radii_[corner] = std::clamp(radii_[corner], 0.f, std::min(rect.Size().x, rect.Size().y) / 2);
      // The number of steps comes from the radius before any inset, so every outline that Add
      // makes has Count() vertices, as Band needs to pair them.
      arcs_[corner] = QuarterArc(radii_[corner] * pixelsPerUnit);
      count_ += static_cast<int>(arcs_[corner].size());
    }
  }

  int Count() const { return count_; }

  /// Returns its first vertex.
  int Add(Mesh& mesh, Vec2 inset, Pixel ink) const {
    constexpr std::array<Vec2, 4> kSigns{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    const int first = mesh.NextVertex();
    const Vec2 half = glm::max(rect_.Size() / 2.f - inset, 0.f);
    for (int corner = 0; corner < 4; ++corner) {
      // Radius and half size shrink together, which keeps the arcs concentric: a box of 20 with
      // radius 4 has its arc centre 6 from the middle, and with an inset of 1 that is 9 - 3, still
      // 6.
      const Vec2 sign = kSigns[corner], radius = glm::clamp(radii_[corner] - inset, Vec2(0), half);
      Affine arc{toPixels_.xAxis * sign.x * radius.x, toPixels_.yAxis * sign.y * radius.y,
                 toPixels_.Point(rect_.Centre() + sign * (half - radius))};
      // Mirroring reverses two of the quarters; swapping their axes runs them backwards, so that
      // the outline goes round one way.
      if (corner % 2 == 1) std::swap(arc.xAxis, arc.yAxis);
      for (const Vec2 unit : arcs_[corner]) mesh.vertices.push_back({arc.Point(unit), ink, Atlas::kWhiteUv});
    }
    return first;
  }

 private:
  Rect rect_;
  Affine toPixels_;
  std::array<float, 4> radii_;
  std::array<std::span<const Vec2>, 4> arcs_;
  int count_ = 0;
};

Pixel Faded(Pixel ink) { return {ink.r, ink.g, ink.b, 0}; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Covers an outline of positive area, whose vertices begin at `first`, by cutting off its ears.
void Triangulate(std::span<const Vec2> outline, int first, Mesh& mesh) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  // Each cut starts the search again from 0. A full pass without an ear ends the loop, so it
  // finishes for an outline that crosses itself too.
  for (std::size_t i = 0; left.size() >= 3 && i < left.size();) {
    const std::array ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    const auto inEar = [&](int other) {
      const Vec2 p = outline[other];
      return std::ranges::count(ear, other) == 0 && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
             Cross(a - c, p - c) >= 0;
    };
    if (Cross(b - a, c - b) < 0 || std::ranges::any_of(left, inEar)) {
      ++i;
      continue;
    }
    for (int corner : ear) mesh.indices.push_back(first + corner);
    left.erase(left.begin() + std::exchange(i, 0));
  }
}

/// How far a corner moves when both of its sides move out by half a pixel; sharp tips are held back.
Vec2 Mitre(Vec2 previous, Vec2 corner, Vec2 next) {
  // The average of the two unit vectors gets shorter as the turn gets sharper, and dividing by its
  // square makes up for that. At a right angle it is (0.5, 0.5), which gives (0.5, -0.5): half a
  // pixel off both sides. The floor of 0.1 limits the move to about 1.6 pixels. Neighbours must
  // differ, or normalising divides by zero.
  const Vec2 along = (glm::normalize(corner - previous) + glm::normalize(next - corner)) / 2.f;
  return Vec2(along.y, -along.x) * (0.5f / std::max(glm::dot(along, along), 0.1f));
}

}  // namespace

void Painter::Box(const Rect& rect, Color color, Corners corners, float thickness) const {
  if (!Shows(rect)) return;
  const Rect bounds = toPixels_.Bounds(rect);
  if (corners == Corners() && thickness <= 0 && IsUpright()) return SharpBox(bounds, color);

  // What is thinner than a pixel is drawn a pixel wide, and fainter.
  const Vec2 pixel = 1.f / scale_, size = glm::max(rect.Size(), pixel);
  const bool hollow = thickness > 0 && 2 * thickness < std::min(size.x, size.y);
  const Vec2 wall = glm::max(Vec2(thickness), pixel);
  // A wall a quarter of a pixel thick is drawn one pixel wide at a quarter of the alpha; a filled
  // box loses alpha by the ratio of the areas.
  color.a *= hollow ? thickness / wall.x : rect.Size().x * rect.Size().y / (size.x * size.y);

  const BoxOutlines outlines(Rect::Around(rect.Centre(), size), corners, toPixels_,
                             std::max(scale_.x, scale_.y));
  const Pixel ink = Ink(color);
  Mesh& mesh = list_->Flat(bounds);
  // The fade straddles the true edge, half a pixel to either side.
  const int outside = outlines.Add(mesh, -pixel / 2.f, Faded(ink));
  const int rim = outlines.Add(mesh, pixel / 2.f, ink);
  mesh.Band(outside, rim, outlines.Count());
  if (!hollow) return mesh.Cover(rim, outlines.Count());

  const int innerRim = outlines.Add(mesh, wall - pixel / 2.f, ink);
  const int inside = outlines.Add(mesh, wall + pixel / 2.f, Faded(ink));
  mesh.Band(rim, innerRim, outlines.Count());
  mesh.Band(innerRim, inside, outlines.Count());
}

// Whole pixels, so that neighbours meet without a seam and a hairline never vanishes.
void Painter::SharpBox(const Rect& pixels, Color color) const {
  const Vec2 cover = glm::min(pixels.Size(), 1.f);
  const Vec2 min = glm::round(pixels.min);
  const Rect whole{min, glm::max(glm::round(pixels.max), min + 1.f)};
  const Pixel ink = Ink(color.WithAlpha(color.a * cover.x * cover.y));
  Mesh& mesh = list_->Flat(whole);
  mesh.Cover(mesh.NextVertex(), 4);
  for (const Vec2 corner : whole.Corners()) mesh.vertices.push_back({corner, ink, Atlas::kWhiteUv});
}

void Painter::Segment(Vec2 from, Vec2 to, float width, Color color) const {
  const float length = Length(to - from);
  // A segment without length has no direction; any axis will do, as the box is then a dot of
  // `width`.
  const Vec2 along = length > 0 ? (to - from) / length : Vec2(1, 0);
  Placed({along, {-along.y, along.x}, (from + to) / 2.f})
      .Box(Rect::Around({}, {length + width, width}), color, kFullyRound);
}

void Painter::Polygon(std::span<const Vec2> points, Color color) const {
  std::vector<Vec2> outline;
  for (const Vec2 point : points) outline.push_back(toPixels_.Point(point));
  // Equal neighbours, the closing pair included, would give Mitre a side without length. They are
  // compared in pixels, as the transform may merge them.
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
  const int count = static_cast<int>(outline.size());
  if (count < 3) return;

  float area = 0;
  Rect bounds{outline[0], outline[0]};
  for (int i = 0; i < count; ++i) {
    // Twice the signed area, measured from the first point so that outlines far from the origin
    // lose less precision.
    area += Cross(outline[i] - outline[0], outline[(i + 1) % count] - outline[0]);
    bounds = {glm::min(bounds.min, outline[i]), glm::max(bounds.max, outline[i])};
  }
  if (area == 0 || !list_->Shows(bounds)) return;
  // Triangulate and Mitre both take a positive area for granted; a mirrored transform or the
  // caller's order can give a negative one.
  if (area < 0) std::ranges::reverse(outline);

  Mesh& mesh = list_->Flat(bounds);
  const int first = mesh.NextVertex();
  const Pixel ink = Ink(color);
  // The inner ring comes first, in the outline's order, so that an index into `outline` plus
  // `first` names the right vertex in Triangulate.
  for (const float side : {-1.f, 1.f}) {
    for (int i = 0; i < count; ++i) {
      const Vec2 out = Mitre(outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]);
      mesh.vertices.push_back({outline[i] + out * side, side < 0 ? ink : Faded(ink), Atlas::kWhiteUv});
    }
  }
  Triangulate(outline, first, mesh);
  mesh.Band(first + count, first, count);
}

}  // namespace tavomi
