#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace tavomi::physics {

/// Physics runs in steps of game time, and objects are drawn between the last two.
inline constexpr float kStepSeconds = 0.02f;
/// World units a second squared, downwards.
inline constexpr float kGravity = 11;

inline constexpr Vec2 kUp{0, 1}, kDown{0, -1}, kLeft{-1, 0}, kRight{1, 0};

/// Says which layers `layer` collides with and triggers, and so which of them meet it in turn.
/// At first all layers meet. The setting outlasts scene loads.
void SetLayerMeets(int layer, LayerMask others);

// Queries are in world units. They see every live collider of the mask, triggers too, where its
// object is at this very moment. Casts pass through the colliders that they start in.

struct Hit {
  Object* object;
  /// How far the cast got.
  float distance;
};

std::optional<Hit> Raycast(Vec2 from, Vec2 direction, float length, LayerMask mask);
/// Nearest first.
std::vector<Hit> RaycastAll(Vec2 from, Vec2 direction, float length, LayerMask mask);
/// The first thing that `shape` meets on its way.
std::optional<Hit> Sweep(const Shape& shape, Vec2 from, Vec2 direction, float length, LayerMask mask);
/// Everything whose outline reaches into `shape`.
std::vector<Object*> Overlap(const Shape& shape, Vec2 centre, LayerMask mask);
/// Of the objects at `point`, the one with the lowest z.
Object* Pick(Vec2 point, LayerMask mask);

}  // namespace tavomi::physics
