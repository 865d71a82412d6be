/*
 * Answers queries by testing the outline of each registered collider in turn, computed afresh from
 * its object, so that a move counts before the next physics step. Rays and sweeps share
 * `SweepAll`, where a ray is the sweep of a point, and `Pick` is an overlap with a point.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Global.h"
#include "engine/physics/Simulation.h"

namespace tavomi::physics {
namespace {

template <class Visit>
void ForEachOutline(LayerMask mask, Visit visit) {
  for (const auto& fixture : Global<Simulation>().Fixtures()) {
    const Collider& collider = fixture->GetCollider();
    if (mask & MaskOf(collider.GetObject().layer)) visit(collider.GetObject(), Outline::Of(collider));
  }
}

std::vector<Hit> SweepAll(const Shape& shape, Vec2 from, Vec2 direction, float length, LayerMask mask) {
  std::vector<Hit> hits;
  if (direction == Vec2(0)) return hits;
  const Outline moving{shape, from};
  // Makes `length` and the hit distances world units whatever the vector's size: (3, 4) with
  // length 10 reaches (6, 8).
  direction /= Length(direction);
  ForEachOutline(mask, [&](Object& object, const Outline& outline) {
    if (const auto distance = moving.TravelTo(outline, direction, length))
      hits.push_back({&object, *distance});
  });
  // Hits at equal distance keep the order in which their colliders were enabled.
  std::ranges::stable_sort(hits, {}, &Hit::distance);
  return hits;
}

}  // namespace

void SetLayerMeets(int layer, LayerMask others) { Global<Simulation>().SetLayerMeets(layer, others); }

std::optional<Hit> Raycast(Vec2 from, Vec2 direction, float length, LayerMask mask) {
  return Sweep(Shape(), from, direction, length, mask);
}

std::vector<Hit> RaycastAll(Vec2 from, Vec2 direction, float length, LayerMask mask) {
  return SweepAll(Shape(), from, direction, length, mask);
}

std::optional<Hit> Sweep(const Shape& shape, Vec2 from, Vec2 direction, float length, LayerMask mask) {
  const std::vector<Hit> hits = SweepAll(shape, from, direction, length, mask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<Object*> Overlap(const Shape& shape, Vec2 centre, LayerMask mask) {
  const Outline area{shape, centre};
  std::vector<Object*> found;
  ForEachOutline(mask, [&](Object& object, const Outline& outline) {
    // Adds one entry per collider, so an object with two of them in the area is listed twice.
    if (area.Touches(outline)) found.push_back(&object);
  });
  return found;
}

Object* Pick(Vec2 point, LayerMask mask) {
  const std::vector<Object*> found = Overlap(Shape(), point, mask);
  // Equal z goes to the collider that was enabled first.
  return found.empty() ? nullptr : std::ranges::min(found, {}, &Object::WorldZ);
}

}  // namespace tavomi::physics
