/*
 * Mirrors one collider as a Box2D fixture on a rig, either that of its body or one of its own.
 * Each `BeginStep` compares the collider's outline in the rig's frame with the last one and
 * rebuilds only on a change, then refreshes the filter and the block for stacking. A rig must be
 * attached before the first `BeginStep`.
 */
#include "engine/physics/Fixture.h"

#include <glm/common.hpp>

namespace tavomi {
namespace {

/// Box2D wraps polygons in a skin. With this much taken off, boxes that lie flush just touch.
constexpr float kSkin = b2_polygonRadius - b2_linearSlop / 2;
// Keeps a core from shrinking to zero or below, as with a capsule, whose core has no height.
constexpr float kLeastCore = b2_linearSlop / 2;

b2CircleShape CircleOf(const Outline& outline) {
  b2CircleShape circle;
  circle.m_p = ToBox2d(outline.centre);
  circle.m_radius = outline.shape.radius;
  return circle;
}

b2PolygonShape PolygonOf(const Outline& outline) {
  const bool rounded = outline.shape.radius > 0;
  // A rounded shape keeps its full core, because its own radius replaces Box2D's skin.
  const Vec2 core = glm::max(outline.shape.core - (rounded ? 0 : kSkin), kLeastCore);
  b2PolygonShape polygon;
  polygon.SetAsBox(core.x, core.y, ToBox2d(outline.centre), std::atan2(outline.axis.y, outline.axis.x));
  if (rounded) polygon.m_radius = outline.shape.radius;
  return polygon;
}

}  // namespace

Fixture& Fixture::Of(b2Fixture& simulated) {
  return *reinterpret_cast<Fixture*>(simulated.GetUserData().pointer);
}

void Fixture::AttachToOwnRig(b2World& world) {
  ownRig_ = std::make_unique<Rig>(world, collider_.GetObject(), nullptr);
  rig_ = ownRig_.get();
}

void Fixture::Detach() {
  // The fixture goes before the rig, whose destructor destroys the Box2D body with everything on
  // it.
  if (simulated_) rig_->Simulated().DestroyFixture(std::exchange(simulated_, nullptr));
  rig_ = nullptr;
  ownRig_.reset();
}

void Fixture::BeginStep(LayerMask meets) {
  // Comes first because it renews the frame that the next line reads. A body's rig has already
  // begun its step in `Simulation::Step`.
  if (ownRig_) ownRig_->BeginStep();
  const Outline local = Outline::Of(collider_).Placed(rig_->WorldToLocal());
  if (!simulated_ || !local.Resembles(local_)) Reshape(local);
  simulated_->SetSensor(collider_.trigger);
  simulated_->SetRestitution(collider_.bounce);

  const LayerMask layer = MaskOf(collider_.GetObject().layer);
  if (layer != layer_ || meets != meets_) {
    layer_ = layer;
    meets_ = meets;
    simulated_->Refilter();
    rig_->Touch();
  }

  block_.reset();
  // Stacking needs the simulated place; the object itself may be drawn somewhere between two
  // steps.
  const Outline world = local_.Placed(FromBox2d(rig_->Simulated().GetTransform()));
  if (!collider_.trigger && rig_->GetMovement() != Movement::Free && world.IsUprightBox())
    block_ = {world.Bounds(), &rig_->fall, layer_, meets_};
}

void Fixture::Reshape(const Outline& local) {
  local_ = local;
  // In place where it can be, so that its contacts last.
  const auto assign = [this]<class Geometry>(const Geometry& geometry) {
    if (simulated_ && simulated_->GetType() == geometry.GetType()) {
      *static_cast<Geometry*>(simulated_->GetShape()) = geometry;
      return rig_->Touch();
    }
    if (simulated_) rig_->Simulated().DestroyFixture(simulated_);
    // Density 0 leaves the mass to `Rig::Lead`.
    simulated_ = rig_->Simulated().CreateFixture(&geometry, 0);
    simulated_->SetFriction(0);
    simulated_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
  };
  if (local.shape.core == Vec2(0)) {
    assign(CircleOf(local));
  } else {
    assign(PolygonOf(local));
  }
}

}  // namespace tavomi
