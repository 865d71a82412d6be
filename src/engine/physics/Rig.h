#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Box2d.h"
#include "engine/physics/Stacking.h"
#include "engine/scene/Object.h"

namespace tavomi {

/// The Box2D body of one object, and what keeps the two in step. With a `Body` that can move, it
/// leads the object; otherwise it follows.
class Rig {
 public:
  Rig(b2World& world, Object& object, Body* body);
  ~Rig();
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;

  Body* GetBody() const { return body_; }
  b2Body& Simulated() const { return *simulated_; }
  Movement GetMovement() const { return body_ ? body_->movement : Movement::Frozen; }
  /// From the world into the frame that its fixtures are given in, as of `BeginStep`.
  const Affine& WorldToLocal() const { return worldToLocal_; }

  /// Reads the object and the body, and plans the step's `fall`.
  void BeginStep();
  /// Takes over what stacking has made of the `fall`.
  void CommitFall();
  void EndStep();
  /// Puts the object that share of the way through the last step.
  void Show(float progress);
  /// Makes Box2D look for new contacts before its next step rather than after it.
  void Touch();

  Fall fall;

 private:
  void Lead();
  void Follow();
  void NoticeTeleport();
  Vec2 Position() const { return FromBox2d(simulated_->GetPosition()); }

  Object& object_;
  Body* body_;
  b2Body* simulated_;
  Affine worldToLocal_;
  /// Where it was before the last step.
  Vec2 previous_;
  /// Where the object was last put, and where that left it after rounding.
  Vec2 shown_, seen_;
};

}  // namespace tavomi
