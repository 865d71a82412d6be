#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tavomi {

enum class Movement {
  /// Flies and bounces in the plane, and is never too fast to hit a thin wall.
  Free,
  /// Only falls. Upright boxes land dead and stack exactly.
  Vertical,
  /// Stays where its object is put.
  Frozen,
};

/// Lets physics move its object, which collides through the `Collider`s on it and below it.
///
/// Change the fields at any time, and move the object to teleport it. A body is never turned by
/// physics and never sleeps, so it falls as soon as its support goes. Deactivation stops it.
class Body final : public Component {
 public:
  explicit Body(Movement movement = Movement::Free) : movement(movement) {}

  Movement movement;
  /// World units a second.
  Vec2 velocity{0};
  bool useGravity = true;
  float gravityScale = 1;
  float mass = 1;
  /// Roughly the share of its speed that it loses each second.
  float drag = 0;

  /// Pushes during the next step only: the velocity gains `force / mass * physics::kStepSeconds`.
  void AddForce(Vec2 force) { force_ += force; }
  /// A force away from `centre` that fades from `strength` there to nothing at `radius`.
  void AddExplosionForce(float strength, Vec2 centre, float radius);

  /// Fixes two bodies that are not `Free` to each other, so that either one bears both. A body makes
  /// one joint and may be the target of many. It ends when either is deactivated.
  void JoinTo(Body& other) { joint_ = Ref<Body>(other, other.activation_.Life()); }
  void Unjoin() { joint_ = nullptr; }
  Body* JoinedTo() const { return joint_.Get(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Rig;

  Vec2 force_{0};
  Ref<Body> joint_;
  Tracked activation_;
};

}  // namespace tavomi
