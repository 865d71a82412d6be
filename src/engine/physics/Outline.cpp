/*
 * Turns colliders into world outlines and measures how far apart they are. An outline is a box
 * core grown by a radius, so points, circles, capsules and boxes all take the same path:
 * `GapBetween` measures between the cores and subtracts the radii. `Touches` and `TravelTo` build
 * on it, after a cheap comparison of bounds has ruled out distant pairs.
 */
#include "engine/physics/Outline.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/physics/Box2d.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace tavomi {
namespace {

constexpr float kTolerance = 1e-4f;
constexpr float kLeastHalfSize = 0.01f;
constexpr int kMaxAdvances = 20;

Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

bool Near(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < kTolerance && std::abs(a.y - b.y) < kTolerance; }

bool Apart(const Rect& a, const Rect& b) {
  // Negative where the two overlap on an axis. A clear gap on either axis is enough to keep them
  // apart.
  const Vec2 gap = glm::max(a.min - b.max, b.min - a.max);
  return std::max(gap.x, gap.y) > kTolerance;
}

struct Gap {
  float width;
  /// From the first outline towards the second.
  Vec2 direction;
};

Gap GapBetween(const Outline& a, const Outline& b) {
  std::array<b2Vec2, 4> cornersA, cornersB;
  std::ranges::transform(a.CoreCorners(), cornersA.begin(), ToBox2d);
  std::ranges::transform(b.CoreCorners(), cornersB.begin(), ToBox2d);

  b2DistanceInput input;
  input.proxyA.Set(cornersA.data(), cornersA.size(), 0);
  input.proxyB.Set(cornersB.data(), cornersB.size(), 0);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = false;
  b2SimplexCache cache{};
  b2DistanceOutput cores;
  b2Distance(&cores, &cache, &input);
  // Cores 3 apart with radii 1 and 0.5 leave a width of 1.5, and a negative width means overlap.
  // The lower limit on the divisor prevents a division by zero where the cores meet.
  return {cores.distance - a.shape.radius - b.shape.radius,
          FromBox2d(cores.pointB - cores.pointA) / std::max(cores.distance, kTolerance)};
}

}  // namespace

Outline Outline::Of(const Collider& collider) {
  const Affine world = collider.GetObject().WorldTransform();
  const Vec2 scale(glm::length(world.xAxis), glm::length(world.yAxis));
  Outline outline{.shape = {collider.shape.core * scale}, .centre = world.Point(collider.offset)};

  if (collider.shape.radius > 0) {
    // A circle cannot become an ellipse, so it takes the larger scale; a capsule lies along x, so
    // its thickness follows y. Under a scale of (3, 2), radius 1 becomes 3 for a circle and 2 for
    // a capsule.
    const float roundScale = collider.shape.core == Vec2(0) ? std::max(scale.x, scale.y) : scale.y;
    outline.shape.radius = std::max(collider.shape.radius * roundScale, kLeastHalfSize);
  } else {
    outline.shape.core = glm::max(outline.shape.core, kLeastHalfSize);
  }

  if (scale.x > 0) {
    outline.axis = world.xAxis / scale.x;
  } else if (scale.y > 0) {
    // With x scaled to nothing, the direction comes from y, turned back by a quarter: (0, 1) gives
    // (1, 0). If both are nothing, the default axis stays.
    outline.axis = -Perpendicular(world.yAxis / scale.y);
  }
  return outline;
}

Outline Outline::Placed(const Affine& placement) const {
  return {shape, placement.Point(centre), placement.Vector(axis)};
}

std::array<Vec2, 4> Outline::CoreCorners() const {
  const Vec2 x = axis * shape.core.x, y = Perpendicular(axis) * shape.core.y;
  return {centre - x - y, centre + x - y, centre + x + y, centre - x + y};
}

Rect Outline::Bounds() const {
  // Adds up how far each half side reaches along the world axes. A core of (2, 1) turned by 90
  // degrees reaches (1, 2).
  const Vec2 reach =
      glm::abs(axis * shape.core.x) + glm::abs(Perpendicular(axis) * shape.core.y) + shape.radius;
  return {centre - reach, centre + reach};
}

// The product vanishes when the axis lies along world x or y, so quarter turns count as upright
// too.
bool Outline::IsUprightBox() const { return shape.radius == 0 && std::abs(axis.x * axis.y) < kTolerance; }

bool Outline::Resembles(const Outline& other) const {
  return Near(centre, other.centre) && Near(axis, other.axis) && Near(shape.core, other.shape.core) &&
         std::abs(shape.radius - other.shape.radius) < kTolerance;
}

bool Outline::Touches(const Outline& other) const {
  return !Apart(Bounds(), other.Bounds()) && GapBetween(*this, other).width < kTolerance;
}

std::optional<float> Outline::TravelTo(const Outline& other, Vec2 direction, float limit) const {
  const Rect start = Bounds();
  const Vec2 way = direction * limit;
  // Compares the bounds of the whole path, from start to limit, before any stepwise search.
  if (Apart({start.min + glm::min(way, 0.f), start.max + glm::max(way, 0.f)}, other.Bounds())) return {};

  // Both are convex, so moving up to the line that separates them can never overshoot.
  float travelled = 0;
  for (int i = 0; i < kMaxAdvances && travelled <= limit; ++i) {
    const Gap gap = GapBetween({shape, centre + direction * travelled, axis}, other);
    // Contact on the first pass means that they touched from the start, which is no hit.
    if (gap.width < kTolerance) return i == 0 ? std::nullopt : std::optional(travelled);
    const float closing = glm::dot(direction, gap.direction);
    // Moving along or away from the separating line, it can never meet a convex outline.
    if (closing <= 0) break;
    // With 3 units to a flat wall and a direction of (0.6, 0.8) against a wall facing x, `closing`
    // is 0.6 and the advance 5.
    travelled += gap.width / closing;
  }
  return {};
}

}  // namespace tavomi
